/*
 * Turns the database into a flat list of text lines, one per cell, and compares two such lists.
 * The first function writes each line as key, separator and value; the second splits them back
 * into maps by key and reports the keys whose values differ. Both rely on the same separator and
 * on the table name being the first word of the key.
 */
#include "support/CeldasDeLaBase.h"

#include "common/base/Conexion.h"

#include <QMap>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

const QString kSeparador = u" = "_s;

QString valor(const QString& tipo, const QVariant& v)
{
    if (tipo == u"null")
        return u"null"_s;
    // 17 significant digits tell any two different doubles apart, so even a change in the last bit
    // shows.
    if (tipo == u"real")
        return u"real "_s + QString::number(v.toDouble(), 'g', 17);
    if (tipo == u"text")
        return u"text '"_s + v.toString() + u'\'';
    if (tipo == u"blob")
        return u"blob "_s + QString::fromLatin1(v.toByteArray().toHex());
    return tipo + u' ' + v.toString();
}

QMap<QString, QString> porCelda(const QStringList& celdas)
{
    QMap<QString, QString> mapa;
    for (const QString& c : celdas) {
        // Cuts at the first separator, so a text value that itself contains " = " stays whole.
        const qsizetype corte = c.indexOf(kSeparador);
        mapa.insert(c.left(corte), c.mid(corte + kSeparador.size()));
    }
    return mapa;
}

} // namespace

QStringList CeldasDeLaBase()
{
    // Being another connection, it reads what has been committed; changes pending on the program's
    // connection do not show.
    Conexion otra;
    QStringList tablas;
    QSqlQuery t = otra.Consulta(u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                "'sqlite_%' ORDER BY name"_s);
    while (t.next())
        tablas.append(t.value(0).toString());
    QStringList celdas;
    for (const QString& tabla : tablas) {
        QStringList columnas;
        QSqlQuery i = otra.Consulta(u"SELECT name FROM pragma_table_info(?) ORDER BY cid"_s, {tabla});
        while (i.next())
            columnas.append(i.value(0).toString());
        // Each column is asked for twice, its type and then its value, after the rowid. Column c
        // is thus found at 1 + 2c and 2 + 2c: the second column (c = 1) at 3 and 4.
        QStringList lista{u"rowid"_s};
        for (const QString& c : columnas)
            lista << u"typeof(\"%1\")"_s.arg(c) << u"\"%1\""_s.arg(c);
        QSqlQuery q =
            otra.Consulta(u"SELECT %1 FROM \"%2\" ORDER BY rowid"_s.arg(lista.join(u", "_s), tabla));
        while (q.next()) {
            const QString fila = tabla + u' ' + q.value(0).toString() + u' ';
            for (int c = 0; c < columnas.size(); ++c)
                celdas.append(fila + columnas.at(c) + kSeparador +
                              valor(q.value(1 + 2 * c).toString(), q.value(2 + 2 * c)));
        }
    }
    return celdas;
}

QStringList CeldasCambiadas(const QStringList& antes, const QStringList& despues, const QStringList& tablas)
{
    const QMap<QString, QString> a = porCelda(antes);
    const QMap<QString, QString> d = porCelda(despues);
    QStringList claves = a.keys() + d.keys();
    claves.removeDuplicates();
    claves.sort();
    QStringList cambiadas;
    // Stands for a cell missing on one side. It cannot be mistaken for a stored value, because
    // those start with their SQLite type.
    const QString ninguna = u"—"_s;
    for (const QString& clave : claves)
        if (a.value(clave, ninguna) != d.value(clave, ninguna) &&
            (tablas.isEmpty() || tablas.contains(clave.section(u' ', 0, 0))))
            cambiadas.append(clave + u": "_s + a.value(clave, ninguna) + u" → "_s + d.value(clave, ninguna));
    return cambiadas;
}
