/*
 * Gives the current time and random numbers, from the system or from replacements held in two
 * function-local statics that the whole process shares.
 */
#include "common/base/Reloj.h"

#include <QRandomGenerator>

namespace Reloj {
namespace {

QDateTime& ahoraFijo()
{
    static QDateTime momento;
    return momento;
}

std::function<int(int)>& fuenteFija()
{
    static std::function<int(int)> fuente;
    return fuente;
}

} // namespace

QDateTime Ahora()
{
    // A default-constructed QDateTime is invalid, so the system clock serves until a moment is
    // fixed.
    return ahoraFijo().isValid() ? ahoraFijo() : QDateTime::currentDateTime();
}

QDate Hoy()
{
    return Ahora().date();
}

void FijarAhora(const QDateTime& momento)
{
    ahoraFijo() = momento;
}

int Aleatorio(int limite)
{
    // Answered before any source is asked, as no number lies in an empty range.
    if (limite <= 0)
        return 0;
    if (fuenteFija())
        return fuenteFija()(limite);
    return static_cast<int>(QRandomGenerator::global()->bounded(limite));
}

void FijarAleatorio(std::function<int(int)> fuente)
{
    fuenteFija() = std::move(fuente);
}

} // namespace Reloj
