#include "common/base/RangoNumerico.h"

namespace Formato {

std::optional<Decimal> LeerCifra(QStringView texto, const Rango& rango, std::optional<int> decimales)
{
    auto cifra = Decimal::Leer(texto);
    if (!cifra || !cifra->Valido() || (rango.entero && !cifra->EsEntero()))
        return std::nullopt;
    if (decimales)
        cifra = cifra->Redondeado(*decimales);
    if (!rango.Contiene(*cifra))
        return std::nullopt;
    return cifra;
}

std::optional<int> LeerMes(QStringView texto)
{
    const auto mes = LeerCifra(texto, kMes);
    return mes ? std::optional<int>(int(*mes->Unidades())) : std::nullopt;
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

} // namespace Formato
