#pragma once

#include "reports/engine/Pagina.h"
#include "reports/engine/Salida.h"

#include <QPainter>
#include <QString>
#include <memory>

class QPrinter;
class QPagedPaintDevice;
class QPdfWriter;
class QTemporaryFile;

// Where the forms of a print run go: the printer that the user chose once for the run, or one PDF file
// that gathers every form of the run in order. The print procedures (MDLImpresiones.h) take it from their
// caller and never ask for a printer themselves.
//
//     QPrinter impresora;
//     if (!dialogos().ElegirImpresora(impresora)) return;          // the caller's choice
//     DestinoImpresora destino(impresora);
//     qint16 pagina = MDLImpresiones::ImprimirFormulario1(destino, codigo, empresa, fecha, conexion);
//
//     DestinoPdf pdf(u"/home/u/presentacion.pdf"_s);                 // or into a file
//     ... the procedures ...
//     pdf.Terminar();                                              // the file appears only now
class DestinoImpresion
{
public:
    virtual ~DestinoImpresion() = default;

    // Puts out the range of a paginated form, pages counted from 1. Returns how many went out; a range
    // past the form's last page puts out nothing. Throws Reporte::ErrorSalida.
    virtual int Imprimir(const Reporte::Documento& documento, const Reporte::RangoPaginas& rango) = 0;

    // Ends the run: closes what the destination kept open. Throws Reporte::ErrorSalida.
    virtual void Terminar() {}
};

// Pages of several forms painted one after another on one device, as one document: the painter stays
// open from the first page of the run to Terminar.
class PintorContinuo
{
public:
    ~PintorContinuo();
    bool Activo() const { return pintor_.isActive(); }
    // Paints the pages at the 0-based indices, each form on its own paper and orientation.
    void Pintar(QPagedPaintDevice& dispositivo, const Reporte::Documento& documento,
                const QList<int>& indices);
    void Terminar();

private:
    QPainter pintor_;
};

// The printer chosen for the run: every form is one print job, so that a form printed stays printed when a
// later one fails. A printer that prints into a file (the dialog's PDF choice) gets the whole run as one
// document instead, or each form would write over the one before; what was printed is in the file even
// when the run stops early.
class DestinoImpresora : public DestinoImpresion
{
public:
    explicit DestinoImpresora(QPrinter& impresora) : impresora_(impresora) {}
    ~DestinoImpresora() override;
    int Imprimir(const Reporte::Documento& documento, const Reporte::RangoPaginas& rango) override;
    void Terminar() override;

private:
    QPrinter& impresora_;
    PintorContinuo continuo_;
};

// One PDF file for the whole run, each form's pages on their own paper and orientation. The file is
// written under a temporary name in the same folder and appears under its name at Terminar(); a run that
// fails or is abandoned leaves no file.
class DestinoPdf : public DestinoImpresion
{
public:
    explicit DestinoPdf(QString ruta);
    ~DestinoPdf() override;
    DestinoPdf(const DestinoPdf&) = delete;
    DestinoPdf& operator=(const DestinoPdf&) = delete;

    int Imprimir(const Reporte::Documento& documento, const Reporte::RangoPaginas& rango) override;
    int PaginasEscritas() const { return paginas_; }

    // Closes the file and gives it its name. Throws Reporte::ErrorSalida, also when no page went out.
    void Terminar() override;

private:
    QString ruta_;
    std::unique_ptr<QTemporaryFile> temporal_;
    std::unique_ptr<QPdfWriter> pdf_;
    PintorContinuo continuo_;
    int paginas_ = 0;
};
