#pragma once

#include "common/registros/CLSList.h"

#include <QString>
#include <optional>

class Conexion;

// Provinces and localities of the address tabs. A locality's code is numbered within its province.
namespace LugaresRepo {

enum class Orden
{
    PorNombre,
    PorCodigo
};

// Every province, by name (a list of ClsInfoprov).
CLSList Provincias(Conexion& conexion);
// The province's localities, by name or by code (a list of ClsInfoLoc).
CLSList Localidades(Conexion& conexion, int provincia, Orden orden);

// Names of a stored place; nothing when the row is missing.
std::optional<QString> NombreProvincia(Conexion& conexion, int provincia);
std::optional<QString> NombreLocalidad(Conexion& conexion, int provincia, int localidad);

// Adds a locality to the province under the province's largest code plus 1 and returns that code.
// Inside the window's transaction; the caller commits.
int AgregarLocalidad(Conexion& conexion, int provincia, const QString& nombre);

} // namespace LugaresRepo
