/*
 * Uses QDate's own validity to notice that the month has run out; 31/12/2025 finds no 32 December
 * and gives 01/01/2016.
 */
#include "capacities/ReglasObrasTecnica.h"

namespace ReglasObrasTecnica {

QDate InicioDiezAnios(const QDate& hoy)
{
    const int anio = hoy.year() - 10;
    const QDate siguiente(anio, hoy.month(), hoy.day() + 1);
    if (siguiente.isValid())
        return siguiente;
    const QDate primero = hoy.month() == 12 ? QDate(anio + 1, 1, 1) : QDate(anio, hoy.month() + 1, 1);
    return primero.isValid() ? primero : hoy.addDays(-3600);
}

} // namespace ReglasObrasTecnica
