#pragma once

#include "common/base/Consulta.h"

#include <optional>

class Conexion;

// The taxes and regimes known to AFIP (IMPUESTOSAFIP): shipped with the database and extended by the
// users through the tax picker. Every value is bound: a search text is matched as typed, its "%" and "_"
// included.
namespace ImpuestosAfipRepo {

// The taxes matching what the user typed, ordered by name: digits only, the codes that begin with them;
// an empty text, every tax; any other text, the names that contain it. `ademas`, when given, is listed
// whatever the search (a tax just added). Fields CODIGO and IMPUESTO.
Consulta Buscar(const QString& texto, std::optional<qint64> ademas = std::nullopt);

// Adds a tax with the next free code (the largest by value plus 1; 1 in an empty table) and returns it.
qint64 Agregar(Conexion& conexion, const QString& impuesto);

} // namespace ImpuestosAfipRepo
