#pragma once

#include "common/base/Dialogos.h"

#include <QtGlobal>
#include <optional>

// The limits of the joint-venture shares of a work. Shares are percentages with two decimals; every
// comparison is made in whole hundredths, so that 16,4 + 47,8 + 35,8 totals 100 whatever the order the
// database adds them in.
namespace ReglasUte {

// A percentage in whole hundredths (33,33 → 3333); past ±2^53 hundredths, that end (NaN
// the upper one).
qint64 Centesimas(double porcentaje);

// The share still to assign, in hundredths, when the work's shares total `asignado`.
qint64 Restante(double asignado);

// "Agregar" with nothing left to assign: the message to show, or nothing when a partner may be added.
std::optional<Dialogos::Mensaje> SinRestante(double asignado);

// A new partner's share above what remains.
bool SuperaRestante(double porcentaje, double asignado);

// A partner's share changed from `actual` to `nuevo` would take the total past 100.
bool SuperaAlModificar(double nuevo, double actual, double asignado);

// The shares cover the whole work.
bool Completo(double asignado);

} // namespace ReglasUte
