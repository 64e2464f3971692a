// Every test program works under the keys the program installs at its start (PrepararPrograma): Enter on a
// focused key presses it.

#include "common/ventanas/TeclasVentana.h"

#include <QCoreApplication>

namespace {

void teclasDelPrograma()
{
    InstalarTeclasVentana();
}
Q_COREAPP_STARTUP_FUNCTION(teclasDelPrograma)

} // namespace
