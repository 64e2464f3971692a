#pragma once

#include "common/base/Decimal.h"

#include <QString>
#include <optional>

// The certified amount of a month of an invoiced work is the sum of that month's invoices: the works
// window rebuilds the months from them when it stores the invoices, and a presentation rebuilds them
// again before it is generated. Both refuse a sum that no certified month holds with the one message,
// before any month is written. Use:
//
//     if (const auto rechazo = SumaMensualFacturas::Rechazo(mes, anio, designacion, suma))
//         ... show *rechazo; nothing written ...
namespace SumaMensualFacturas {

// Why the month's sum cannot be stored (it names the month, the work and the range of a certified
// month); nothing when it lies within that range. A month or year of nothing (an invoice without a
// date) is named empty.
std::optional<QString> Rechazo(std::optional<int> mes, std::optional<int> anio, const QString& obra,
                               const Decimal& suma);

} // namespace SumaMensualFacturas
