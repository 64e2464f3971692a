/*
 * Derives the current and the remaining amount and term of a work. Actual and Restante both return
 * through comprobadas, which throws before an invalid figure can reach the caller.
 * ComprobarRestante is a separate check, against the range of the remaining-amount column.
 */
#include "capacities/ReglasEjecucion.h"

#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"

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
        // "A" moves both figures, "M" the amount alone and "P" the term alone; another type
        // changes nothing. {1000, 12} with A (100, 3), M 50 and P 2 gives {1150, 17}.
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

void ComprobarRestante(const Decimal& monto, const QString& obra)
{
    const auto& columna = RangosColumnas::kMontoRestante;
    // The amount is judged at the column's decimals, the same ones the message shows, so a figure
    // that rounds onto a limit is accepted.
    if (columna.rango.Contiene(monto.Redondeado(columna.decimales)))
        return;
    throw ErrorBaseDatos(
        ErrorBaseDatos::Tipo::CifraInvalida,
        u"El monto restante de la obra %1 sería %2, y el monto restante va de %3 a %4. Corríjalo antes de "
        "continuar."_s.arg(obra, Formato::Numero(monto, columna.decimales),
                           Formato::Numero(columna.rango.minimo, columna.decimales),
                           Formato::Numero(columna.rango.maximo, columna.decimales)));
}

} // namespace ReglasEjecucion
