/*
 * Moves an expiry date by an extension in years, as whole days, and tells whether the result is
 * still a date the program writes.
 */
#include "common/base/ProrrogaSociedad.h"

#include "common/base/Formato.h"

#include <algorithm>

namespace ProrrogaSociedad {
namespace {

QDate primerDia()
{
    return QDate(Formato::kPrimerAnio, 1, 1);
}

} // namespace

QDate Prorrogado(const QDate& vencimiento, const Decimal& anios)
{
    const Decimal dias = (anios * 365).Piso();
    if (!dias.Valido())
        return vencimiento;
    // Days from the first writable date to the last, both counted: added to any date between them,
    // they always lead outside.
    const qint64 tope = QDate(Formato::kUltimoAnio, 12, 31).toJulianDay() - primerDia().toJulianDay() + 1;
    const Decimal acotado = std::clamp(dias, Decimal(-tope), Decimal(tope));
    return vencimiento.addDays(*acotado.Unidades());
}

bool Admitida(const QDate& vencimiento, const Decimal& anios)
{
    return !vencimiento.isValid() || Prorrogado(vencimiento, anios) >= primerDia();
}

} // namespace ProrrogaSociedad
