#pragma once

#include "common/base/Decimal.h"

#include <QDate>

// A society's expiry extended by a number of years, as the capacities' expiry counts it: 365 days for
// each year, and of a part of a year its whole days (2,5 years: 912 days). The company window refuses an
// extension that takes this date before the first year the program writes; any later one only caps the
// capacities' expiry, which stays the earlier of the two. Use:
//
//     const QDate tope = ProrrogaSociedad::Prorrogado(vencimiento, anios);
//     if (!ProrrogaSociedad::Admitida(vencimiento, anios)) ... the box refuses it
namespace ProrrogaSociedad {

// The expiry plus the extension's days. An extension longer than every year the program writes counts
// as that long: past it the result is out of those years on the same side, and nothing overflows.
// The days are counted exactly: 1,4 years are 511 days.
QDate Prorrogado(const QDate& vencimiento, const Decimal& anios);

// Whether the extended expiry falls in the first year the program writes or later: any extension of a
// date not given (invalid) is. A stored extension that is not is refused like a typed one.
bool Admitida(const QDate& vencimiento, const Decimal& anios);

} // namespace ProrrogaSociedad
