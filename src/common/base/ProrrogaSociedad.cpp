#include "common/base/ProrrogaSociedad.h"

#include "common/base/Formato.h"

#include <algorithm>
#include <cmath>

namespace ProrrogaSociedad {
namespace {

QDate primerDia()
{
    return QDate(Formato::kPrimerAnio, 1, 1);
}

} // namespace

QDate Prorrogado(const QDate& vencimiento, double anios)
{
    const double dias = std::floor(anios * 365);
    if (std::isnan(dias))
        return vencimiento;
    const double tope =
        double(QDate(Formato::kUltimoAnio, 12, 31).toJulianDay() - primerDia().toJulianDay() + 1);
    return vencimiento.addDays(qint64(std::clamp(dias, -tope, tope)));
}

bool Admitida(const QDate& vencimiento, double anios)
{
    return !vencimiento.isValid() || Prorrogado(vencimiento, anios) >= primerDia();
}

} // namespace ProrrogaSociedad
