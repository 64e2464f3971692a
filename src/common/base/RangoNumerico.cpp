/*
 * Turns text into exact figures within a range and words the message for a figure refused.
 * LeerCifra parses, rounds and then checks the range; LeerMes builds on it, and MensajeCifra
 * repeats its steps to find out why a text was refused.
 */
#include "common/base/RangoNumerico.h"

#include "common/base/Formato.h"

using namespace Qt::StringLiterals;

namespace Formato {

std::optional<Decimal> LeerCifra(QStringView texto, const Rango& rango, std::optional<int> decimales)
{
    auto cifra = Decimal::Leer(texto);
    if (!cifra || !cifra->Valido() || (rango.entero && !cifra->EsEntero()))
        return std::nullopt;
    if (decimales)
        cifra = cifra->Redondeado(*decimales);
    // Checked after rounding, so the kept figure decides: with two decimals and kCifra,
    // 9999999999999,996 becomes 10000000000000,00 and is refused.
    if (!rango.Contiene(*cifra))
        return std::nullopt;
    return cifra;
}

std::optional<int> LeerMes(QStringView texto)
{
    const auto mes = LeerCifra(texto, kMes);
    return mes ? std::optional<int>(int(*mes->Unidades())) : std::nullopt;
}

QString DebeSer(const Rango& rango)
{
    // "entero " brings its own space, so that leaving it out does not double one.
    return u"Debe ser un número %1de %2 a %3"_s.arg(rango.entero ? u"entero "_s : QString(),
                                                    Numero(rango.minimo, rango.minimo.Escala()),
                                                    Numero(rango.maximo, rango.maximo.Escala()));
}

QString MensajeCifra(const QString& noValido, QStringView texto, const Rango& rango,
                     std::optional<int> decimales)
{
    static const QString kNoValido = u" no es un número válido"_s;
    auto cifra = Decimal::Leer(texto);
    if (!cifra || !cifra->Valido() || !noValido.contains(kNoValido))
        return noValido;
    // A whole-number range is not rounded here, so that Contiene still sees the fraction that made
    // LeerCifra refuse the text.
    if (decimales && !rango.entero)
        cifra = cifra->Redondeado(*decimales);
    // A number inside the range was refused for some other reason, so the caller's message stands.
    if (rango.Contiene(*cifra))
        return noValido;
    QString debeSer = DebeSer(rango);
    debeSer[0] = debeSer[0].toLower();
    return noValido.first(noValido.indexOf(kNoValido)) + u" "_s + debeSer + u"."_s;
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
