/*
 * Computes what a work amounts to with its extensions and what is left of it after certification.
 * Actual feeds Restante, and ComprobarRestante is the last step before the remainder is stored.
 * The first two only refuse figures that Decimal cannot hold; the column ranges are applied in the
 * last one alone.
 */
#include "works/ReglasEjecucion.h"

#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"

using namespace Qt::StringLiterals;

namespace ReglasEjecucion {

namespace {

// Both functions return through here, so a caller never receives an invalid figure from them.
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
    // An "A" extension counts in both figures, and a letter other than these three in neither.
    // From 1000 and 12, an "A" of 100 and 3, an "M" of 50 and a "P" of 2 give 1150 and 17.
    for (const CLSAmpliacion& a : ampliaciones) {
        if (a.Tipo == u"A"_s || a.Tipo == u"M"_s)
            c.monto += a.Monto;
        if (a.Tipo == u"A"_s || a.Tipo == u"P"_s)
            c.plazo += a.plazo;
    }
    return comprobadas(c);
}

// A remainder below zero is not refused here: 1000 less 1200 certified gives -200.
Cifras Restante(const Cifras& actual, const Decimal& montoCertificado, const Decimal& tiempoTranscurrido)
{
    return comprobadas({actual.monto - montoCertificado, actual.plazo - tiempoTranscurrido});
}

// The remaining amount as stored, to the cent; the time as it is, with the range's ends to the hundredth.
void ComprobarRestante(const Cifras& resto, const QString& obra)
{
    const auto comprobar = [&obra](const Decimal& valor, const RangosColumnas::Columna& columna,
                                   const QString& cifra) {
        // The column's decimals tell an amount from a time. An amount is tested after rounding,
        // because the rounded figure is the one that has to fit the column.
        const bool importe = columna.decimales != RangosColumnas::kSinRedondeo;
        if (columna.rango.Contiene(importe ? valor.Redondeado(columna.decimales) : valor))
            return;
        const int extremos = importe ? columna.decimales : 2;
        throw ErrorBaseDatos(
            ErrorBaseDatos::Tipo::CifraInvalida,
            u"El %1 de la obra %2 sería %3, y el %1 va de %4 a %5. Corríjalo antes de continuar."_s.arg(
                cifra, obra,
                importe ? Formato::Numero(valor, columna.decimales) : Formato::NumeroPlano(valor),
                Formato::Numero(columna.rango.minimo, extremos),
                Formato::Numero(columna.rango.maximo, extremos)));
    };
    // The amount goes first, so when both figures are out of range only the amount is reported.
    comprobar(resto.monto, RangosColumnas::kMontoRestante, u"monto restante"_s);
    comprobar(resto.plazo, RangosColumnas::kTiempoRestante, u"tiempo restante"_s);
}

} // namespace ReglasEjecucion
