#pragma once

#include "common/base/RangoNumerico.h"

#include <QString>
#include <QVariant>
#include <optional>

// The small rules shared by the equipment and real estate windows: the texts of their totals, numbers
// typed in the regional formats, and the codes of an item's state of use.
//
//     TXTTotalCosto->setText(ReglasBienes::TotalLista(totales.costo));   // "1.234.567,50", "0", ""
//     if (!ReglasBienes::LeerNumero(TXTCantidad->text())) ... refuse the box ...
namespace ReglasBienes {

// A sum of amounts in whole cents as SUM(CENTAVOS(...)) gives it; nothing for a null sum (no item).
std::optional<qint64> Suma(const QVariant& suma);

// A total of the lists, from its whole cents: empty when there is no item, "0" for exactly zero,
// otherwise grouped thousands and two decimals with no digit forced before the comma (50 shows as ",50").
QString TotalLista(std::optional<qint64> centavos);

// A text typed under the regional formats (decimal comma, thousands dots, leading minus); nothing for the
// empty text, one that is not a number or a number outside the box's range (a figure of either sign
// unless told).
std::optional<double> LeerNumero(const QString& texto, Formato::Rango rango = Formato::kCifra);
// An amount so read, rounded half to even to the cents it is shown and stored with.
std::optional<double> LeerImporte(const QString& texto, Formato::Rango rango = Formato::kCifra);

// A stored number as a record carries it: the regional decimal comma, no thousands dots and only the
// decimals it has (1234.5 → "1234,5"); the empty text for a null.
QString TextoRegional(const QVariant& valor);

// A number typed in a box, ready to be bound: a whole number as an integer, any other as a real; null for
// an empty box. The box's check has refused what is not a number.
QVariant ValorNumerico(const QString& texto);
// An amount typed in a box, ready to be bound: as ValorNumerico, rounded to cents.
QVariant ValorImporte(const QString& texto);
// A number read, ready to be bound: a whole number as an integer, any other as a real; null for none.
QVariant Valor(std::optional<double> numero);

// States of use, in the order of their list: "EX" Excelente, "MB" Muy Bueno, "BN" Bueno, "RG" Regular.
QString CodigoEstadoUso(int posicion);        // empty outside 0..3
int PosicionEstadoUso(const QString& codigo); // -1 for any other code

} // namespace ReglasBienes
