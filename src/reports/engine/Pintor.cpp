// Painting of the page model: the one place where pages become ink.
#include "reports/engine/CodigoBarras.h"
#include "reports/engine/Pagina.h"

#include <QFontMetricsF>
#include <QPainter>
#include <optional>
#include <vector>

namespace Reporte {
namespace {

// A font with its metrics, both measured in the enlarged units that paintPage and pintarCodigo
// scale down by kUnidadesPorPunto before drawing text.
struct FuentePintada
{
    QFont fuente;
    double ascenso;
    double altoLinea;
};

// Builds each style's font on first use and keeps it for one paintPage call. It refers to the
// document's style list, so it must not outlive it; the vector never grows, so returned references
// stay valid.
class Fuentes
{
public:
    explicit Fuentes(const QList<Estilo>& estilos) : estilos_(estilos), fuentes_(estilos.size()) {}

    // The index is not checked: it must be a position in the style list.
    const FuentePintada& De(int estilo)
    {
        auto& f = fuentes_[static_cast<size_t>(estilo)];
        if (!f) {
            const QFont fuente = FuenteBase(estilos_[estilo]);
            const QFontMetricsF m(fuente);
            f = FuentePintada{fuente, m.ascent(), m.lineSpacing()};
        }
        return *f;
    }

private:
    const QList<Estilo>& estilos_;
    std::vector<std::optional<FuentePintada>> fuentes_;
};

void pintarCodigo(QPainter& p, const CodigoPagina& c, Fuentes& fuentes)
{
    const FuentePintada& f = fuentes.De(c.estilo);
    const double altoTexto = c.texto.isEmpty() ? 0.0 : f.altoLinea / kUnidadesPorPunto;
    // The text line takes its height from the bars, but they keep at least half the box. With a
    // 12-point line, a 40-point box leaves max(20, 28) = 28 for bars, and a 20-point box max(10,
    // 8) = 10.
    const double altoBarras = std::max(c.caja.height() * 0.5, c.caja.height() - altoTexto);
    const Barras barras = BarrasDe(c.simbologia, c.valor);
    if (!barras.Vacia()) {
        // Bars are counted in modules: modulo turns them into points and x0 is where the first
        // module starts.
        const auto [modulo, x0] = TrazadoEn(c.caja, barras);
        for (const auto& [x, ancho] : barras.barras)
            p.fillRect(QRectF(x0 + x * modulo, c.caja.y(), ancho * modulo, altoBarras), Qt::black);
    }
    if (!c.texto.isEmpty()) {
        // Text is drawn in the enlarged units, so its rectangle is multiplied up to match; restore
        // brings points back for the next code.
        p.save();
        p.scale(1 / kUnidadesPorPunto, 1 / kUnidadesPorPunto);
        p.setFont(f.fuente);
        const QRectF zona(c.caja.x() * kUnidadesPorPunto, (c.caja.y() + altoBarras) * kUnidadesPorPunto,
                          c.caja.width() * kUnidadesPorPunto, f.altoLinea);
        p.drawText(zona, Qt::AlignHCenter | Qt::AlignTop, c.texto);
        p.restore();
    }
}

} // namespace

// Paints in points from the page's top left corner; the caller sets the scale to the device. Later
// kinds cover earlier ones: boxes, lines, barcodes, then text. An index outside the document
// paints nothing.
void Documento::paintPage(int indice, QPainter& p) const
{
    if (indice < 0 || indice >= paginas.size())
        return;
    const Pagina& pagina = paginas[indice];
    Fuentes fuentes(estilos);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setBrush(Qt::NoBrush);
    for (const CajaPagina& c : pagina.cajas) {
        QPen pluma(Qt::black, c.grosor);
        pluma.setJoinStyle(Qt::MiterJoin);
        p.setPen(pluma);
        p.drawRect(c.caja);
    }
    for (const LineaPagina& l : pagina.lineas) {
        QPen pluma(Qt::black, l.grosor);
        pluma.setCapStyle(Qt::SquareCap);
        p.setPen(pluma);
        p.drawLine(l.linea);
    }
    // Text takes its colour from the pen, which still has the last line's width and cap.
    p.setPen(Qt::black);
    for (const CodigoPagina& c : pagina.codigos)
        pintarCodigo(p, c, fuentes);

    // Scaled only after the barcodes, since pintarCodigo applies this same scale itself.
    p.scale(1 / kUnidadesPorPunto, 1 / kUnidadesPorPunto);
    int puesta = -1; // the style whose plain font the painter holds
    for (const TextoPagina& t : pagina.textos) {
        const FuentePintada& f = fuentes.De(t.estilo);
        if (t.espacioPalabras != 0.0) {
            QFont espaciada = f.fuente;
            espaciada.setWordSpacing(t.espacioPalabras * kUnidadesPorPunto);
            p.setFont(espaciada);
            // The painter now holds a spaced font, so the next plain text must set its own again,
            // even in the same style.
            puesta = -1;
        } else if (puesta != t.estilo) {
            p.setFont(f.fuente);
            puesta = t.estilo;
        }
        // drawText places the baseline, so the ascent is added to the top of the box.
        p.drawText(QPointF(t.caja.x() * kUnidadesPorPunto, t.caja.y() * kUnidadesPorPunto + f.ascenso),
                   t.texto);
    }
    p.restore();
}

} // namespace Reporte
