#pragma once

#include "common/base/Decimal.h"
#include "common/base/RangoNumerico.h"

#include <QString>
#include <QVariantList>
#include <optional>

class Conexion;

// The exact sum of a figure over the rows of a query, for the totals that a presentation rounds once
// (control terms) or compares (fixed assets against account 9). Each value is read as a stored figure
// (CifraGuardada): a text, a blob, a value not finite or out of its column's range throws ErrorBaseDatos
// naming the figure and the row, so nothing is summed from it. The query gives the figure as CIFRA and
// how a message names its row as REGISTRO ("la obra 12_0000003_01022020"). Use:
//
//     const std::optional<Decimal> suma = SumaCifras::Sumar(
//         conexion, u"SELECT MONTOCERT AS CIFRA, 'la obra ' || OBRA AS REGISTRO FROM ..."_s, {empresa},
//         u"el monto certificado"_s, RangosColumnas::kMontoCertificacion.rango);
namespace SumaCifras {

// Nothing when no row holds the figure (no row, or all of them Null), as SUM gives Null.
std::optional<Decimal> Sumar(Conexion& conexion, const QString& sql, const QVariantList& valores,
                             const QString& cifra, const Formato::Rango& rango);

} // namespace SumaCifras
