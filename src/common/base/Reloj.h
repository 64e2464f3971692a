#pragma once

#include <QDate>
#include <QDateTime>
#include <functional>

// Today's date and random numbers, replaceable in tests.
namespace Reloj {

QDate Hoy();
QDateTime Ahora();

// Fixes "now" for tests; an invalid value returns to the system clock.
void FijarAhora(const QDateTime& momento);

// A random whole number in [0, limite).
int Aleatorio(int limite);

// Replaces the random source for tests; an empty function returns to the system's generator.
void FijarAleatorio(std::function<int(int)> fuente);

} // namespace Reloj
