#include "balance/FRMBalancesExistentes.h"
#include "shell/registro/Registro.h"

// Balance sheet and fixed assets (src/balance).
void RegistrarBalance(VentanasRegistradas& v)
{
    v.BalancesExistentes = [](const QString& empresa, int modo) {
        FRMBalancesExistentes f(VentanaActiva());
        f.MostrarFormulario(empresa, modo);
    };
}
