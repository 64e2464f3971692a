/*
 * Builds a small SQLite file for tests: it makes the folder, opens a named connection of its own,
 * runs a fixed list of statements in order and drops the connection again, reporting the outcome
 * as one flag.
 */
#include "BaseEquipos.h"

#include "common/Rutas.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace BaseEquipos {

bool Crear()
{
    QDir().mkpath(Rutas::CarpetaBaseDatos());
    bool ok = true;
    {
        // db and q live in this inner block because both must be gone before removeDatabase()
        // below; Qt warns of a connection still in use otherwise.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("base-equipos"));
        db.setDatabaseName(Rutas::RutaBaseDatos());
        ok = db.open();
        QSqlQuery q(db);
        const char* sentencias[] = {
            "CREATE TABLE ESPECIALIDAD (ID INTEGER PRIMARY KEY, NOMBRE TEXT, SIGLAS TEXT, VIGENTE TEXT)",
            "CREATE TABLE TIPOEQUIPO (ID INTEGER PRIMARY KEY, DESIGNACION TEXT)",
            "CREATE TABLE EQUIPOESPEC (ESPECIALIDAD INTEGER, EQUIPO INTEGER)",
            "INSERT INTO ESPECIALIDAD VALUES (1, 'ARQUITECTURA', 'ARQ', 'S'), (2, 'VIALIDAD', 'VIA', 'S'), "
            "(3, 'HIDRÁULICA', NULL, 'S'), (4, 'FERROVIARIA', 'FER', 'N')",
            "INSERT INTO TIPOEQUIPO VALUES (1, 'HORMIGONERA'), (2, 'MOTONIVELADORA'), (3, "
            "'RETROEXCAVADORA'), "
            "(4, 'COMPACTADOR PATA DE CABRA'), (5, 'BOMBA DE DESAGOTE')",
            "INSERT INTO EQUIPOESPEC VALUES (1, 1), (2, 2), (2, 3), (2, 4), (3, 5), (3, 3), (4, 2)",
        };
        // The first statement to fail stops the rest, since && skips exec() once ok is false; a
        // table that already exists is such a failure.
        for (const char* s : sentencias)
            ok = ok && q.exec(QString::fromUtf8(s));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("base-equipos"));
    return ok;
}

} // namespace BaseEquipos
