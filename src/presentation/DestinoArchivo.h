#pragma once

#include "common/base/Dialogos.h"
#include "common/base/Unidades.h"
#include "presentation/ContenedorPresentacion.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Where a presentation file goes: the diskette in A: or B: (the first removable medium ready, A: first)
// or, when the user agrees, the presentations folder on the hard disk; how a complete file reaches the
// diskette; and how a failed copy is told. Every road that hands in a file goes through here, each with
// its own wording where the roads differ (Opciones):
//
//     const auto destino = DestinoArchivo::Elegir(nombre, {.saltoPregunta = u'\r'});  // nothing: stop
//     if (destino->EsDiscoRigido())
//         escribir(QDir(destino->carpeta).filePath(nombre));
//     else
//         DestinoArchivo::EscribirEnUnidad(destino->unidad, nombre, escribir, textoSinTemporal);
//     ... catch (const Unidades::Error& e) { DestinoArchivo::InformarFallaCopia(e, icono); }
//
// The roads that store a presentation hand in its file through EntregaArchivo, which probes the diskette
// (ProbarUnidad), writes and copies the file before the presentation is stored and names it after. The
// registration road keeps the file in the presentations folder as well and replaces the company's older
// files once the file has its name (BorrarArchivosAnteriores).
//
// Messages go through Dialogos; the drives through Unidades.
namespace DestinoArchivo {

// A final name held by a folder or by anything else that is not a file: the message names the file and
// what holds its name (ArchivoAparte::NombreOcupado), and is told alone, as every road tells it.
class NombreOcupado : public ErrorContenedor
{
public:
    using ErrorContenedor::ErrorContenedor;
};

// Throws NombreOcupado when a complete file cannot take the name ruta.
void ComprobarNombre(const QString& ruta);

// 'A' or 'B' for a diskette, 'C' for the hard disk (the presentations folder alone).
inline constexpr QChar kDiscoRigido = u'C';

// Where the user chose to put the file.
struct Destino
{
    QChar unidad;    // 'A' or 'B'; null for the hard disk
    QString carpeta; // the drive's root, or the presentations folder for the hard disk

    bool EsDiscoRigido() const { return unidad.isNull(); }
};

// What tells one road's choice from another's.
struct Opciones
{
    // Joins "Aún no ha ingresado el diskette en la unidad A:. " to "¿Guarda el archivo en el disco
    // rígido?": a line feed, or a carriage return for the works-in-execution statement and the
    // certificate to bid.
    QChar saltoPregunta = u'\n';
    // Whether the presentations folder is made when the hard disk is chosen; ErrorContenedor ("No se
    // pudo crear la carpeta …") when it cannot be.
    bool crearCarpeta = false;
};

// Shows where to put the diskette, looks for a ready medium in A:, then B:; without one asks whether the
// file goes to the hard disk and, on OK, names the file and the folder. Nothing when a drive is full
// (after its message) or the user cancels.
std::optional<Destino> Elegir(const QString& nombreArchivo, const Opciones& opciones);

// The diskette is probed (ProbarUnidad); the file is written whole aside, in a temporary folder, by
// `escribir` (false: refused or failed, the user told), and then copied to the root of the drive, where
// Unidades::Copiar writes it under a temporary name and renames it: the drive never holds part of a file
// under its name. Returns what `escribir` returned. Throws NombreOcupado when the drive's name is held by a
// folder, ErrorContenedor(sinTemporal) when no temporary folder can be made, Unidades::Error when the copy
// fails, and what `escribir` throws.
bool EscribirEnUnidad(QChar unidad, const QString& nombreArchivo,
                      const std::function<bool(const QString& ruta)>& escribir, const QString& sinTemporal);

// Tells the user about a failed copy to the diskette: a medium that refuses the file is damaged (with
// the icon the road uses for it), the named failures have their messages (Unidades::InformarFalla).
void InformarFallaCopia(const Unidades::Error& error, Dialogos::Icono iconoDanado);

// The damaged-diskette message, followed on a line of its own by the detail of the failure (a sentence
// in Spanish: Unidades::DescripcionFalla, or the writer's message).
void AvisarDisketteDanado(const QString& detalle, Dialogos::Icono icono);

// Elegir for the registration road: the drive's letter, or kDiscoRigido.
std::optional<QChar> ElegirDestinoArchivo(const QString& nombreArchivo);

// Deletes from the folder every presentation file of the CUIT of one of the kinds (ReglasCamino::
// EsArchivoDeTipo) except the one named `conservar`. Returns the names it could not delete.
QStringList BorrarArchivosAnteriores(const QString& carpeta, const QString& cuit, const QStringList& tipos,
                                     const QString& conservar);

// The probe of the diskette before the file is written: a file is created at the drive's root under a
// temporary name and removed, so that a medium that cannot take a file fails now. The drive's earlier
// file of the presentation's name is left as it is: only the copy of the complete new file replaces it.
// Returns the drive's root; does nothing for the hard disk (empty). Throws Unidades::Error (a
// write-protected or damaged medium is Unidades::Falla::Otra, told as a damaged diskette with its cause).
QString ProbarUnidad(QChar destino, const QString& nombreArchivo);

} // namespace DestinoArchivo
