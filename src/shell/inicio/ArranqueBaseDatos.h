#pragma once

#include <QString>

class ErrorBaseDatos;

// The database at start-up: created from the shipped schema when it does not exist; otherwise checked,
// without writing to it, to be readable and writable where it stands, to hold every table of the
// system and to carry a mark and version that the program uses before any connection may change it. The check
// of its pages (PRAGMA quick_check) runs only when the file's size or time differs from the last clean start,
// kept in the data root; a clean check or shutdown records them again. A sound database of an earlier version
// of the schema is then brought to the program's (ActualizarBaseDatos). Throws ErrorBaseDatos with the user's
// message: NoAbre for a file or folder without permission or on read-only media, Invalida for a file that is
// not ours or that this version cannot use (another program's mark, a newer version: BaseDatos::NoUsable),
// Danada for damaged pages; a full or failing disk (ErrorBaseDatos::DelDisco) is never taken for damage.
//
//     AsegurarBaseDatos();
//     ... the program runs ...
//     RecordarBaseDatosSana();
void AsegurarBaseDatos();

// Whether the start-up offers to restore a backup over the database at ruta, refused with error: a damaged
// database, or one with every table that this version cannot use (BaseDatos::NoUsable). A file that is no
// database of ours is not replaced: it may be no file at all, or another program's.
bool Restaurable(const QString& ruta, const ErrorBaseDatos& error);

// The start-up's words for a disk that is full or fails (ErrorBaseDatos::DelDisco) under the database
// at ruta: the database is not damaged and has not been changed, and no backup is to be restored.
ErrorBaseDatos MotivoDisco(const QString& ruta, const ErrorBaseDatos& error);

// Records the database file's size and time as those of a clean database.
void RecordarBaseDatosSana();

// Why the file at ruta cannot be used where it stands, from the system's access answers: empty when it
// can. errLectura, errEscritura: errno of access() on the file for reading and writing; errCarpeta: of
// access() on its folder for writing (0 when allowed).
QString MotivoAcceso(const QString& ruta, int errLectura, int errEscritura, int errCarpeta);
