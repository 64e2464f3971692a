#pragma once

#include "common/base/Decimal.h"
#include "common/base/Formato.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// What a number box admits, and the one reader of figures: every box, grid cell and field of the
// company data file reads its text through LeerCifra, once, into a Decimal. A number past its box's
// range is refused like a text that is no number. Use:
//
//     const std::optional<Decimal> plazo = Formato::LeerCifra(TXTPlazo->text(), Formato::kPlazo);
//     const std::optional<Decimal> monto = Formato::LeerCifra(TXTMonto->text(), Formato::kImporte, 2);
//     if (!monto) ... "El monto contractual ingresado no es un número válido." ...
namespace Formato {

// Both ends are admitted; a range of whole numbers admits no fraction ("2,5" is no year, in a box as in
// the company data file).
struct Rango
{
    Decimal minimo;
    Decimal maximo;
    bool entero = false;

    bool Contiene(const Decimal& valor) const
    {
        return valor >= minimo && valor <= maximo && (!entero || valor.EsEntero());
    }
};

// Figures typed: amounts, shares in percent, terms, areas. Of either sign (the registry's forms take
// deductions, credit notes and shares past 100), below 10^13 in magnitude, so that with their hundredths
// they stay within the 15 significant digits the program writes numbers with.
inline constexpr Rango kCifra{Decimal::DeCentavos(-999999999999999), Decimal::DeCentavos(999999999999999)};
inline constexpr Rango kImporte = kCifra;
inline constexpr Rango kPorcentaje = kCifra;
inline constexpr Rango kPlazo = kCifra;
// Whole numbers: those a 16-bit integer holds (the years of goods); the years the forms print have four
// digits; the months of a year. Counts, model numbers and an extension in years have at most 15 whole
// digits and are kept as typed.
inline constexpr Rango kEntero16{-32768, 32767, true};
inline constexpr Rango kCantidad{-999999999999999LL, 999999999999999LL};
inline constexpr Rango kAnio{1000, 9999, true};
inline constexpr Rango kMes{1, 12, true};
// Any figure the program holds: totals and sums the program writes itself.
inline constexpr Rango kFinito{Decimal::Minimo(), Decimal::Maximo()};

// The figure typed (or written in a file) under the regional formats (Decimal::Leer): read exactly,
// rounded half to even to the given decimals when told (two for an amount: 1.234.567.890.123,427 →
// ,43), and admitted when the figure so kept lies in the range; a range of whole numbers takes the
// figure as typed, unrounded, so that "2,5" is refused rather than kept as 2. Nothing for an empty text, a
// text that is no number, a number not held exactly or one out of range.
std::optional<Decimal> LeerCifra(QStringView texto, const Rango& rango = kFinito,
                                 std::optional<int> decimales = std::nullopt);

// The one reader of a month, typed, imported or stored as text: a whole number from 1 to 12 ("3", "03" and
// "3,0" are 3); nothing for a fraction ("3,5"), a sign ("+3") or any other text.
std::optional<int> LeerMes(QStringView texto);

// What a message asks of a number outside the range: "Debe ser un número de -9.999.999.999.999,99 a
// 9.999.999.999.999,99", "Debe ser un número entero de 1 a 12".
QString DebeSer(const Rango& rango);

// The message of a box that refuses its text: the one given ("El mes ingresado no es un número válido.")
// for a text that is no number, and for a number outside the range its subject with the range: "El mes
// ingresado debe ser un número entero de 1 a 12."
QString MensajeCifra(const QString& noValido, QStringView texto, const Rango& rango,
                     std::optional<int> decimales = std::nullopt);

// The whole number a figure stands for, when it has no fraction and lies from minimo to maximo.
std::optional<qint64> Entero(const Decimal& valor, qint64 minimo, qint64 maximo);

} // namespace Formato
