#pragma once

#include "common/registros/CLSLicitacion.h"

class Conexion;

// The tenders (OBRALICITACION), named by their key: year, number, client and kind. The picker writes a
// new tender's key row; the tender window writes the other columns. Use:
//
//     if (!LicitacionesRepo::Existe(conexion, licitacion)) LicitacionesRepo::InsertarClave(conexion, licitacion);
namespace LicitacionesRepo {

bool Existe(Conexion& conexion, const CLSLicitacion& licitacion);
// The row with its four key columns only.
void InsertarClave(Conexion& conexion, const CLSLicitacion& licitacion);

} // namespace LicitacionesRepo
