#pragma once

#include <QStringList>

class Conexion;

// The window benches time a window's first opening, the one a user waits for after start-up, each in a
// fresh process of the bench's own executable, on its own copy of a database made once by the parent.
namespace ProcesoNuevo {

// Writes a whole copy of the connection's database (its log folded in) to the file.
void CopiarBase(Conexion& conexion, const QString& archivo);

// Runs this executable again with the arguments, on a new data folder (VORANE_HOME) holding a copy of
// the database file, and returns the lines it printed on its standard output. A child that fails ends
// the bench.
QStringList Correr(const QString& base, const QStringList& argumentos);

} // namespace ProcesoNuevo
