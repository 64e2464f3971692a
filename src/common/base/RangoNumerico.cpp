#include "common/base/RangoNumerico.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Formato {

double LeerNumero(const QString& texto, Rango rango, bool* ok)
{
    bool bien = false;
    const double valor = LeerNumero(texto, &bien);
    bien = bien && valor >= rango.minimo && valor <= rango.maximo;
    if (ok)
        *ok = bien;
    return bien ? valor : 0.0;
}

bool Supera(double a, double b, double escala)
{
    const double traza =
        64 * std::numeric_limits<double>::epsilon() * std::max({std::abs(a), std::abs(b), std::abs(escala)});
    return a - b > traza;
}

std::optional<qint64> Entero(double valor, qint64 minimo, qint64 maximo)
{
    // Only a double inside [-2^63, 2^63) converts; NaN fails the comparison too.
    constexpr double kDosA63 = 9223372036854775808.0;
    const double redondo = std::nearbyint(valor);
    if (!(redondo >= -kDosA63 && redondo < kDosA63))
        return std::nullopt;
    const auto entero = static_cast<qint64>(redondo);
    if (entero < minimo || entero > maximo)
        return std::nullopt;
    return entero;
}

} // namespace Formato
