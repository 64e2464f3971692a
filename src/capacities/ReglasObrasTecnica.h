#pragma once

#include <QDate>

// The ten-year window of the works that count for the technical capacity: a work counts when it ended
// from the day after today's date ten years ago up to today, both included.
//
//     const QDate desde = InicioDiezAnios(Reloj::Hoy());   // 15/06/2025 → 16/06/2015
namespace ReglasObrasTecnica {

// The first day of the window: the day after today's calendar day ten years back; when that day does
// not exist, the first day of the following month (31 March → 1 April; 28 February → 29 February in a
// leap year, else 1 March).
QDate InicioDiezAnios(const QDate& hoy);

} // namespace ReglasObrasTecnica
