#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

struct sqlite3;

// SQLite's own handle behind a Qt connection, for what the driver does not offer (a collation, the
// autocommit state, statements bound straight into SQLite); nullptr for any other driver or a closed one.
inline sqlite3* ManejadorSqlite(const QSqlDatabase& db)
{
    const QVariant manejador = db.driver() ? db.driver()->handle() : QVariant();
    if (qstrcmp(manejador.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(manejador.data());
}
