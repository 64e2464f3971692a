#pragma once

#include "common/base/Formato.h"

#include <QtGlobal>
#include <limits>
#include <optional>

// What a number box admits: the values its column holds and the forms that print it show. A number
// past its box's range is refused like a text that is no number, and a value becomes an integer only
// once the integer is known to hold it. Use:
//
//     bool ok = false;
//     const double plazo = Formato::LeerNumero(TXTPlazo->text(), Formato::kPlazo, &ok);
//     const int meses = int(Formato::Entero(plazo, 0, 99999).value_or(0));
namespace Formato {

// Both ends are admitted.
struct Rango
{
    double minimo;
    double maximo;
};

// Shares in percent; amounts of works, tenders and assets (below 10^13, so that with their cents they
// stay within the 15 significant digits the program writes numbers with); the signed amounts of a
// balance; terms in months, days or years and the years of the forms; the months of a year; counts and
// model numbers.
inline constexpr Rango kPorcentaje{0, 100};
inline constexpr Rango kCifra{0, 9999999999999.99};
inline constexpr Rango kImporte{-9999999999999.99, 9999999999999.99};
inline constexpr Rango kPlazo{0, 99999};
inline constexpr Rango kAnio{0, 9999};
inline constexpr Rango kMes{1, 12};
inline constexpr Rango kCantidad{0, 999999999};
// Any finite number: totals and sums the program writes itself.
inline constexpr Rango kFinito{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};

// LeerNumero that also refuses (false in ok, and 0) a number outside the range.
double LeerNumero(const QString& texto, Rango rango, bool* ok = nullptr);

// The whole number nearest to a value, halves to even, when an integer from minimo to maximo holds it;
// nothing otherwise (NaN included), so no conversion overflows.
std::optional<qint64> Entero(double valor, qint64 minimo, qint64 maximo);

} // namespace Formato
