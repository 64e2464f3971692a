#pragma once

#include <QString>

using namespace Qt::StringLiterals;

class QCollatorSortKey;
class QSqlDatabase;

// Spanish order for lists of names: "CÓRDOBA" before "CORRIENTES", "ÑANDÚ" after "NUEVA". Every
// connection of the program carries the collation, so a list query sorts with
//
//     SELECT NOMBRE FROM PROVINCIA ORDER BY NOMBRE COLLATE ESPANOL
inline const QString kOrdenEspanol = u"ESPANOL"_s;

// Registers the collation on an open SQLite connection; false when the driver gives no handle.
bool RegistrarOrdenEspanol(QSqlDatabase& db);

// The comparison the collation makes (negative, zero, positive).
int CompararEspanol(const QString& a, const QString& b);

// The key of a text in that order: sorting many texts, each key made once makes each comparison cheap.
// Keys compare as CompararEspanol does, except that texts equal but for case compare equal.
QCollatorSortKey ClaveEspanol(const QString& texto);
