#include "capacities/ReglasEjecucion.h"

#include "common/base/Centavos.h"

using namespace Qt::StringLiterals;

namespace ReglasEjecucion {

Cifras Actual(double montoContrato, double plazoContrato, const QList<CLSAmpliacion>& ampliaciones)
{
    // The amounts added in whole cents.
    Cifras c{montoContrato, plazoContrato};
    qint64 monto = Centavos::De(montoContrato);
    for (const CLSAmpliacion& a : ampliaciones) {
        if (a.Tipo == u"A"_s || a.Tipo == u"M"_s)
            monto += Centavos::De(a.Monto);
        if (a.Tipo == u"A"_s || a.Tipo == u"P"_s)
            c.plazo += a.plazo;
    }
    c.monto = Centavos::Importe(monto);
    return c;
}

Cifras Restante(const Cifras& actual, double montoCertificado, double tiempoTranscurrido)
{
    return {Centavos::Importe(Centavos::De(actual.monto) - Centavos::De(montoCertificado)),
            actual.plazo - tiempoTranscurrido};
}

} // namespace ReglasEjecucion
