#pragma once

#include <QString>

class Conexion;

// Deleting a work: its OBRA row and every row that refers to it (company link, speciality, extensions,
// invoices, monthly certifications, joint-venture shares, capacity choices, execution state, groups), so
// that nothing of it reaches a presentation file and a work that later reuses its id inherits nothing.
// One step inside the caller's transaction: all or nothing; the caller commits. Every window that deletes
// a work uses it:
//
//     Escribir([&] { EliminarObra(conexion(), id); });
void EliminarObra(Conexion& conexion, const QString& id);
