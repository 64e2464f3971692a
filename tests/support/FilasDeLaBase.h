#pragma once

#include <QStringList>

// Every row of every table of the program's database, read on a connection of its own as another window
// reads it ("TABLA|v1|v2|..." in rowid order): taken before and after an operation that must leave the
// database as it was. Use:
//
//     const QStringList antes = FilasDeLaBase();
//     ...                                   // the window refuses to go on
//     QCOMPARE(FilasDeLaBase(), antes);
QStringList FilasDeLaBase();
