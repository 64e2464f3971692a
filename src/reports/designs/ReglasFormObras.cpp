#include "reports/designs/ReglasFormObras.h"

#include "common/base/Formato.h"
#include "common/base/MDLTipos.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace ReglasFormObras {
namespace {

constexpr char16_t kPatronForm7[] = u"###.###,##";
constexpr char16_t kPatronParticipacion9[] = u"###,###.00";
constexpr char16_t kPatronSuma9[] = u"###,###,###,###.00";

std::optional<double> numero(const QVariant& valor)
{
    if (valor.isNull())
        return std::nullopt;
    bool ok = false;
    const double n = valor.toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

} // namespace

QString ParticipacionForm7(std::optional<double> porcentaje)
{
    if (!porcentaje)
        return {};
    return MDLTipos::EsEntero(*porcentaje) ? Formato::NumeroPlano(*porcentaje)
                                           : Formato::ConPatron(*porcentaje, kPatronForm7);
}

QString ParticipacionForm9(std::optional<double> porcentaje)
{
    if (!porcentaje)
        return {};
    return MDLTipos::EsEntero(*porcentaje) ? Formato::NumeroPlano(*porcentaje)
                                           : Formato::ConPatron(*porcentaje, kPatronParticipacion9);
}

QString PlazoConAmpliaciones(const QVariant& plazo, std::optional<double> ampliaciones)
{
    const std::optional<double> p = numero(plazo);
    if (!p && !ampliaciones)
        return {};
    return Formato::NumeroPlano(p.value_or(0.0) + ampliaciones.value_or(0.0));
}

QString MesAnio(int mes, int anio)
{
    return u"%1/%2"_s.arg(mes, 2, 10, QChar(u'0')).arg(anio);
}

int NumeradorObras::Numero(const QString& obra)
{
    if (obra == anterior_ && siguiente_ > 1)
        --siguiente_;
    anterior_ = obra;
    return siguiente_++;
}

TextosObraEjecucion ObraEjecucion(const QVariant& plazo, std::optional<double> plazoAmpl,
                                  std::optional<double> montoAmpl)
{
    const auto texto = [](double v) {
        return MDLTipos::EsEntero(v) ? Formato::NumeroPlano(v) : Formato::ConPatron(v, kPatronSuma9);
    };
    TextosObraEjecucion r;
    r.plazoAmpliaciones = plazoAmpl ? texto(*plazoAmpl) : u"0"_s;
    // The total adds the figure as printed: an extension of 1,333 months counts as 1,33.
    const double total = Formato::LeerNumero(r.plazoAmpliaciones) + numero(plazo).value_or(0.0);
    r.plazoTotal = texto(total);
    r.montoAmpliaciones = montoAmpl ? Formato::ConPatron(*montoAmpl, kPatronSuma9) : u"0"_s;
    return r;
}

TextosObraEjecucion ObraEjecucionReimp(const QVariant& plazo, std::optional<double> plazoAmpl,
                                       std::optional<double> montoAmpl)
{
    TextosObraEjecucion r;
    r.plazoAmpliaciones = plazoAmpl ? Formato::NumeroPlano(*plazoAmpl) : u"0"_s;
    r.plazoTotal = Formato::NumeroPlano(plazoAmpl.value_or(0.0) + numero(plazo).value_or(0.0));
    r.montoAmpliaciones = montoAmpl ? Formato::NumeroPlano(*montoAmpl) : u"0"_s;
    return r;
}

QString CifraForm9(const QVariant& valor)
{
    const std::optional<double> n = numero(valor);
    if (!n)
        return {};
    return Formato::Numero(*n, *n != std::round(*n) ? 2 : 0);
}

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
    return std::nullopt;
}

} // namespace ReglasFormObras
