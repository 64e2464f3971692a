#include "capacities/Impresora.h"

#include <QPrinterInfo>

namespace {
std::optional<bool> fijada;
}

bool HayImpresoraInstalada()
{
    if (fijada)
        return *fijada;
    return !QPrinterInfo::defaultPrinterName().isEmpty();
}

void FijarImpresoraInstalada(std::optional<bool> hay)
{
    fijada = hay;
}
