#pragma once

#include <QString>

class Conexion;

// The provinces (PROVINCIA), shipped with the database and extended by the user from the dialogs that
// offer "Nueva Provincia". Names are not checked for duplicates.
//
//     const qint64 codigo = ProvinciasRepo::Agregar(conexion(), u"TIERRA DEL FUEGO"_s);
namespace ProvinciasRepo {

// Adds the province under the table's highest code plus 1 (1 in an empty table) and returns the code.
// Inside the connection's transaction, as one step.
qint64 Agregar(Conexion& conexion, const QString& nombre);

} // namespace ProvinciasRepo
