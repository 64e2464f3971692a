#pragma once

#include "common/registros/CLSList.h"

#include <QString>

class Conexion;

// Countries, provinces and localities as the place picker reads and extends them. A locality is
// identified by its province and its code within it.
namespace SelectorLugarRepo {

CLSList Paises(Conexion& conexion);                        // CLSPais, by name
CLSList Provincias(Conexion& conexion);                    // ClsInfoprov, by name
CLSList Localidades(Conexion& conexion, qint64 provincia); // ClsInfoLoc of the province, by name

// Adds a row under the next code (the country table's, or the province's localities') and returns it.
qint64 AgregarPais(Conexion& conexion, const QString& nombre);
qint64 AgregarLocalidad(Conexion& conexion, qint64 provincia, const QString& nombre);

} // namespace SelectorLugarRepo
