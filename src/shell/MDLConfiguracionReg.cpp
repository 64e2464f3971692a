/*
 * Applies the program's formats through Formato; restoring the regional configuration does
 * nothing.
 */
#include "shell/MDLConfiguracionReg.h"

#include "common/Formato.h"

namespace MDLConfiguracionReg {

void ConfigurarRegional()
{
    Formato::ImponerFormatos();
}

void RestaurarConfiguracionRegional() {}

} // namespace MDLConfiguracionReg
