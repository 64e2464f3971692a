/*
 * Works out column widths from measured text and moves a table's objects to match them. The two
 * minimum functions give the narrowest width for a caption or for a set of values, and
 * CederAImportes uses such minimums to pass width from some columns to the amount columns without
 * changing the table's total. AnchosTabla then applies the final list to the report. Minimum
 * widths include the same margins that AnchosTabla later takes off each box.
 */
#include "reports/designs/AnchosTabla.h"

#include "reports/engine/Informe.h"
#include "reports/engine/Medidor.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace Piezas {
namespace {

QStringList palabras(const QString& texto)
{
    static const QRegularExpression blancos(u"\\s+"_s);
    return texto.split(blancos, Qt::SkipEmptyParts);
}

double palabraMasAncha(Medidor& medidor, const QStringList& textos)
{
    double ancho = 0;
    for (const QString& t : textos) {
        for (const QString& p : palabras(t))
            ancho = std::max(ancho, medidor.Ancho(0, p));
    }
    return ancho;
}

QRectF enColumna(QRectF caja, double x, double ancho)
{
    caja.moveLeft(x);
    caja.setWidth(ancho);
    return caja;
}

} // namespace

// Finds the narrowest caption width that keeps words whole and stays within the lines the box can
// hold. The widest word is tried first; if that needs too many lines, the answer is searched for
// between it and the width of the whole caption.
double AnchoMinimoTitulo(const QString& titulo, double alto)
{
    Medidor medidor;
    medidor.Registrar(0, EstiloTituloColumna());
    // The lines the caption's box holds (TituloTabla: alto - 3 high) as the engine counts them: more would
    // set the caption smaller.
    const double renglon = medidor.AltoLinea(0);
    const auto renglones =
        std::max<qsizetype>(1, static_cast<qsizetype>(std::floor((alto - 3 + 0.25 * renglon) / renglon)));
    const auto cabe = [&](double ancho) {
        const QList<Medidor::Linea> lineas = medidor.Partir(0, titulo, ancho);
        return lineas.size() <= renglones &&
               std::none_of(lineas.begin(), lineas.end(),
                            [](const Medidor::Linea& l) { return l.partePalabra; });
    };
    double menor = palabraMasAncha(medidor, {titulo});
    double mayor = std::max(menor, medidor.Ancho(0, titulo)); // on one line it always fits
    if (!cabe(menor)) {
        // The search keeps menor too narrow and mayor wide enough, halving the gap until it is
        // 0.05 or less. A gap of 100 takes 11 halvings, and the cap of 30 bounds the loop. The
        // result is mayor, the side known to fit.
        for (int i = 0; i < 30 && mayor - menor > 0.05; ++i) {
            const double medio = (menor + mayor) / 2;
            (cabe(medio) ? mayor : menor) = medio;
        }
        menor = mayor;
    }
    return menor + 2 * kMargenTitulo;
}

// Values may wrap between words, so the widest single word decides. With no words the result is 0,
// without margins, so an empty column sets no minimum.
double AnchoMinimoValores(const QStringList& valores)
{
    Medidor medidor;
    medidor.Registrar(0, EstiloValorFila());
    const double ancho = palabraMasAncha(medidor, valores);
    return ancho > 0 ? ancho + 2 * kMargenValor : 0.0;
}

// Example with ancho 60: amounts of 50 and 55 lack 15. A giving column of 100, with minimums of 80
// for its title and 95 for its values, gives 5 in the first pass and 10 in the second, ending at
// 85, and both amounts reach 60.
QList<Columna> CederAImportes(QList<Columna> columnas, const QStringList& importes, double ancho,
                              const QHash<QString, Minimo>& minimos)
{
    double falta = 0;
    for (const Columna& c : std::as_const(columnas)) {
        if (importes.contains(c.nombre))
            falta += std::max(0.0, ancho - c.ancho);
    }
    // Leaving here also keeps the later division by falta away from zero.
    if (falta <= 0)
        return columnas;

    // Each giving column gives in proportion to what it has above its minimum, until the room is found.
    double cedido = 0;
    const auto ceder = [&](auto minimoDe) {
        double holgura = 0;
        for (const Columna& c : std::as_const(columnas)) {
            if (minimos.contains(c.nombre))
                holgura += std::max(0.0, c.ancho - minimoDe(minimos[c.nombre]));
        }
        if (holgura <= 0 || cedido >= falta)
            return;
        const double parte = std::min(1.0, (falta - cedido) / holgura);
        for (Columna& c : columnas) {
            if (minimos.contains(c.nombre)) {
                const double da = std::max(0.0, c.ancho - minimoDe(minimos[c.nombre])) * parte;
                c.ancho -= da;
                cedido += da;
            }
        }
    };
    // The first pass respects both minimums. The second runs only if room is still lacking, and
    // lets values wrap inside words while the caption stays protected.
    ceder([](const Minimo& m) { return std::max(m.titulo, m.valores); });
    ceder([](const Minimo& m) { return m.titulo; });

    // When too little was given, each amount column gets the same share of its own lack: 5 found
    // out of 15 covers a third of each. What is added equals what was taken.
    const double parte = std::min(1.0, cedido / falta);
    for (Columna& c : columnas) {
        if (importes.contains(c.nombre))
            c.ancho += std::max(0.0, ancho - c.ancho) * parte;
    }
    return columnas;
}

// The objects are found by names built from the column and the prefix. From x 10, widths of 40 and
// 60 put the second column at 50 and make the row box 100 wide; heights and vertical positions
// stay as they were.
void AnchosTabla(Informe& informe, const QString& prefijo, double x, const QList<Columna>& columnas)
{
    const double inicio = x;
    int n = 0;
    for (const Columna& c : columnas) {
        ObjetoGrafico& caja = informe.Grafico(c.nombre + u"TituloCaja"_s);
        caja.caja = enColumna(caja.caja, x, c.ancho);
        ObjetoTexto& titulo = informe.Texto(c.nombre + u"Titulo"_s);
        titulo.caja = enColumna(titulo.caja, x + kMargenTitulo, c.ancho - 2 * kMargenTitulo);
        // Rule n stands at the left edge of column n counted from 0, so the first column has none
        // and a table needs one rule fewer than its columns.
        if (n > 0)
            informe.Grafico(prefijo + u"Regla"_s + QString::number(n)).caja.moveLeft(x);
        ObjetoTexto& valor = informe.Texto(c.nombre);
        valor.caja = enColumna(valor.caja, x + kMargenValor, c.ancho - 2 * kMargenValor);
        x += c.ancho;
        ++n;
    }
    ObjetoGrafico& fila = informe.Grafico(prefijo + u"Fila"_s);
    fila.caja = enColumna(fila.caja, inicio, x - inicio);
}

} // namespace Piezas
