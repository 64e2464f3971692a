#pragma once

#include "balance/CLSBienes.h"
#include "common/base/Consulta.h"
#include "common/base/Decimal.h"
#include "common/registros/CLSList.h"

#include <QVariant>
#include <optional>

class Conexion;

// The company's real estate: one BIENESRAICES row per property and its link to the company with the
// company's values (BIENESRAICESEMP), inside the real estate window's transaction. Property ids are drawn
// over the whole table: its highest id plus 1.
//
//     Grilla()->Consultar(conexion(), InmueblesRepo::Lista(empresa));
//     const qint64 id = InmueblesRepo::Agregar(conexion(), empresa, bien);
namespace InmueblesRepo {

// The company's properties: every column of both tables (ID, PROVINCIA, ..., IDBIEN, OBSERVACIONES,
// VALORNETOAMORT, EMPRESA, PRENDADO, FECHACIERREBAL) and NOMBREPROVINCIA, empty for a code without row.
Consulta Lista(qint64 empresa);

// The sums of the company's costs and net values, each amount counted at its cents (rounded half to even) as
// its row shows it, so that a total is the sum of the rows above it and the balance's sums of goods are the
// same figures; nothing when it has no property. Nothing either while a row holds a stored value that is no
// figure within its column's range: the row shows it as stored, for its dialog to correct.
struct Totales
{
    std::optional<Decimal> costo;
    std::optional<Decimal> valorNeto;
};
Totales SumarTotales(Conexion& conexion, qint64 empresa);

// The provinces by name (kind CLSList::Provincias), for the dialog's list.
CLSList Provincias(Conexion& conexion);

// Adds the property and its link to the company; returns its id.
qint64 Agregar(Conexion& conexion, qint64 empresa, const CLSBienes& bien);
// Rewrites the property and its link; an optional year or area left empty is stored empty, as a new
// property would be, and a column the record keeps as stored (CLSBienes::Guardados) is written back as
// it was.
void Modificar(Conexion& conexion, qint64 empresa, qint64 id, const CLSBienes& bien);
// Deletes the company's link and, when no company's link is left, the property.
void Eliminar(Conexion& conexion, qint64 empresa, qint64 id);

// The net-value editor: the company's properties whose province is listed: IDBIEN, NOMENCLATURA,
// NOMBREPROV, VALORCOSTO, VALORNETOAMORT.
Consulta ValoresNetos(qint64 empresa);
void ActualizarValorNeto(Conexion& conexion, qint64 empresa, qint64 bien, const Decimal& valor);

} // namespace InmueblesRepo
