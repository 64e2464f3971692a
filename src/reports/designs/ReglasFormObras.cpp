/*
 * Produces the texts that the works forms print for shares, terms, amounts, dates and tender
 * types. Most figures pass through one rule, plain when whole and patterned otherwise, and the
 * forms differ in pattern and in what an absent figure prints. ObraEjecucion and
 * ObraEjecucionReimp fill the same fields but round and format differently, so a change to one
 * doesn't carry over to the other. NumeradorObras alone keeps state between calls, so rows must
 * reach it in printing order.
 */
#include "reports/designs/ReglasFormObras.h"

#include "common/base/Formato.h"

using namespace Qt::StringLiterals;

namespace ReglasFormObras {
namespace {

constexpr char16_t kPatronForm7[] = u"###.###,##";
constexpr char16_t kPatronParticipacion9[] = u"###,###.00";
constexpr char16_t kPatronSuma9[] = u"###,###,###,###.00";

// A whole figure as plain text, any other through the pattern.
QString enteroOPatron(const Decimal& valor, QStringView patron)
{
    return valor.EsEntero() ? Formato::NumeroPlano(valor) : Formato::ConPatron(valor, patron);
}

} // namespace

QString ParticipacionForm7(const std::optional<Decimal>& porcentaje)
{
    return porcentaje ? enteroOPatron(*porcentaje, kPatronForm7) : QString();
}

QString ParticipacionForm9(const std::optional<Decimal>& porcentaje)
{
    return porcentaje ? enteroOPatron(*porcentaje, kPatronParticipacion9) : QString();
}

QString PlazoConAmpliaciones(const std::optional<Decimal>& plazo, const std::optional<Decimal>& ampliaciones)
{
    // Empty only when both are absent; a single missing figure counts as 0, so 12 with no
    // extensions prints "12".
    if (!plazo && !ampliaciones)
        return {};
    return Formato::NumeroPlano(plazo.value_or(Decimal(0)) + ampliaciones.value_or(Decimal(0)));
}

QString MesAnio(int mes, int anio)
{
    // The month is padded to two digits: 3 and 2024 give "03/2024".
    return u"%1/%2"_s.arg(mes, 2, 10, QChar(u'0')).arg(anio);
}

int NumeradorObras::Numero(const QString& obra)
{
    // A repeated work steps the counter back and so gets its number again. Counting from 1, works
    // A, A, B, A get 1, 1, 2, 3, since only the previous call is compared. The second test keeps
    // the counter from dropping below 1 if the first work equals the initial anterior_.
    if (obra == anterior_ && siguiente_ > 1)
        --siguiente_;
    anterior_ = obra;
    return siguiente_++;
}

TextosObraEjecucion ObraEjecucion(const std::optional<Decimal>& plazo,
                                  const std::optional<Decimal>& plazoAmpl,
                                  const std::optional<Decimal>& montoAmpl)
{
    // The total adds the extensions' term as printed: an extension of 1,333 months counts as 1,33.
    const Decimal impreso = !plazoAmpl              ? Decimal(0)
                            : plazoAmpl->EsEntero() ? *plazoAmpl
                                                    : plazoAmpl->Redondeado(2);
    TextosObraEjecucion r;
    r.plazoAmpliaciones = plazoAmpl ? enteroOPatron(*plazoAmpl, kPatronSuma9) : u"0"_s;
    // With a term of 12 and an extension of 1.333 the sum is 12 + 1.33 = 13.33, so the total
    // agrees with the two figures printed.
    r.plazoTotal = enteroOPatron(impreso + plazo.value_or(Decimal(0)), kPatronSuma9);
    // Unlike the terms, an amount goes through the pattern even when it is whole.
    r.montoAmpliaciones = montoAmpl ? Formato::ConPatron(*montoAmpl, kPatronSuma9) : u"0"_s;
    return r;
}

TextosObraEjecucion ObraEjecucionReimp(const std::optional<Decimal>& plazo,
                                       const std::optional<Decimal>& plazoAmpl,
                                       const std::optional<Decimal>& montoAmpl)
{
    TextosObraEjecucion r;
    r.plazoAmpliaciones = plazoAmpl ? Formato::NumeroPlano(*plazoAmpl) : u"0"_s;
    // Nothing is rounded here: the same 12 and 1.333 add up to 13.333.
    r.plazoTotal = Formato::NumeroPlano(plazoAmpl.value_or(Decimal(0)) + plazo.value_or(Decimal(0)));
    r.montoAmpliaciones = montoAmpl ? Formato::NumeroPlano(*montoAmpl) : u"0"_s;
    return r;
}

// The code must match exactly, upper case and without blanks. The leading space in some results is
// part of the text returned.
std::optional<QString> TipoLicitacion(const QString& tipo)
{
    if (tipo == u"P"_s)
        return u"Pública"_s;
    if (tipo == u"R"_s)
        return u" Privada"_s;
    if (tipo == u"C"_s)
        return u" Conc."_s;
    if (tipo == u"L"_s)
        return u" Compl."_s;
    if (tipo == u"I"_s)
        return u" N.I."_s;
    if (tipo == u"N"_s)
        return u" Nac."_s;
    // An unknown code gives no value rather than an empty text, so the caller can tell the case
    // apart.
    return std::nullopt;
}

} // namespace ReglasFormObras
