/*
 * Writes the page model out as text, looks up what an object left on a page, and merges one page
 * into another. Lookups compare object names exactly and scan the lists in placing order, so the
 * first match wins. A document's dump joins those of its pages, numbered from 1.
 */
#include "reports/engine/Pagina.h"

using namespace Qt::StringLiterals;

namespace Reporte {
namespace {

// One decimal hides tiny differences in position: 10.01 and 10.04 both print as 10.0.
QString n(double v)
{
    return QString::number(v, 'f', 1);
}

QString caja(const QRectF& r)
{
    return n(r.x()) + u' ' + n(r.y()) + u' ' + n(r.width()) + u' ' + n(r.height());
}

QString entreComillas(const QString& t)
{
    QString s = t;
    // The backslash goes first; later, it would double the ones added for quotes and newlines.
    // Escaping newlines keeps each primitive on one line.
    s.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s).replace(u'\n', u"\\n"_s);
    return u'"' + s + u'"';
}

} // namespace

QString Pagina::dump() const
{
    QString s;
    for (const TextoPagina& t : textos) {
        s += u"texto "_s + caja(t.caja) + u" e"_s + QString::number(t.estilo) + u' ' + t.objeto + u' ' +
             entreComillas(t.texto);
        // Written only for lines with extra word spacing, so other lines carry no suffix.
        if (t.espacioPalabras != 0.0)
            s += u" +"_s + QString::number(t.espacioPalabras, 'f', 2);
        s += u'\n';
    }
    for (const CodigoPagina& c : codigos) {
        // The barcode's readable line and style are not part of the dump.
        s += u"codigo "_s + caja(c.caja) +
             (c.simbologia == Simbologia::Code39 ? u" code39 "_s : u" code39ascii "_s) + c.objeto + u' ' +
             entreComillas(c.valor) + u'\n';
    }
    for (const LineaPagina& l : lineas) {
        s += u"linea "_s + n(l.linea.x1()) + u' ' + n(l.linea.y1()) + u' ' + n(l.linea.x2()) + u' ' +
             n(l.linea.y2()) + u' ' + n(l.grosor) + u' ' + l.objeto + u'\n';
    }
    for (const CajaPagina& c : cajas)
        s += u"caja "_s + caja(c.caja) + u' ' + n(c.grosor) + u' ' + c.objeto + u'\n';
    return s;
}

QStringList Pagina::TextosDe(const QString& objeto) const
{
    QStringList r;
    for (const TextoPagina& t : textos) {
        if (t.objeto == objeto)
            r.append(t.texto);
    }
    return r;
}

QString Pagina::TextoDe(const QString& objeto) const
{
    for (const TextoPagina& t : textos) {
        if (t.objeto == objeto)
            return t.texto;
    }
    return {};
}

bool Pagina::Muestra(const QString& objeto) const
{
    for (const TextoPagina& t : textos) {
        if (t.objeto == objeto)
            return true;
    }
    for (const LineaPagina& l : lineas) {
        if (l.objeto == objeto)
            return true;
    }
    for (const CajaPagina& c : cajas) {
        if (c.objeto == objeto)
            return true;
    }
    return CodigoDe(objeto) != nullptr;
}

// The pointer leads into codigos, so it holds only until that list changes.
const CodigoPagina* Pagina::CodigoDe(const QString& objeto) const
{
    for (const CodigoPagina& c : codigos) {
        if (c.objeto == objeto)
            return &c;
    }
    return nullptr;
}

// Works on copies, so otra stays as it was. New primitives go strictly at the end of each list:
// Paginador notes the list sizes before calling this and cuts back to them to take a block off the
// page. Style indexes are not translated, so both pages must use the same style list. The header
// and footer heights are not merged; Paginador sets them itself.
void Pagina::Anexar(const Pagina& otra, double dx, double dy)
{
    const QPointF d(dx, dy);
    for (TextoPagina t : otra.textos) {
        t.caja.translate(d);
        textos.append(std::move(t));
    }
    for (LineaPagina l : otra.lineas) {
        l.linea.translate(d);
        lineas.append(std::move(l));
    }
    for (CajaPagina c : otra.cajas) {
        c.caja.translate(d);
        cajas.append(std::move(c));
    }
    for (CodigoPagina c : otra.codigos) {
        c.caja.translate(d);
        codigos.append(std::move(c));
    }
}

bool Pagina::Vacia() const
{
    // The header and footer heights do not count: a page with only those set is empty.
    return textos.isEmpty() && lineas.isEmpty() && cajas.isEmpty() && codigos.isEmpty();
}

QSizeF Documento::TamanoPuntos() const
{
    // The full rectangle follows the orientation, so A4 is about 595 by 842 points in portrait and
    // 842 by 595 in landscape.
    return Disposicion().fullRect(QPageLayout::Point).size();
}

QPageLayout Documento::Disposicion() const
{
    return QPageLayout(QPageSize(papel), orientacion, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

QString Documento::dump() const
{
    QString s;
    // A document without pages gives an empty string.
    for (int i = 0; i < paginas.size(); ++i)
        s += u"== página "_s + QString::number(i + 1) + u'\n' + paginas[i].dump();
    return s;
}

} // namespace Reporte
