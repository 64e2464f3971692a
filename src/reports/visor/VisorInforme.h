#pragma once

#include "reports/engine/Pagina.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QScrollArea;

namespace Reporte {

class LienzoPagina;

// The viewer of a paginated form: one page at a time, zoom, first/previous/next/last, print (printer
// dialog, with its page range) and save as PDF. Pages are painted into a cache only when shown. Printer,
// file and message dialogs go through Dialogos.
class VisorInforme : public QWidget
{
    Q_OBJECT

public:
    explicit VisorInforme(QWidget* padre = nullptr);
    ~VisorInforme() override;

    // The form to show (not owned; it must outlive its showing). nullptr shows nothing.
    void EstablecerDocumento(const Documento* documento, const QString& nombreArchivo = {});
    const Documento* documento() const { return documento_; }

    int PaginaActual() const { return pagina_; } // 0-based
    void IrAPagina(int indice);
    void Primera() { IrAPagina(0); }
    void Anterior() { IrAPagina(pagina_ - 1); }
    void Siguiente() { IrAPagina(pagina_ + 1); }
    void Ultima();

    // 1.0 is the paper's real size on the screen.
    double Zoom() const { return zoom_; }
    void EstablecerZoom(double zoom);
    void AjustarAlAncho();

    void Imprimir();
    void GuardarPdf();

signals:
    void paginaCambiada(int indice);

private:
    void actualizar();
    // The file that printing to a PDF and "Guardar como PDF" propose: the form's name in the documents
    // folder.
    QString pdfPropuesto() const;

    const Documento* documento_ = nullptr;
    QString nombreArchivo_;
    int pagina_ = 0;
    double zoom_ = 1.0;
    bool ajustarAncho_ = true;
    QLabel* etiqueta_ = nullptr;
    QComboBox* zooms_ = nullptr;
    QScrollArea* area_ = nullptr;
    LienzoPagina* lienzo_ = nullptr;

protected:
    void resizeEvent(QResizeEvent* evento) override;
};

} // namespace Reporte
