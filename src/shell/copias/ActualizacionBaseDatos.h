#pragma once

#include <QDateTime>
#include <QString>

// A database of ours made by an earlier build of the program, brought to the program's schema
// (VersionesEsquema): the earliest builds' files without the program's mark as well.
//
//     AsegurarBaseDatos();           // at start-up: ActualizarBaseDatos(Rutas::RutaBaseDatos())
//     CopiaSeguridad::Restaurar(p);  // a backup's snapshot: ActualizarCopia(temporal, elegida)

// At start-up, once the database is known to be whole. First a copy of it is kept in the backups folder;
// then every step runs in one transaction, committed whole or not at all. One copy is kept for each version
// of the database: the copy that an earlier start left of the very same database (one killed before its
// commit, or one whose update failed) stays, and none is added; a copy of another database that was in its
// place is left alone and never named for this one. One of the
// program's version, a newer one, or a file that is not ours is not touched: no copy, no write. True when
// it updated the database. Throws ErrorBaseDatos with the user's message; on failure the database is as it
// was (a busy database or a full or failing disk keeps the error's own kind, for the start-up's words).
bool ActualizarBaseDatos(const QString& ruta);

// The snapshot of a backup at ruta, which no other connection uses, brought to the program's schema in one
// transaction before it is put in place of the database; the chosen file (elegida, named in the message)
// stays as it was, and is the copy of the earlier version. Throws ErrorBaseDatos with the user's message.
void ActualizarCopia(const QString& ruta, const QString& elegida);

// The name of the copy kept before the update of a database of version: "Registro_2026_12_15_154500_
// version1.db".
QString NombreCopiaAnterior(const QDateTime& momento, int version);
