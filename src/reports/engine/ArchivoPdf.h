#pragma once

#include <QPdfWriter>
#include <QString>
#include <memory>

class QTemporaryFile;

namespace Reporte {

// One PDF file written aside (common/base/ArchivoAparte.h): the pages go to a hidden temporary in the
// file's folder, which Guardar() flushes to the disk and renames to the file's name; an ArchivoPdf dropped
// before that leaves nothing, and an older file of the name stays as it was. Every failure is an ErrorSalida
// that names the file and its cause.
//
//     ArchivoPdf archivo(ruta, titulo);          // the folder cannot be written: ErrorSalida
//     try {
//         Imprimir(documento, archivo.Escritor());
//     } catch (const ErrorSalida&) {
//         archivo.ComprobarEscritura();          // a full disk is told as such
//         throw;
//     }
//     archivo.Guardar();
class ArchivoPdf
{
public:
    ArchivoPdf(QString ruta, const QString& titulo);
    ~ArchivoPdf();
    ArchivoPdf(const ArchivoPdf&) = delete;
    ArchivoPdf& operator=(const ArchivoPdf&) = delete;

    QPdfWriter& Escritor() { return *pdf_; }
    // Throws ErrorSalida when a write to the file has failed (the disk is full or was taken out).
    void ComprobarEscritura() const;
    // Once the painter has ended: closes the file and gives it its name. Throws ErrorSalida.
    void Guardar();

private:
    QString ruta_;
    std::unique_ptr<QTemporaryFile> temporal_;
    std::unique_ptr<QPdfWriter> pdf_;
};

} // namespace Reporte
