#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

// Where a presentation file goes besides the presentations folder: the diskette in A: or B: (the first
// removable medium ready, A: first) or, when the user agrees, the hard disk alone; and what the file
// does there: the probe of the medium before the file is written, the copy once it is complete, and the
// older files of the company that the new one replaces in the presentations folder.
//
//     const auto destino = ElegirDestinoArchivo(nombre);   // asks and tells; nothing: stop
//     SondaUnidad sonda(*destino, nombre);                  // throws Unidades::Error
//     ... write the file in the presentations folder ...
//     BorrarArchivosAnteriores(carpeta, cuit, {u"AO"_s, u"AE"_s}, nombre);
//     unidades().Copiar(carpeta + u'/' + nombre, *destino); sonda.Copiado();
//
// Messages go through Dialogos; the drives through Unidades.
namespace DestinoArchivo {

// 'A' or 'B' for a diskette, 'C' for the hard disk (the presentations folder alone).
inline constexpr QChar kDiscoRigido = u'C';

// Shows where to put the diskette, looks for a ready medium in A:, then B:; without one asks whether the
// file goes to the hard disk and, on OK, names the file and the folder. Nothing when a drive is full
// (after its message) or the user cancels.
std::optional<QChar> ElegirDestinoArchivo(const QString& nombreArchivo);

// Deletes from the folder every presentation file of the CUIT of one of the kinds (ReglasCamino::
// EsArchivoDeTipo) except the one named `conservar`. Returns the names it could not delete.
QStringList BorrarArchivosAnteriores(const QString& carpeta, const QString& cuit, const QStringList& tipos,
                                     const QString& conservar);

} // namespace DestinoArchivo

// The probe of the diskette before the file is written: the file is opened at the drive's root, and
// created when missing, so that a medium that cannot take it fails now; a file of that name with
// content is deleted. The empty file waits for the copy; when the presentation stops before it (the
// probe is destroyed without Copiado), the empty file that the probe made is removed.
class SondaUnidad
{
public:
    // Does nothing for the hard disk. Throws Unidades::Error (a write-protected or damaged medium is
    // Unidades::Falla::Otra).
    SondaUnidad(QChar destino, const QString& nombreArchivo);
    ~SondaUnidad();
    SondaUnidad(const SondaUnidad&) = delete;
    SondaUnidad& operator=(const SondaUnidad&) = delete;

    void Copiado() { creado_.clear(); }

private:
    QString creado_; // the empty file made by the probe, until the copy replaces it
};
