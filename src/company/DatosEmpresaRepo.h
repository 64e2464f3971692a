#pragma once

#include "company/FilaEmpresa.h"

#include <optional>

class Conexion;

// The SQL of the company tables EMPRESAS and EMPRESAIND, on the window's connection.
namespace DatosEmpresaRepo {

// Inserts the own company ('I') under the largest code plus 1 and its record as a legal person that is
// not a provincial company; returns the code. Inside the window's transaction.
qint64 CrearEmpresa(Conexion& conexion);

// The company record, or nothing when the company does not exist.
std::optional<FilaEmpresa> CargarFila(Conexion& conexion, qint64 codigo);

// Writes the record back; a new name is given to the company's own partner row in joint ventures.
void EscribirFila(Conexion& conexion, const FilaEmpresa& fila);

} // namespace DatosEmpresaRepo
