#include "capacities/ReglasEjecucion.h"

using namespace Qt::StringLiterals;

namespace ReglasEjecucion {

Cifras Actual(double montoContrato, double plazoContrato, const QList<CLSAmpliacion>& ampliaciones)
{
    Cifras c{montoContrato, plazoContrato};
    for (const CLSAmpliacion& a : ampliaciones) {
        if (a.Tipo == u"A"_s || a.Tipo == u"M"_s)
            c.monto += a.Monto;
        if (a.Tipo == u"A"_s || a.Tipo == u"P"_s)
            c.plazo += a.plazo;
    }
    return c;
}

Cifras Restante(const Cifras& actual, double montoCertificado, double tiempoTranscurrido)
{
    return {actual.monto - montoCertificado, actual.plazo - tiempoTranscurrido};
}

} // namespace ReglasEjecucion
