#pragma once

// Fills the database in force (Rutas::RutaBaseDatos, created when missing) with one large registered
// company: hundreds of works, each with its company link, speciality, extensions, monthly
// certifications and invoices, and a few unsaved works for the start-up purge.
void GenerarEmpresaGrande(int obras, int facturasPorObra);
