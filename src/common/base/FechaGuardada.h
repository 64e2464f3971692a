#pragma once

#include <QDate>
#include <QVariant>

// A date as a column holds it, whatever shape it was stored in: a date value, ISO text (its first ten
// characters: "2022-02-10", "2022-02-10T00:00:00.000", "2022-02-10 00:00:00"), or day first as
// Formato::LeerFecha reads it; invalid for NULL or a text that is no date. Use:
//
//     caja->EstablecerFecha(LeerFechaGuardada(fila.value(u"FECHAVENC"_s)));   // 31/12/2026
QDate LeerFechaGuardada(const QVariant& valor);
