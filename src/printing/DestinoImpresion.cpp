/*
 * Puts the pages of several forms out as one job, on a printer or in a PDF file.
 * ElegirImpresoraCorrida settles the device first; DestinoImpresora then passes each form to a
 * DestinoPdf if a file was chosen, or else to the printer. DestinoPdf keeps one painter open
 * across forms through PintorContinuo. The file is saved in Terminar, so that call must follow the
 * last form.
 */
#include "printing/DestinoImpresion.h"

#include "common/base/Dialogos.h"

#include <QFileInfo>
#include <QPrinter>

using namespace Qt::StringLiterals;

// Reached with an active painter when a run is cut short. The result of end() is ignored here, as
// a destructor must not throw.
PintorContinuo::~PintorContinuo()
{
    if (pintor_.isActive())
        pintor_.end();
}

void PintorContinuo::Pintar(QPagedPaintDevice& dispositivo, const Reporte::Documento& documento,
                            const QList<int>& indices)
{
    if (indices.isEmpty())
        return;
    // The layout set before a new page applies to that page: each form keeps its own paper.
    dispositivo.setPageLayout(documento.Disposicion());
    // begin() already opens the first page, so only later forms ask for a new one. Forms of 2 and
    // 3 pages make one begin() and four newPage() calls.
    if (!pintor_.isActive()) {
        if (!pintor_.begin(&dispositivo))
            throw Reporte::ErrorSalida(u"No se pudo comenzar la impresión."_s);
    } else if (!dispositivo.newPage()) {
        throw Reporte::ErrorSalida(u"No se pudo continuar la impresión."_s);
    }
    // Pages are drawn in points, 72 to the inch: at 600 dpi the scale is about 8.33.
    const double ex = dispositivo.logicalDpiX() / 72.0;
    const double ey = dispositivo.logicalDpiY() / 72.0;
    bool primera = true;
    for (int i : indices) {
        if (!primera && !dispositivo.newPage())
            throw Reporte::ErrorSalida(u"No se pudo continuar la impresión."_s);
        primera = false;
        // Without save and restore, each page's scale would multiply the one before.
        pintor_.save();
        pintor_.scale(ex, ey);
        documento.paintPage(i, pintor_);
        pintor_.restore();
    }
}

void PintorContinuo::Terminar()
{
    // A painter that never began passes without error.
    if (pintor_.isActive() && !pintor_.end())
        throw Reporte::ErrorSalida(u"No se pudo terminar la impresión."_s);
}

namespace {

const QString kSinImpresora = u"No hay ninguna impresora predeterminada. Impresión cancelada."_s;

bool conDispositivo(const QPrinter& impresora)
{
    return impresora.outputFormat() == QPrinter::NativeFormat && !impresora.printerName().isEmpty();
}

} // namespace

EleccionImpresora ElegirImpresoraCorrida(QPrinter& impresora, const QString& archivoPdf)
{
    if (!dialogos().ElegirImpresora(impresora, Dialogos::OpcionesImpresora::ImpresoraOPdf, archivoPdf))
        return EleccionImpresora::Cancelada;
    // Without a printer installed the dialog may still be accepted; painting would then fail half-way.
    if (!conDispositivo(impresora) && !ImprimeEnArchivo(impresora))
        return EleccionImpresora::SinImpresora;
    return EleccionImpresora::Elegida;
}

QString AvisoEleccion(EleccionImpresora eleccion)
{
    // Elegida leaves the switch and gives the empty text, meaning there is nothing to tell.
    switch (eleccion) {
    case EleccionImpresora::Elegida:
        break;
    case EleccionImpresora::Cancelada:
        return u"Impresión cancelada por el usuario."_s;
    case EleccionImpresora::SinImpresora:
        return kSinImpresora;
    }
    return QString();
}

bool ImprimeEnArchivo(const QPrinter& impresora)
{
    // PDF format without a file name does not count as file output.
    return impresora.outputFormat() == QPrinter::PdfFormat && !impresora.outputFileName().isEmpty();
}

DestinoImpresora::DestinoImpresora(QPrinter& impresora) : impresora_(impresora)
{
    // Decided once, here, so the printer must already be set up when this object is made.
    if (ImprimeEnArchivo(impresora_))
        archivo_ = std::make_unique<DestinoPdf>(impresora_.outputFileName());
}

DestinoImpresora::~DestinoImpresora() = default;

int DestinoImpresora::Imprimir(const Reporte::Documento& documento, const Reporte::RangoPaginas& rango)
{
    if (archivo_)
        return archivo_->Imprimir(documento, rango);
    if (!conDispositivo(impresora_))
        throw Reporte::ErrorSalida(kSinImpresora);
    return Reporte::Imprimir(documento, impresora_, rango);
}

void DestinoImpresora::Terminar()
{
    // With no pages written, DestinoPdf::Terminar would throw; skipping it lets an empty run end
    // quietly.
    if (archivo_ && archivo_->PaginasEscritas() > 0)
        archivo_->Terminar();
}

DestinoPdf::DestinoPdf(QString ruta) : ruta_(std::move(ruta)) {}

DestinoPdf::~DestinoPdf() = default;

int DestinoPdf::Imprimir(const Reporte::Documento& documento, const Reporte::RangoPaginas& rango)
{
    const QList<int> indices = rango.Indices(documento.CantidadPaginas());
    // Returning before the file object is made means that a run without pages creates none.
    if (indices.isEmpty())
        return 0;
    if (!archivo_)
        archivo_ = std::make_unique<Reporte::ArchivoPdf>(ruta_, QFileInfo(ruta_).completeBaseName());
    try {
        continuo_.Pintar(archivo_->Escritor(), documento, indices);
    } catch (const Reporte::ErrorSalida&) {
        // If this check throws, its error about the file replaces the general painting error;
        // otherwise the original goes on.
        archivo_->ComprobarEscritura();
        throw;
    }
    paginas_ += static_cast<int>(indices.size());
    return static_cast<int>(indices.size());
}

void DestinoPdf::Terminar()
{
    if (!continuo_.Activo())
        throw Reporte::ErrorSalida(u"No hay páginas para guardar."_s);
    try {
        // The painter must end before the file is saved, because QPainter completes the PDF on
        // end().
        continuo_.Terminar();
    } catch (const Reporte::ErrorSalida&) {
        archivo_->ComprobarEscritura();
        throw;
    }
    archivo_->Guardar();
    // Dropped after saving, so a later Imprimir would start a new file object.
    archivo_.reset();
}
