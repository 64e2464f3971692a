#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

// SQLite's own handle behind a Qt connection, for what the driver does not offer (a collation, the
// autocommit state, statements bound straight into SQLite); nullptr for any other driver or a closed one.
inline sqlite3* ManejadorSqlite(const QSqlDatabase& db)
{
    const QVariant manejador = db.driver() ? db.driver()->handle() : QVariant();
    if (qstrcmp(manejador.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(manejador.data());
}

// A deterministic SQL function of one argument on the connection: a scalar one (funcion) or an aggregate
// (paso for each row, final for the result). Its text arrives in UTF-16 when told, else in UTF-8.
struct FuncionSql
{
    QString nombre;
    void (*funcion)(sqlite3_context*, int, sqlite3_value**) = nullptr;
    void (*paso)(sqlite3_context*, int, sqlite3_value**) = nullptr;
    void (*final)(sqlite3_context*) = nullptr;
    bool utf16 = false;
};
bool RegistrarFuncionSql(const QSqlDatabase& db, const FuncionSql& f);
