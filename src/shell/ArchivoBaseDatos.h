#pragma once

#include <QString>
#include <QStringList>

// The database as a whole file: snapshots for backups, the check of a file offered for restore, and
// the replacement of the database file.
namespace ArchivoBaseDatos {

// Why a file cannot be restored.
enum class Rechazo
{
    Ninguno,
    NoEsBaseDatos, // not an SQLite database at all
    Danada,        // an SQLite database that fails its integrity check
    Ajena          // a sound database without the system's tables
};

// The tables whose presence tells a database of this system.
QStringList TablasPropias();

// Reads the file, never changes it: it must open as SQLite, answer "ok" to PRAGMA integrity_check and
// hold the system's tables.
Rechazo Verificar(const QString& ruta);

// Writes a consistent snapshot of the database at origen (what is committed, its WAL included) to
// destino, replacing a file of that name. The snapshot is made with VACUUM INTO under a temporary name
// in destino's folder and renamed when complete. Throws ErrorBaseDatos.
void CopiarInstantanea(const QString& origen, const QString& destino);

// Puts a snapshot of origen in place of the database file destino in a single rename, after its
// journal files are gone, so a reopened connection never mixes the old WAL with the new file. No
// connection may be open on destino. Throws ErrorBaseDatos; on failure destino is as it was.
void Reemplazar(const QString& origen, const QString& destino);

} // namespace ArchivoBaseDatos
