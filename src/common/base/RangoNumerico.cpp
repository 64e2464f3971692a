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

std::optional<Decimal> LeerExacto(const QString& texto, Rango rango)
{
    const auto exacto = Decimal::Leer(texto);
    if (!exacto || !exacto->Valido())
        return std::nullopt;
    const double valor = exacto->ADouble();
    if (!std::isfinite(valor) || valor < rango.minimo || valor > rango.maximo)
        return std::nullopt;
    return exacto;
}

std::optional<double> LeerRedondeado(const QString& texto, int decimales, Rango rango)
{
    const auto exacto = LeerExacto(texto, rango);
    if (!exacto)
        return std::nullopt;
    return exacto->Redondeado(decimales).ADouble();
}

double SumaExacta(double a, double b)
{
    return (Decimal::DeDouble(a) + Decimal::DeDouble(b)).ADouble();
}

double DiferenciaExacta(double a, double b)
{
    return (Decimal::DeDouble(a) - Decimal::DeDouble(b)).ADouble();
}

bool Supera(double a, double b)
{
    return Decimal::DeDouble(a) > Decimal::DeDouble(b);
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
