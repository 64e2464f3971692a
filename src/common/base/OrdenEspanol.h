#pragma once

#include <QByteArray>
#include <QString>

using namespace Qt::StringLiterals;

class QSqlDatabase;

// Spanish order for lists of names: "CÓRDOBA" before "CORRIENTES", "ÑANDÚ" after "NUEVA", "LOTE 9"
// before "LOTE 10", case apart. Every connection of the program carries the SQL function that gives a
// text's key in that order, so a list query sorts with
//
//     SELECT NOMBRE FROM PROVINCIA ORDER BY ESPANOL(NOMBRE)
//
// (one key per row, then byte comparisons: a list of 10,000 works sorts without calling the collator
// once per comparison). Numbers and Nulls pass through the function unchanged.
inline const QString kOrdenEspanol = u"ESPANOL"_s;

// Registers the function on an open SQLite connection; false when the driver gives no handle.
bool RegistrarOrdenEspanol(QSqlDatabase& db);

// The comparison of that order (negative, zero, positive). Texts equal but for case still get one
// stable order, by their characters.
int CompararEspanol(const QString& a, const QString& b);

// The key of a text in that order: keys compared byte by byte as CompararEspanol compares their texts.
QByteArray ClaveEspanol(const QString& texto);
