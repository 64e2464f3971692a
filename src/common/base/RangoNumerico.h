#pragma once

#include "common/base/Decimal.h"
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

// Figures typed: amounts, shares in percent, terms, areas. Of either sign (the registry's forms take
// deductions, credit notes and shares past 100), below 10^13 in magnitude, so that with their hundredths
// they stay within the 15 significant digits the program writes numbers with.
inline constexpr Rango kCifra{-9999999999999.99, 9999999999999.99};
inline constexpr Rango kImporte = kCifra;
inline constexpr Rango kPorcentaje = kCifra;
inline constexpr Rango kPlazo = kCifra;
// Whole numbers: those a 16-bit integer holds (the years of goods, an extension in years), those an int
// holds (a tender's term, counted in whole units), and counts and model numbers of at most 15 digits,
// which show whole. The years the forms print have four digits; the months of a year.
inline constexpr Rango kEntero16{-32768, 32767};
inline constexpr Rango kEntero32{-2147483648.0, 2147483647.0};
inline constexpr Rango kCantidad{-999999999999999, 999999999999999};
inline constexpr Rango kAnio{0, 9999};
inline constexpr Rango kMes{1, 12};
// Any finite number: totals and sums the program writes itself.
inline constexpr Rango kFinito{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};

// Figures that keep their decimals (shares in percent, terms) added, subtracted and compared as the
// decimals they stand for, and given as the double nearest to the exact result: 100 - 66,66 is 33,34,
// 0,1 + 0,2 - 0,3 is 0, 12 + 0,1 + 0,2 is 12,3, and 0,005 exceeds 0.
double SumaExacta(double a, double b);
double DiferenciaExacta(double a, double b);
bool Supera(double a, double b);

// LeerNumero that also refuses (false in ok, and 0) a number outside the range.
double LeerNumero(const QString& texto, Rango rango, bool* ok = nullptr);

// The number typed, read exactly, when it lies in the range; nothing otherwise.
std::optional<Decimal> LeerExacto(const QString& texto, Rango rango = kFinito);
// The same rounded half to even on its decimal digits to the given decimals (two for an amount), as the
// double nearest to the rounded figure: 1.234.567.890.123,427 → 1234567890123.43.
std::optional<double> LeerRedondeado(const QString& texto, int decimales, Rango rango = kFinito);

// The whole number nearest to a value, halves to even, when an integer from minimo to maximo holds it;
// nothing otherwise (NaN included), so no conversion overflows.
std::optional<qint64> Entero(double valor, qint64 minimo, qint64 maximo);

} // namespace Formato
