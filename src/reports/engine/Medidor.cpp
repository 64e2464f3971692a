/*
 * Keeps a font, its metrics and a width cache for each style id, and divides Qt's measures by
 * kUnidadesPorPunto so that callers work in points. A style must go through Registrar before it is
 * measured, because its id is used directly as the index into fuentes_. Partir answers a text that
 * fits on one line from the cached width, and otherwise lets Qt's text layout choose the breaks
 * paragraph by paragraph before Ancho fills in the widths.
 */
#include "reports/engine/Medidor.h"

#include <QTextLayout>
#include <QTextOption>

using namespace Qt::StringLiterals;

namespace Reporte {
namespace {

// Slack in points, so that rounding does not wrap a text as wide as its box: 50.005 still fits in
// 50.
constexpr double kHolgura = 0.01;

// Leading blanks stay, so an indented line keeps its indent.
QString sinBlancosFinales(const QString& t)
{
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1).isSpace())
        --n;
    return t.left(n);
}

} // namespace

void Medidor::Registrar(int estilo, const Estilo& definicion)
{
    // Only the next free id is taken: with two fonts held, id 2 is added, while 1 or 5 is ignored.
    // This keeps each id equal to its index.
    if (estilo != static_cast<int>(fuentes_.size()))
        return;
    const QFont f = FuenteBase(definicion);
    fuentes_.push_back(std::unique_ptr<Fuente>(new Fuente{f, QFontMetricsF(f), {}}));
}

double Medidor::AltoLinea(int estilo) const
{
    return fuentes_[static_cast<size_t>(estilo)]->metricas.lineSpacing() / kUnidadesPorPunto;
}

double Medidor::Ascenso(int estilo) const
{
    return fuentes_[static_cast<size_t>(estilo)]->metricas.ascent() / kUnidadesPorPunto;
}

double Medidor::Ancho(int estilo, const QString& texto)
{
    Fuente& f = *fuentes_[static_cast<size_t>(estilo)];
    // The key is the exact text, and entries are never evicted.
    auto it = f.anchos.constFind(texto);
    if (it != f.anchos.constEnd())
        return *it;
    const double a = f.metricas.horizontalAdvance(texto) / kUnidadesPorPunto;
    f.anchos.insert(texto, a);
    return a;
}

QList<Medidor::Linea> Medidor::Partir(int estilo, const QString& texto, double ancho)
{
    QList<Linea> lineas;
    if (!texto.contains(u'\n')) {
        const QString t = sinBlancosFinales(texto);
        const double a = Ancho(estilo, t);
        if (a <= ancho + kHolgura) {
            lineas.append({t, a, true});
            return lineas;
        }
    }
    Fuente& f = *fuentes_[static_cast<size_t>(estilo)];
    QString normal = texto;
    // Otherwise a '\r' would stay at the end of each paragraph.
    normal.replace(u"\r\n"_s, u"\n"_s);
    const QStringList parrafos = normal.split(u'\n');
    for (const QString& p : parrafos)
        partirParrafo(f, p, ancho, lineas);
    // partirParrafo leaves these widths at 0; they are measured here without the trailing blanks.
    for (Linea& l : lineas)
        l.ancho = Ancho(estilo, l.texto);
    return lineas;
}

void Medidor::partirParrafo(Fuente& f, const QString& parrafo, double ancho, QList<Linea>& lineas)
{
    // A blank paragraph still takes one line, so "a\n\nb" gives three.
    if (parrafo.trimmed().isEmpty()) {
        lineas.append({QString(), 0.0, true});
        return;
    }
    QTextLayout disposicion(parrafo, f.fuente);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    disposicion.setTextOption(opcion);
    disposicion.setCacheEnabled(false);
    disposicion.beginLayout();
    QList<Linea> propias;
    for (;;) {
        QTextLine linea = disposicion.createLine();
        if (!linea.isValid())
            break;
        // The width decides how many characters the line takes, so it must be set before
        // textLength is read.
        linea.setLineWidth(ancho * kUnidadesPorPunto);
        const qsizetype fin = linea.textStart() + linea.textLength();
        // "12345" cut after the 3 is marked; "ab-cd" cut after the hyphen is not, nor is a line
        // that ends the paragraph.
        const bool partePalabra = fin > 0 && fin < parrafo.size() && !parrafo[fin - 1].isSpace() &&
                                  !parrafo[fin].isSpace() && parrafo[fin - 1] != u'-' &&
                                  parrafo[fin - 1] != u'/';
        propias.append({sinBlancosFinales(parrafo.mid(linea.textStart(), linea.textLength())), 0.0, false,
                        partePalabra});
    }
    disposicion.endLayout();
    // Guarantees that last() below has a line to mark.
    if (propias.isEmpty())
        propias.append({QString(), 0.0, false});
    propias.last().ultimaDelParrafo = true;
    lineas.append(propias);
}

} // namespace Reporte
