#pragma once

#include "common/base/Decimal.h"
#include "common/base/Dialogos.h"

#include <QtGlobal>
#include <optional>

// The limits of the joint-venture shares of a work. Shares are added and compared as the decimals they
// are (the database's sum is SUMADECIMAL), so that 16,4 + 47,8 + 35,8 totals 100 whatever the order they
// are added in, and a remainder of 0,375 takes a share of 0,375.
namespace ReglasUte {

// "Agregar" with nothing left to assign (a total of 100 or more): the message to show, or nothing when a
// partner may be added.
std::optional<Dialogos::Mensaje> SinRestante(const Decimal& asignado);

// A new partner's share above what remains.
bool SuperaRestante(const Decimal& porcentaje, const Decimal& asignado);

// A partner's share changed from `actual` to `nuevo` would take the total past 100.
bool SuperaAlModificar(const Decimal& nuevo, const Decimal& actual, const Decimal& asignado);

// The shares cover the whole work, nothing more nor less.
bool Completo(const Decimal& asignado);

} // namespace ReglasUte
