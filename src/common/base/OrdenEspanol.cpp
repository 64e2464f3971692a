#include "common/base/OrdenEspanol.h"

#include "common/base/ManejadorSqlite.h"

#include <QCollator>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <sqlite3.h>

namespace {

const QCollator& collator()
{
    static const QCollator c = [] {
        QCollator r(QLocale(QLocale::Spanish, QLocale::Argentina));
        r.setCaseSensitivity(Qt::CaseInsensitive);
        r.setNumericMode(true);
        return r;
    }();
    return c;
}

int comparar(void*, int largoA, const void* a, int largoB, const void* b)
{
    return CompararEspanol(QString::fromUtf8(static_cast<const char*>(a), largoA),
                           QString::fromUtf8(static_cast<const char*>(b), largoB));
}

} // namespace

int CompararEspanol(const QString& a, const QString& b)
{
    const int r = collator().compare(a, b);
    // Names equal to the collator (case apart) still get one stable order.
    return r != 0 ? r : QString::compare(a, b);
}

QCollatorSortKey ClaveEspanol(const QString& texto)
{
    return collator().sortKey(texto);
}

bool RegistrarOrdenEspanol(QSqlDatabase& db)
{
    sqlite3* sqlite = ManejadorSqlite(db);
    if (!sqlite)
        return false;
    const QByteArray nombre = kOrdenEspanol.toUtf8();
    return sqlite3_create_collation_v2(sqlite, nombre.constData(), SQLITE_UTF8, nullptr, comparar, nullptr) ==
           SQLITE_OK;
}
