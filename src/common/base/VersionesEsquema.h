#pragma once

#include <QList>
#include <QString>

class Conexion;

// The steps that bring a database made by an earlier build of the program to the schema of this one
// (BaseDatos::kVersionEsquema, kept in PRAGMA user_version). Each step brings the database to the state of
// its version: it changes what differs and leaves what already matches, so a database that some build
// left half-way between two versions (a column already of its new type under the old version number) is
// brought along too. All of them run on the connection's write transaction, which the caller commits whole
// or discards. The caller keeps a copy of the file first (see shell/copias/ActualizacionBaseDatos).
//
//     conexion.IniciarEscritura();
//     VersionesEsquema::Actualizar(conexion);
//     conexion.Confirmar();
namespace VersionesEsquema {

// The version of the database's schema: PRAGMA user_version for one that carries the program's mark (PRAGMA
// application_id); 1 for one of the first builds (BaseDatos::Identidad::DeLosPrimeros); 0 for any other file,
// which is never changed here.
int Version(Conexion& conexion);

// True for a database of ours older than the program's schema; one of the program's own version or a
// newer one is left as it is.
bool PorActualizar(int version);

// Runs every step from the database's version to the program's, the version of each step included, and
// marks the database as the program's. Throws ErrorBaseDatos whose message gives the cause in Spanish (the
// driver's text stays in its detail); the transaction is then the caller's to discard.
void Actualizar(Conexion& conexion);

// One column's declared type, as it was and as it becomes.
struct CambioTipo
{
    QString columna;
    QString antes;
    QString despues;
};

// Changes the declared type of columns of tabla from antes to despues; a column already of type despues is
// left as it is, and a table whose columns all are is not touched. SQLite cannot alter a column, so the
// table is built again from its own CREATE statement with only those types changed: the columns keep their
// order, the rows their values and rowids, the keys, indexes, triggers and views are made again as they
// were.
void CambiarTipos(Conexion& conexion, const QString& tabla, const QList<CambioTipo>& cambios);

} // namespace VersionesEsquema
