#pragma once

#include "common/registros/CLSList.h"

#include <QString>

class Conexion;

// The countries (PAIS), shipped with the database (ARGENTINA among them, id 1) and extended by the user
// with "Nuevo País". Names are not checked for duplicates.
//
//     paises_ = PaisesRepo::Lista(conexion());
//     const qint64 id = PaisesRepo::Agregar(conexion(), u"URUGUAY"_s);
namespace PaisesRepo {

// Every country by name (a list of CLSPais).
CLSList Lista(Conexion& conexion);
// Adds the country under the table's highest id plus 1 (1 in an empty table) and returns the id.
qint64 Agregar(Conexion& conexion, const QString& nombre);

} // namespace PaisesRepo
