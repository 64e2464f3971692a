/*
 * Hands the start-up call to Formato::ImponerFormatos; the closing call does nothing.
 */
#include "shell/inicio/MDLConfiguracionReg.h"

#include "common/base/Formato.h"

namespace MDLConfiguracionReg {

void ConfigurarRegional()
{
    Formato::ImponerFormatos();
}

void RestaurarConfiguracionRegional() {}

} // namespace MDLConfiguracionReg
