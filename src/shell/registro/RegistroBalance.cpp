#include "shell/registro/Registro.h"

// Balance sheet and fixed assets (src/balance).
void RegistrarBalance([[maybe_unused]] VentanasRegistradas& v)
{
    // One line per window, for example:
    // v.BalancesExistentes = [](const QString& e, int m) { FRMBalancesExistentes().MostrarFormulario(e, m);
    // };
}
