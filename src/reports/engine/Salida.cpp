/*
 * Sends a range of a document's pages to a paged device or a PDF file. Both ways share one
 * painting loop: EscribirPdf opens an ArchivoPdf, passes its writer to Imprimir and saves only
 * after every page went out.
 */
#include "reports/engine/Salida.h"

#include "reports/engine/ArchivoPdf.h"

#include <QPainter>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace Reporte {

// With 5 pages, 3 to 0 gives 2, 3, 4; 4 to 10 gives 3, 4; and 6 to 0 gives none.
QList<int> RangoPaginas::Indices(int total) const
{
    QList<int> indices;
    const int primera = std::max(1, desde);
    const int ultima = hasta <= 0 ? total : std::min(hasta, total);
    for (int p = primera; p <= ultima; ++p)
        indices.append(p - 1);
    return indices;
}

ErrorSalida::ErrorSalida(const QString& mensaje)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
{
}

int Imprimir(const Documento& documento, QPagedPaintDevice& dispositivo, const RangoPaginas& rango)
{
    const QList<int> indices = rango.Indices(documento.CantidadPaginas());
    if (indices.isEmpty())
        return 0;
    if (auto* impresora = dynamic_cast<QPrinter*>(&dispositivo))
        impresora->setFullPage(true);
    dispositivo.setPageLayout(documento.Disposicion());
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        throw ErrorSalida(u"No se pudo comenzar la impresión."_s);
    // Pages are painted in points, 72 to the inch: at 600 dpi one point becomes 8.33 device units.
    const double ex = dispositivo.logicalDpiX() / 72.0;
    const double ey = dispositivo.logicalDpiY() / 72.0;
    bool primera = true;
    for (int i : indices) {
        // begin() already opened the first page; calling newPage() for it too would put out a
        // blank one.
        if (!primera && !dispositivo.newPage()) {
            pintor.end();
            throw ErrorSalida(u"No se pudo continuar la impresión."_s);
        }
        primera = false;
        pintor.save();
        pintor.scale(ex, ey);
        documento.paintPage(i, pintor);
        pintor.restore();
    }
    if (!pintor.end())
        throw ErrorSalida(u"No se pudo terminar la impresión."_s);
    return static_cast<int>(indices.size());
}

void EscribirPdf(const Documento& documento, const QString& ruta, const RangoPaginas& rango)
{
    // Imprimir returns 0 for an empty range without throwing, so it is refused here, before the
    // file is opened.
    if (rango.Indices(documento.CantidadPaginas()).isEmpty())
        throw ErrorSalida(u"No hay páginas para guardar."_s);
    ArchivoPdf archivo(ruta, documento.nombre);
    try {
        Imprimir(documento, archivo.Escritor(), rango);
    } catch (const ErrorSalida&) {
        // Lets the file report its own write error first; if it reports none, the painting error
        // goes on.
        archivo.ComprobarEscritura();
        throw;
    }
    archivo.Guardar();
}

} // namespace Reporte
