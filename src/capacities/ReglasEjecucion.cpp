#include "capacities/ReglasEjecucion.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace ReglasEjecucion {

namespace {

Cifras comprobadas(const Cifras& c)
{
    if (!c.monto.Valido())
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                             u"El monto de la obra excede lo que el programa puede calcular."_s);
    if (!c.plazo.Valido())
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                             u"El plazo de la obra excede lo que el programa puede calcular."_s);
    return c;
}

} // namespace

Cifras Actual(const Decimal& montoContrato, const Decimal& plazoContrato,
              const QList<CLSAmpliacion>& ampliaciones)
{
    Cifras c{montoContrato, plazoContrato};
    for (const CLSAmpliacion& a : ampliaciones) {
        if (a.Tipo == u"A"_s || a.Tipo == u"M"_s)
            c.monto += a.Monto;
        if (a.Tipo == u"A"_s || a.Tipo == u"P"_s)
            c.plazo += a.plazo;
    }
    return comprobadas(c);
}

Cifras Restante(const Cifras& actual, const Decimal& montoCertificado, const Decimal& tiempoTranscurrido)
{
    return comprobadas({actual.monto - montoCertificado, actual.plazo - tiempoTranscurrido});
}

} // namespace ReglasEjecucion
