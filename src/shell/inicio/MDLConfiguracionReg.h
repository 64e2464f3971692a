#pragma once

// The program's regional formats (Spanish, Argentina: "dd/MM/yyyy", ",", ".", "$"...). They are imposed
// inside this process only; the desktop's own settings are never read nor changed, so there is nothing
// of the user's to write back when the program ends.
namespace MDLConfiguracionReg {

// First step of start-up: the program's formats become the process's defaults.
void ConfigurarRegional();

// Last step of the program. The desktop's settings were never touched: nothing to restore.
void RestaurarConfiguracionRegional();

} // namespace MDLConfiguracionReg
