/*
 * Lists the database's own tables by name, then joins each row into one text, so that two
 * snapshots compare as plain string lists.
 */
#include "support/FilasDeLaBase.h"

#include "common/base/Conexion.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

QStringList FilasDeLaBase()
{
    Conexion otra;
    QStringList tablas;
    QSqlQuery t = otra.Consulta(
        u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"_s);
    while (t.next())
        tablas.append(t.value(0).toString());
    QStringList filas;
    for (const QString& tabla : tablas) {
        // Table name, then rowid, fixes the order, so an unchanged database gives an equal list.
        QSqlQuery q = otra.Consulta(u"SELECT * FROM \"%1\" ORDER BY rowid"_s.arg(tabla));
        while (q.next()) {
            QStringList valores{tabla};
            for (int i = 0; i < q.record().count(); ++i)
                valores.append(q.value(i).toString());
            filas.append(valores.join(u'|'));
        }
    }
    return filas;
}
