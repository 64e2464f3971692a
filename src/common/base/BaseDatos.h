#pragma once

#include <QString>
#include <QStringList>

class ErrorBaseDatos;
class QSqlDatabase;

// The registry database as a file: its creation from the shipped schema and rows, and the check that a
// file is a whole database of ours. An existing database is never altered here.
namespace BaseDatos {

// The schema's version, kept in the database's PRAGMA user_version by Crear, beside the program's mark
// in PRAGMA application_id ("VORN"). Raise it with every change of db/schema.sql: start-up trusts a
// database that carries both without reading its table list. A database of an earlier version is brought
// to this one at start-up by the steps of VersionesEsquema: add one there with every raise.
//   1: the first schema.
//   2: TIPOEQUIPOEMP.MODELO and EQUIPOEMP.CANTIDAD NUMERIC (were INTEGER): the numbers as typed.
//   3: PRESENTACIONHECHA, the last registration or update made, apart from what the windows save.
inline constexpr int kVersionEsquema = 3;
inline constexpr int kIdAplicacion = 0x564F524E;

// At start-up: creates Rutas::RutaBaseDatos() (and its folders) when it does not exist; otherwise
// checks that it is a whole database of ours. Throws ErrorBaseDatos with a message for the user.
void PrepararBaseDatos();

// Creates a new database at ruta: a copy of the one made at build time by CrearDesdeEsquema and built
// into the program (:/db/nueva.db), or, where the program has none, CrearDesdeEsquema's. The file is
// built under a temporary name in the same folder and appears under ruta only when complete; an
// existing file is never overwritten. Throws ErrorBaseDatos.
void Crear(const QString& ruta);
// The same, the database made from db/schema.sql and db/lookup/*.sql in one transaction.
void CrearDesdeEsquema(const QString& ruta);

// Checks, without writing to it, that ruta is a database of ours: every table and view of the schema
// present and PRAGMA integrity_check "ok". Throws ErrorBaseDatos when it is not: Tipo::Invalida for a
// file that is not ours or no regular file at all (a folder, a device, a pipe), Tipo::Danada for one of
// ours with damaged pages; a full or failing disk is passed on as it is (ErrorBaseDatos::DelDisco), never
// called damage.
void Verificar(const QString& ruta);

// Compares the database at ruta, without writing to it, with the program's schema: the program's mark
// (PRAGMA application_id; a file of the first builds is taken as one of version 1), the schema's version
// (PRAGMA user_version; an earlier one that the program brings to its own is no difference), every column
// of every table and view of db/schema.sql, and no trigger the schema does not define. Returns what differs,
// in the user's words and joined by "; ", or an empty text. Throws ErrorBaseDatos when the file cannot be
// read.
QString DiferenciasEsquema(const QString& ruta);

// The error that says the database at ruta is damaged (Tipo::Danada).
ErrorBaseDatos Danada(const QString& ruta, const QString& detalle);

// What a database says of itself: the program's mark, the schema's version and the tables and views of the
// schema it lacks.
struct Identidad
{
    int marca = 0;      // PRAGMA application_id
    int version = 0;    // PRAGMA user_version
    QStringList faltan; // in schema order; not those added by a version later than its own

    // A file of the first builds: every table, no mark, and the version 0 or 1 (they marked nothing, or
    // only the version). A file with no mark and a later version is not one of theirs.
    bool DeLosPrimeros() const;

    // The version of the program's schema it holds: its own for one with the program's mark; 1 for a file
    // of the first builds; 0 for any other file.
    int VersionEsquema() const;
};

// Reads it on an open connection. Throws ErrorBaseDatos when the database cannot be read.
Identidad LeerIdentidad(QSqlDatabase& db);

// The same for the file at ruta, without writing to it. Throws ErrorBaseDatos: Tipo::Invalida for a file
// that SQLite cannot read; a busy database and a full or failing disk keep their own kind.
Identidad Identificar(const QString& ruta);

// What keeps the program from using a database of that identity that has every table: another program's
// mark, or a version that is neither the program's nor one that it brings to its own (a newer one). In the
// user's words, joined by "; ", or empty.
QString DiferenciasIdentidad(const Identidad& identidad);

// The error that says the database at ruta has every table of the program but is not one that this version
// can use (diferencias: DiferenciasIdentidad's words); Tipo::Invalida.
ErrorBaseDatos NoUsable(const QString& ruta, const QString& diferencias);

// The same check as a yes/no answer; motivo receives the user's message when the answer is no.
bool EsBaseDeDatosPropia(const QString& ruta, QString* motivo = nullptr);

// Names of the tables and views that the schema defines, in schema order.
QStringList TablasEsperadas();

// The shipped SQL texts: the schema and the lookup files (sorted by name).
QString TextoEsquema();
QStringList ArchivosDatosIniciales();
QString TextoArchivo(const QString& recurso);

// Splits an SQL script into its statements (without the final ";"), leaving out comments and blanks.
// Quotes ('...' and "...") are honoured; triggers are not supported.
QStringList DividirSentencias(const QString& script);

} // namespace BaseDatos
