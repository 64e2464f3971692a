#pragma once

#include "balance/CLSEquipos.h"
#include "common/base/Consulta.h"
#include "common/base/Decimal.h"

#include <QList>
#include <QVariant>
#include <optional>

class Conexion;

// The company's equipment: the catalogue of designations (TIPOEQUIPO), one row per item (TIPOEQUIPOEMP)
// and the company's link to it with its balance values (EQUIPOEMP), inside the equipment window's
// transaction. Item and designation ids are drawn over the whole table: its highest id plus 1.
//
//     if (!EquiposRepo::EsquemaValido(conexion())) ... the database is older than the program ...
//     Grilla()->Consultar(conexion(), EquiposRepo::Lista(empresa, u"S"_s));
//     const qint64 id = EquiposRepo::Agregar(conexion(), empresa, equipo);
namespace EquiposRepo {

// EQUIPOEMP has exactly its eight columns, one of them named "CODIGO".
bool EsquemaValido(Conexion& conexion);

// The company's items of one tab ('S' in the balance, 'N' incorporated later), by designation: ID and
// DESIGNACION of the catalogue, the columns of EQUIPOEMP, IDENTIFICADOR (the item's id) and the item's
// MARCA, MODELO, ANIOADQUISICION, COSTOADQUISICION, AFECTADOACT, UBICACION, TIPO, ESTADOUSO, POTENCIA
// and CAPACIDAD.
Consulta Lista(qint64 empresa, const QString& enBalance);

// The sums of a tab's costs and net values, each amount counted at its cents (rounded half to even) as its
// row shows it, so that a total is the sum of the rows above it and the balance's sums of goods are the same
// figures; nothing when the tab has no item. Nothing either while a row holds a stored value that is no
// figure within its column's range: the row shows it as stored, for its dialog to correct.
struct Totales
{
    std::optional<Decimal> costo;
    std::optional<Decimal> valorNeto;
};
Totales SumarTotales(Conexion& conexion, qint64 empresa, const QString& enBalance);

// The catalogue in its own order.
struct Designacion
{
    qint64 id = 0;
    QString nombre;
};
QList<Designacion> Designaciones(Conexion& conexion);

// Adds the designation to the catalogue; returns its id.
qint64 IngresarTipoEquipo(Conexion& conexion, const QString& designacion);

// Adds the item (and its designation first, when the dialog introduced it); returns the item's id.
qint64 Agregar(Conexion& conexion, qint64 empresa, CLSEquipos& equipo);
// Rewrites the item and its link; an optional value left empty is stored empty, as a new item would be,
// and a column the record keeps as stored (CLSEquipos::Guardados) is written back as it was. The
// designation and FECHACIERREBAL stay as stored.
void Modificar(Conexion& conexion, qint64 empresa, qint64 id, const CLSEquipos& equipo);
// Deletes the company's link and, when no company refers to it any more, the item. The designation stays.
void Eliminar(Conexion& conexion, qint64 empresa, qint64 id);

// The net-value editor: every item of the company, in or out of the balance, by designation: EQUIPO,
// CANTIDAD, DESIGNACION, COSTOADQUISICION, VALORNETOAMORT.
Consulta ValoresNetos(qint64 empresa);
void ActualizarValorNeto(Conexion& conexion, qint64 empresa, qint64 equipo, const Decimal& valor);

} // namespace EquiposRepo
