/*
 * Registers a one-argument SQL function on the SQLite handle behind a Qt connection, and reports
 * false when there is no handle or SQLite refuses.
 */
#include "common/base/ManejadorSqlite.h"

#include <sqlite3.h>

bool RegistrarFuncionSql(const QSqlDatabase& db, const FuncionSql& f)
{
    sqlite3* sqlite = ManejadorSqlite(db);
    if (!sqlite)
        return false;
    const QByteArray nombre = f.nombre.toUtf8();
    const int texto = f.utf16 ? SQLITE_UTF16 : SQLITE_UTF8;
    // Deterministic lets SQLite reuse a result for equal arguments, so callbacks must depend on
    // their argument alone.
    return sqlite3_create_function_v2(sqlite, nombre.constData(), 1,
                                      texto | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, f.funcion,
                                      f.paso, f.final, nullptr) == SQLITE_OK;
}
