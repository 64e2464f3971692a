#pragma once

// A database at Rutas::RutaBaseDatos() with the speciality and equipment lookups only: enough for the
// equipment lists. The caller points VORANE_HOME at a temporary folder first.
namespace BaseEquipos {

// Creates the file and its rows; false when the file cannot be written.
bool Crear();

} // namespace BaseEquipos
