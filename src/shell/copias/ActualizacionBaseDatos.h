#pragma once

#include <QDateTime>
#include <QString>

// At start-up, once the database is known to be whole: a database of ours made by an earlier build of the
// program is brought to the program's schema (VersionesEsquema). First a copy of it is kept in the
// backups folder; then every step runs in one transaction, committed whole or not at all. One of the
// program's version, a newer one, or one without the program's mark is not touched: no copy, no write.
// True when it updated the database. Throws ErrorBaseDatos with the user's message; on failure the database
// is as it was (a busy database or a full or failing disk keeps the error's own kind, for the start-up's
// words).
//
//     AsegurarBaseDatos();  // calls it
bool ActualizarBaseDatos(const QString& ruta);

// The name of the copy kept before the update of a database of version: "Registro_2026_12_15_154500_
// version1.db".
QString NombreCopiaAnterior(const QDateTime& momento, int version);
