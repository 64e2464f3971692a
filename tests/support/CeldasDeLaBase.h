#pragma once

#include <QStringList>

// Every cell of every table of the program's database as SQLite holds it, read on a connection of its own:
// "TABLA rowid COLUMNA = real 0.125" (NULL, integer, real with 17 digits, 'text'), so that NULL and '',
// 0,125 and 0,12, and a row deleted and added again (a new rowid) all differ. Taken before and after an
// "Aceptar" or "Guardar" with no edit, which must change no cell:
//
//     const QStringList antes = CeldasDeLaBase();
//     ...                                          // the window accepted as loaded
//     QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
QStringList CeldasDeLaBase();

// The cells that differ, each "TABLA rowid COLUMNA: before → after" (absent: "—"); only those of the
// tables named, when some are.
QStringList CeldasCambiadas(const QStringList& antes, const QStringList& despues,
                            const QStringList& tablas = {});
