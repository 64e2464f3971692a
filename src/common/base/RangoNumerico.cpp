#include "common/base/RangoNumerico.h"

#include <cmath>

namespace Formato {

std::optional<Decimal> LeerCifra(QStringView texto, const Rango& rango, std::optional<int> decimales)
{
    auto cifra = Decimal::Leer(texto);
    if (!cifra || !cifra->Valido())
        return std::nullopt;
    if (decimales)
        cifra = cifra->Redondeado(*decimales);
    if (!rango.Contiene(*cifra))
        return std::nullopt;
    return cifra;
}

std::optional<qint64> Entero(const Decimal& valor, qint64 minimo, qint64 maximo)
{
    if (!valor.EsEntero())
        return std::nullopt;
    const auto entero = valor.Unidades();
    if (!entero || *entero < minimo || *entero > maximo)
        return std::nullopt;
    return entero;
}

double LeerNumero(const QString& texto, Rango rango, bool* ok)
{
    const auto cifra = LeerCifra(texto, rango);
    if (ok)
        *ok = cifra.has_value();
    return cifra ? cifra->ADouble() : 0.0;
}

std::optional<Decimal> LeerExacto(const QString& texto, Rango rango)
{
    return LeerCifra(texto, rango);
}

std::optional<double> LeerRedondeado(const QString& texto, int decimales, Rango rango)
{
    const auto cifra = LeerCifra(texto, rango, decimales);
    if (!cifra)
        return std::nullopt;
    return cifra->ADouble();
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
