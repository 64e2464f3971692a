/*
 * Shows a document page by page, with navigation, zoom, printing and saving as PDF. Changes of
 * document, page or zoom end in actualizar, which refreshes the page label and hands document,
 * page and scale to the canvas. The canvas sizes itself to the page and paints it through a small
 * image cache. While ajustarAncho_ is set, each resize computes the zoom again; choosing a fixed
 * zoom clears it. Printing and saving go through the engine's output functions, whose errors are
 * shown in a dialog.
 */
#include "reports/visor/VisorInforme.h"

#include "common/base/Dialogos.h"
#include "common/base/Rutas.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "reports/engine/Salida.h"

#include <QCache>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Reporte {

// Shows one page, painted once per zoom into a small cache of images.
class LienzoPagina : public QWidget
{
public:
    // Each image costs 1, so the cache keeps up to eight pages.
    explicit LienzoPagina(QWidget* padre) : QWidget(padre), cache_(8) {}

    void Mostrar(const Documento* documento, int pagina, double puntosAPixeles)
    {
        // Images are keyed by page number alone, so those of another document or scale must go.
        // Turning pages keeps them, and going back to a recent page needs no new painting.
        if (documento != documento_ || puntosAPixeles != escala_)
            cache_.clear();
        documento_ = documento;
        pagina_ = pagina;
        escala_ = puntosAPixeles;
        const QSize tamano = documento_ ? (documento_->TamanoPuntos() * escala_).toSize() : QSize(0, 0);
        // The fixed size is what the scroll area scrolls over; without a document the canvas
        // shrinks to nothing.
        setFixedSize(tamano);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!documento_ || pagina_ < 0 || pagina_ >= documento_->CantidadPaginas())
            return;
        QPainter p(this);
        p.drawImage(QPoint(0, 0), imagen());
    }

private:
    // Returns the current page's image, painting it on a miss. Call it only with a document and a
    // valid page, as paintEvent checks. The reference lasts until the cache next changes, so use
    // it at once.
    const QImage& imagen()
    {
        if (QImage* guardada = cache_.object(pagina_))
            return *guardada;
        const qreal proporcion = devicePixelRatioF();
        // The image has as many pixels as the screen really shows: a page 800 wide at ratio 1.5
        // gets 1200. Setting that ratio on the image lets the painter work in logical pixels, so
        // only escala_ is applied below.
        auto* nueva =
            new QImage((documento_->TamanoPuntos() * escala_ * proporcion).toSize(), QImage::Format_RGB32);
        nueva->setDevicePixelRatio(proporcion);
        // A new QImage holds undefined pixels, and paintPage draws no background.
        nueva->fill(Qt::white);
        QPainter p(nueva);
        p.scale(escala_, escala_);
        documento_->paintPage(pagina_, p);
        p.end();
        // The cache takes ownership. A cost of 1 is within its limit of 8, so the new image is not
        // dropped on insertion and can still be returned.
        cache_.insert(pagina_, nueva);
        return *nueva;
    }

    const Documento* documento_ = nullptr;
    int pagina_ = 0;
    double escala_ = 1.0;
    QCache<int, QImage> cache_;
};

namespace {

// Logical pixels left free beside the page when it is fitted to the width.
constexpr double kAnchoMargen = 40.0;

} // namespace

VisorInforme::VisorInforme(QWidget* padre) : QWidget(padre)
{
    auto* barra = new QToolBar(this);
    barra->addAction(u"Primera"_s, this, &VisorInforme::Primera);
    barra->addAction(u"Anterior"_s, this, &VisorInforme::Anterior);
    etiqueta_ = new QLabel(barra);
    etiqueta_->setContentsMargins(8, 0, 8, 0);
    barra->addWidget(etiqueta_);
    barra->addAction(u"Siguiente"_s, this, &VisorInforme::Siguiente);
    barra->addAction(u"Última"_s, this, &VisorInforme::Ultima);
    barra->addSeparator();
    zooms_ = new QComboBox(barra);
    // The item data is the zoom factor; 0 stands for fitting to the width, which the handler below
    // tests.
    zooms_->addItem(u"Ancho de página"_s, 0.0);
    for (int z : {50, 75, 100, 125, 150, 200})
        zooms_->addItem(QString::number(z) + u'%', z / 100.0);
    // activated fires only on the user's choice, not when code changes the selection.
    connect(zooms_, &QComboBox::activated, this, [this](int i) {
        const double z = zooms_->itemData(i).toDouble();
        if (z == 0.0)
            AjustarAlAncho();
        else
            EstablecerZoom(z);
    });
    barra->addWidget(zooms_);
    barra->addSeparator();
    barra->addAction(u"Imprimir..."_s, this, &VisorInforme::Imprimir);
    barra->addAction(u"Guardar como PDF..."_s, this, &VisorInforme::GuardarPdf);
    TeclasDeBarraEnTabulacion(barra);

    area_ = new QScrollArea(this);
    area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area_->setBackgroundRole(QPalette::Dark);
    lienzo_ = new LienzoPagina(area_);
    area_->setWidget(lienzo_);

    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(0);
    disposicion->addWidget(barra);
    disposicion->addWidget(area_);
    // Comes last because it uses the label and the canvas created above.
    actualizar();
}

VisorInforme::~VisorInforme() = default;

// Keeps only the pointer: the document must outlive its display here, or be replaced first. It
// goes back to the first page without emitting paginaCambiada.
void VisorInforme::EstablecerDocumento(const Documento* documento, const QString& nombreArchivo)
{
    documento_ = documento;
    nombreArchivo_ = nombreArchivo;
    pagina_ = 0;
    if (ajustarAncho_)
        AjustarAlAncho();
    else
        actualizar();
}

void VisorInforme::IrAPagina(int indice)
{
    // An empty document has no valid index, and the clamp below would get an upper bound of -1,
    // under its lower one.
    if (!documento_ || documento_->CantidadPaginas() == 0)
        return;
    indice = std::clamp(indice, 0, documento_->CantidadPaginas() - 1);
    // Staying on the same page neither scrolls nor emits; this includes Siguiente-like moves past
    // the last page, which the clamp brings back to it.
    if (indice == pagina_)
        return;
    pagina_ = indice;
    actualizar();
    area_->verticalScrollBar()->setValue(0);
    emit paginaCambiada(pagina_);
}

void VisorInforme::Ultima()
{
    if (documento_)
        IrAPagina(documento_->CantidadPaginas() - 1);
}

void VisorInforme::EstablecerZoom(double zoom)
{
    // A fixed zoom ends the fitting, so later resizes leave it alone.
    ajustarAncho_ = false;
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    actualizar();
}

void VisorInforme::AjustarAlAncho()
{
    ajustarAncho_ = true;
    if (documento_) {
        // The page's width in pixels at zoom 1. A 612-point page at 96 dpi is 816 pixels; a
        // viewport of 448 leaves 408 after the margin, giving zoom 0.5. At least 100 pixels are
        // assumed, so a narrow or not yet laid out window still gives a positive zoom.
        const double ancho = documento_->TamanoPuntos().width() * logicalDpiX() / 72.0;
        const double disponible = std::max(100.0, area_->viewport()->width() - kAnchoMargen);
        zoom_ = std::clamp(disponible / ancho, 0.1, 8.0);
    }
    actualizar();
}

void VisorInforme::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    if (ajustarAncho_)
        AjustarAlAncho();
}

void VisorInforme::actualizar()
{
    const int total = documento_ ? documento_->CantidadPaginas() : 0;
    etiqueta_->setText(total ? u"Página %1 de %2"_s.arg(pagina_ + 1).arg(total) : QString());
    // The canvas takes pixels per point: zoom 1 at 96 dpi is 1.333.
    lienzo_->Mostrar(documento_, pagina_, zoom_ * logicalDpiX() / 72.0);
}

void VisorInforme::Imprimir()
{
    if (!documento_)
        return;
    QPrinter impresora(QPrinter::HighResolution);
    // Layout and page limits are set before the dialog, so that it opens with the document's paper
    // and its full range.
    impresora.setPageLayout(documento_->Disposicion());
    impresora.setFromTo(1, documento_->CantidadPaginas());
    impresora.setDocName(nombreArchivo_.isEmpty() ? documento_->nombre : nombreArchivo_);
    if (!dialogos().ElegirImpresora(impresora, Dialogos::OpcionesImpresora::Todas, pdfPropuesto()))
        return;
    RangoPaginas rango;
    // Other choices keep the default range, which is the whole document.
    if (impresora.printRange() == QPrinter::PageRange)
        rango = {impresora.fromPage(), impresora.toPage()};
    // The engine functions are qualified because inside the class the plain name Imprimir finds
    // the member, not the function that takes a device.
    try {
        // Into a file through a temporary one, so that a failed print leaves an earlier file whole.
        if (impresora.outputFormat() == QPrinter::PdfFormat && !impresora.outputFileName().isEmpty())
            Reporte::EscribirPdf(*documento_, impresora.outputFileName(), rango);
        else
            Reporte::Imprimir(*documento_, impresora, rango);
    } catch (const ErrorSalida& e) {
        dialogos().Error(e.Mensaje(), Dialogos::TituloAplicacion());
    }
}

// Needs a document. The name given with it wins over the document's own, and the proposal lies in
// the documents folder.
QString VisorInforme::pdfPropuesto() const
{
    const QString nombre = nombreArchivo_.isEmpty() ? documento_->nombre : nombreArchivo_;
    return QDir(Rutas::RaizDocumentos()).filePath(nombre + u".pdf"_s);
}

void VisorInforme::GuardarPdf()
{
    if (!documento_)
        return;
    const QFileInfo propuesto(pdfPropuesto());
    const auto ruta = dialogos().GuardarArchivo(
        {u"Guardar como PDF"_s, propuesto.path(), propuesto.fileName(), u"Documentos PDF (*.pdf)"_s});
    // No path means the user cancelled.
    if (!ruta)
        return;
    QString destino = *ruta;
    // Adds the extension only where it lacks: "informe" becomes "informe.pdf", while "informe.PDF"
    // stays.
    if (!destino.endsWith(u".pdf"_s, Qt::CaseInsensitive))
        destino += u".pdf"_s;
    try {
        EscribirPdf(*documento_, destino);
    } catch (const ErrorSalida& e) {
        dialogos().Error(e.Mensaje(), Dialogos::TituloAplicacion());
    }
}

} // namespace Reporte
