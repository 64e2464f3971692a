#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"
#include "common/base/RangoNumerico.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

// The small rules shared by the equipment and real estate windows: the texts of their totals, numbers
// typed in the regional formats, and the codes of an item's state of use.
//
//     TXTTotalCosto->setText(ReglasBienes::TotalLista(totales.costo));   // "1.234.567,50", "0", ""
//     bien.AnioAdq = ReglasBienes::LeerAnio(TXTAnioAdq->text(), RangosColumnas::kAnioAdqInmueble.rango);
namespace ReglasBienes {

// A total of the lists (a sum of amounts at their cents): empty when there is no item, "0" for exactly
// zero, otherwise grouped thousands and two decimals with no digit forced before the comma (0,50 shows as
// ",50").
QString TotalLista(const std::optional<Decimal>& total);

// An amount typed under the regional formats (Formato::LeerCifra: decimal comma, thousands dots, leading
// minus) within the box's range (a figure of either sign unless told), rounded half to even, once, to the
// cents it is shown and stored with; nothing for the empty text or one that is not such a number.
std::optional<Decimal> LeerImporte(const QString& texto, const Formato::Rango& rango = Formato::kCifra);
// A year so read: a whole number within the range ("2,5" is no year).
std::optional<Decimal> LeerAnio(const QString& texto, const Formato::Rango& rango);

// A stored figure of a record the user is to edit, read through CifraGuardada: one that is no figure
// within its range is noted in rechazadas (its column and message) and read as none, so that the record's
// dialog opens with the stored text in its box for the user to correct.
std::optional<Decimal> LeerParaEditar(const QVariant& valor, const CifraGuardada::Nombre& nombre,
                                      const Formato::Rango& rango, const QString& columna,
                                      QMap<QString, QString>& rechazadas);

// A figure as a record's box shows it: the regional decimal comma, no thousands dots and only the
// decimals it has (1234,5); the empty text for none.
QString TextoRegional(const std::optional<Decimal>& valor);

// A figure ready to be bound: a whole number as an integer, any other as a real; null for none.
QVariant Valor(const std::optional<Decimal>& numero);

// States of use, in the order of their list: "EX" Excelente, "MB" Muy Bueno, "BN" Bueno, "RG" Regular.
QString CodigoEstadoUso(int posicion);        // empty outside 0..3
int PosicionEstadoUso(const QString& codigo); // -1 for any other code

} // namespace ReglasBienes
