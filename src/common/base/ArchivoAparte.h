#pragma once

#include <QString>

// A file written whole aside and then given its name: the bytes go to a hidden temporary in the file's
// own folder (".<name>.XXXXXX"), which is renamed over the file once complete, so that the name never
// holds half a file. A write killed before its rename leaves its temporary behind; the next write of
// the same file removes it. What the user is told of a failed write names the file and its likely
// cause, in the words of the presentation file's messages.
//
//     QTemporaryFile temporal(ArchivoAparte::PrepararTemporal(ruta));
//     if (!temporal.open())
//         throw Error(ArchivoAparte::NoSePuedeCrear(ruta));
//     ... write; on a failed write: throw Error(ArchivoAparte::NoSePudoGuardar(ruta));
namespace ArchivoAparte {

// Removes the leftovers of earlier writes of the file at ruta: the hidden files ".<name>." followed by
// six letters or digits, in its folder. The file itself and every other file stay. Returns how many went.
int BorrarRestos(const QString& ruta);
// BorrarRestos, then the template of the new temporary: "<folder>/.<name>.XXXXXX".
QString PrepararTemporal(const QString& ruta);

// The file cannot be made: the folder is missing or cannot be written.
QString NoSePuedeCrear(const QString& ruta);
// The file could not be written whole: the disk is full or was taken out.
QString NoSePudoGuardar(const QString& ruta);

} // namespace ArchivoAparte
