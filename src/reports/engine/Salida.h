#pragma once

#include "reports/engine/Pagina.h"

#include <QList>
#include <QString>
#include <stdexcept>

class QPagedPaintDevice;

namespace Reporte {

// The pages of a form to put out, counted from 1 as a print-out counts them: from desde to hasta
// (0: to the last). A range past the last page puts out nothing; a stop page past it ends at the last.
struct RangoPaginas
{
    int desde = 1;
    int hasta = 0;

    // The 0-based indices of the pages to put out: the one place where a range meets the pages.
    QList<int> Indices(int total) const;
};

// A failure of the printer or of the file, in Spanish for the user.
class ErrorSalida : public std::runtime_error
{
public:
    explicit ErrorSalida(const QString& mensaje);
    const QString& Mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// Paints the range on a printer or PDF writer, one device page each, on the document's paper and
// orientation with the paper's corner as origin. Returns how many pages went out; with none, the device
// is not touched.
int Imprimir(const Documento& documento, QPagedPaintDevice& dispositivo, const RangoPaginas& rango = {});

// Writes the range to a PDF file (ArchivoPdf): a temporary name in the same folder, renamed when
// complete, so a failure leaves no file under the final name. Throws ErrorSalida.
void EscribirPdf(const Documento& documento, const QString& ruta, const RangoPaginas& rango = {});

} // namespace Reporte
