#pragma once

#include <QString>

// The database as a whole file: snapshots for backups and the replacement of the database file. Whether
// a file is a database of ours is BaseDatos::Verificar's to say.
namespace ArchivoBaseDatos {

// Writes a consistent snapshot of the database at origen (what is committed, its WAL included) to
// destino, replacing a file of that name. The snapshot is made with VACUUM INTO under a temporary name
// in destino's folder and renamed when complete. Throws ErrorBaseDatos.
void CopiarInstantanea(const QString& origen, const QString& destino);

// Puts a snapshot of origen in place of the database file destino in a single rename, after its
// journal files are gone, so a reopened connection never mixes the old WAL with the new file. No
// connection may be open on destino. Throws ErrorBaseDatos; on failure destino is as it was.
void Reemplazar(const QString& origen, const QString& destino);

} // namespace ArchivoBaseDatos
