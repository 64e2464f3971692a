#pragma once

#include "reports/engine/ArchivoPdf.h"
#include "reports/engine/Pagina.h"
#include "reports/engine/Salida.h"

#include <QPainter>
#include <QString>
#include <memory>

class QPrinter;
class QPagedPaintDevice;

// Where the forms of a print run go: the printer that the user chose once for the run, or one PDF file
// that gathers every form of the run in order. The print procedures (MDLImpresiones.h) take it from their
// caller and never ask for a printer themselves.
//
//     QPrinter impresora;
//     if (ElegirImpresoraCorrida(impresora) != EleccionImpresora::Elegida) return;  // after its message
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

// What came of the printer dialog of a print run.
enum class EleccionImpresora
{
    Elegida,
    Cancelada,
    SinImpresora // accepted with neither a printer nor a file, as on a machine without printers
};

// The printer dialog of a print run: the printers and a PDF file beside them, without selection or page
// range (the run chooses its pages). archivoPdf: the file proposed for the PDF, where the run's
// presentation file has one (Rutas::PdfPresentacion). The caller tells the user when it is not Elegida;
// nothing is painted.
EleccionImpresora ElegirImpresoraCorrida(QPrinter& impresora, const QString& archivoPdf = {});

// What the user is told of a choice that ends the run ("Impresión cancelada por el usuario.", "No hay
// ninguna impresora predeterminada. Impresión cancelada."); empty for Elegida.
QString AvisoEleccion(EleccionImpresora eleccion);

// Whether the printer prints into a file (the dialog's PDF choice) rather than on a device.
bool ImprimeEnArchivo(const QPrinter& impresora);

class DestinoPdf;

// The printer chosen for the run: every form is one print job, so that a form printed stays printed when a
// later one fails. A printer that prints into a file (the dialog's PDF choice) gets the whole run as one
// PDF (DestinoPdf): written aside and given its name at Terminar(), so that a run that fails or is killed
// leaves the earlier file of that name as it was. Throws Reporte::ErrorSalida on a printer with neither a
// device nor a file.
class DestinoImpresora : public DestinoImpresion
{
public:
    explicit DestinoImpresora(QPrinter& impresora);
    ~DestinoImpresora() override;
    DestinoImpresora(const DestinoImpresora&) = delete;
    DestinoImpresora& operator=(const DestinoImpresora&) = delete;

    int Imprimir(const Reporte::Documento& documento, const Reporte::RangoPaginas& rango) override;
    // A run into a file that put out no page leaves no file.
    void Terminar() override;

private:
    QPrinter& impresora_;
    std::unique_ptr<DestinoPdf> archivo_;
};

// One PDF file for the whole run, each form's pages on their own paper and orientation. The file is
// written aside (Reporte::ArchivoPdf) and appears under its name at Terminar(); a run that fails or is
// abandoned leaves no file, and a failure names the file and its cause.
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
    std::unique_ptr<Reporte::ArchivoPdf> archivo_; // from the first page on
    PintorContinuo continuo_;
    int paginas_ = 0;
};
