#include "capacities/ReglasEjecucion.h"

#include "common/base/Centavos.h"
#include "common/base/Conexion.h"
#include "common/base/Decimal.h"

using namespace Qt::StringLiterals;

namespace ReglasEjecucion {

namespace {

double termino(const Decimal& plazo)
{
    if (!plazo.Valido())
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                             u"El plazo de la obra excede lo que el programa puede calcular."_s);
    return plazo.ADouble();
}

} // namespace

Cifras Actual(double montoContrato, double plazoContrato, const QList<CLSAmpliacion>& ampliaciones)
{
    // Amounts added in whole cents, terms as the decimals they were typed as.
    qint64 monto = Centavos::De(montoContrato);
    Decimal plazo = Decimal::DeDouble(plazoContrato);
    for (const CLSAmpliacion& a : ampliaciones) {
        if (a.Tipo == u"A"_s || a.Tipo == u"M"_s)
            monto = Centavos::Sumar(monto, Centavos::De(a.Monto));
        if (a.Tipo == u"A"_s || a.Tipo == u"P"_s)
            plazo += Decimal::DeDouble(a.plazo);
    }
    return {Centavos::Importe(monto), termino(plazo)};
}

Cifras Restante(const Cifras& actual, double montoCertificado, double tiempoTranscurrido)
{
    return {Centavos::Importe(Centavos::Sumar(Centavos::De(actual.monto), -Centavos::De(montoCertificado))),
            termino(Decimal::DeDouble(actual.plazo) - Decimal::DeDouble(tiempoTranscurrido))};
}

} // namespace ReglasEjecucion
