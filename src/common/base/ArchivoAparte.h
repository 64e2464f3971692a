#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// A file written whole aside and then given its name: the bytes go to a hidden temporary in the file's
// own folder (".<name>.XXXXXX"), which is flushed to the medium and renamed over the file once
// complete, so that the name never holds half a file, not even after the machine stops. A write killed
// before its rename leaves its temporary behind; the next write of the same file removes it when it was
// cut short, and so may a clean-up that knows the names of the files (BorrarTemporales). One marked
// complete (kMarcaCompleto) may be all there is of a file kept: it stays until a new file takes the name
// (BorrarRestos). What the user is told of a failed write names the file and its likely cause, in the
// words of the presentation file's messages.
//
//     QTemporaryFile temporal(ArchivoAparte::PrepararTemporal(ruta));
//     if (!temporal.open())
//         throw Error(ArchivoAparte::NoSePuedeCrear(ruta));
//     ... write, close; on a failed write: throw Error(ArchivoAparte::NoSePudoGuardar(ruta));
//     if (!ArchivoAparte::DarNombre(temporal.fileName(), ruta))
//         throw Error(ArchivoAparte::NoSePudoGuardar(ruta));
namespace ArchivoAparte {

// Removes the leftovers of earlier writes of the file at ruta: the hidden files ".<name>." followed by
// six letters or digits, marked complete or not (kMarcaCompleto), in its folder. The file itself and every
// other file stay. Returns how many went.
int BorrarRestos(const QString& ruta);
// BorrarRestos for the leftovers never marked complete alone: writes cut short.
int BorrarCortados(const QString& ruta);
// BorrarCortados, then the template of the new temporary: "<folder>/.<name>.XXXXXX".
QString PrepararTemporal(const QString& ruta);
// Removes from carpeta the temporaries of every file whose name matches patronNombre (a regular
// expression without anchors). Returns how many went.
int BorrarTemporales(const QString& carpeta, const QString& patronNombre);

// Whether a complete file may take the name ruta: nothing is there, or a regular file that the rename
// replaces. Otherwise the refusal, naming the file and what holds its name.
std::optional<QString> NombreOcupado(const QString& ruta);
// A complete temporary that could not take its name is kept: its leading dot and its mark of complete go
// ("<name>.XXXXXX"), so that no clean-up takes it for a leftover. Returns where it is (temporal, when even
// that failed).
QString Conservar(const QString& temporal);

// What a temporary written whole and flushed carries at the end of its name (".<name>.XXXXXX.completo"):
// only a temporary so marked is ever taken for a complete file after a stop; one without it may have been
// cut short.
inline constexpr QStringView kMarcaCompleto = u".completo";
// Flushes the temporary to its medium, marks it complete by a rename in its folder and flushes the
// folder (as DarNombre does). Returns the marked path; empty, with errno set and temporal as it was, when
// the bytes could not be flushed or the rename failed.
QString MarcarCompleto(const QString& temporal);

// Flushes what was written to the file or folder at ruta to its medium. False, with errno set, when it
// cannot be opened or the medium failed.
bool Sincronizar(const QString& ruta);
// Gives the complete file temporal the name ruta: its bytes are flushed to the medium first, then one
// rename replaces a file of that name at once, and the folder is flushed so that the rename reaches the
// medium too (a folder that cannot be flushed is left to the system: the file is in place). False, with
// errno set and temporal as it was, when the bytes could not be flushed or the rename failed.
bool DarNombre(const QString& temporal, const QString& ruta);

// The file cannot be made: the folder is missing or cannot be written.
QString NoSePuedeCrear(const QString& ruta);
// The file could not be written whole: the disk is full or was taken out.
QString NoSePudoGuardar(const QString& ruta);

} // namespace ArchivoAparte
