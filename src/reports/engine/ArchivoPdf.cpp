/*
 * Writes a PDF to a temporary file that its painter fills through Escritor(); Guardar() then ends
 * the writer, checks the file and gives it its final name.
 */
#include "reports/engine/ArchivoPdf.h"

#include "common/base/ArchivoAparte.h"
#include "reports/engine/Salida.h"

#include <QPdfWriter>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace Reporte {

ArchivoPdf::ArchivoPdf(QString ruta, const QString& titulo)
    : ruta_(std::move(ruta)),
      temporal_(std::make_unique<QTemporaryFile>(ArchivoAparte::PrepararTemporal(ruta_)))
{
    if (!temporal_->open())
        throw ErrorSalida(ArchivoAparte::NoSePuedeCrear(ruta_));
    pdf_ = std::make_unique<QPdfWriter>(temporal_.get());
    pdf_->setResolution(1200);
    pdf_->setCreator(u"VORANE"_s);
    pdf_->setTitle(titulo);
}

// Members die in reverse order, so the writer goes before the file it writes to.
ArchivoPdf::~ArchivoPdf() = default;

void ArchivoPdf::ComprobarEscritura() const
{
    if (temporal_->error() != QFileDevice::NoError)
        throw ErrorSalida(ArchivoAparte::NoSePudoGuardar(ruta_));
}

void ArchivoPdf::Guardar()
{
    // Destroying the writer ends the PDF, so its last bytes reach the temporary before the flush
    // and the size check.
    pdf_.reset();
    if (!temporal_->flush() || temporal_->size() == 0)
        throw ErrorSalida(ArchivoAparte::NoSePudoGuardar(ruta_));
    ComprobarEscritura();
    temporal_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther);
    temporal_->close();
    if (!ArchivoAparte::DarNombre(temporal_->fileName(), ruta_))
        throw ErrorSalida(ArchivoAparte::NoSePudoGuardar(ruta_));
    // Set only after the rename: on an earlier throw the temporary still removes itself.
    temporal_->setAutoRemove(false);
}

} // namespace Reporte
