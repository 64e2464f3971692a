#pragma once

#include <QDate>
#include <QString>

// Made: the society's registration ("I") or ordinary update ("A") made on that date with that control code,
// as its road leaves the database: the presentation row of that kind and date holding the code (scrambled),
// and the presentation made beside it.
void PresentacionHechaEl(const QString& tipoTramite, const QDate& fecha, const QString& codigo);

// A registration ("I") or an ordinary update ("A") of the fixture's society that its presentation window
// leaves not made, today's date typed in it, as a user meets it. None may change what the reprint and the
// corrections name: the last presentation made.

// Refused: the closing month is emptied (from another connection) before the window opens, the window and
// then "Presentación" tell that it is missing, and "Salir" drops the date typed. The month is put back
// afterwards.
void PresentacionRechazada(const QString& tipoTramite);

// Saved and not presented: "Guardar" stores the date typed, then "Salir".
void PresentacionGuardada(const QString& tipoTramite);
