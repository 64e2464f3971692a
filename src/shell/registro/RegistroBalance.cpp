/*
 * Fills the three balance slots with functions that create a window on the stack, owned by the
 * call and placed over the active window, and pass company and mode on unchanged.
 */
#include "balance/FRMBalancesExistentes.h"
#include "balance/FRMEquiposEmp.h"
#include "balance/FRMInmuebles.h"
#include "shell/registro/Registro.h"

// Balance sheet and fixed assets (src/balance).
void RegistrarBalance(VentanasRegistradas& v)
{
    v.BalancesExistentes = [](const QString& empresa, int modo) {
        FRMBalancesExistentes f(VentanaActiva());
        f.MostrarFormulario(empresa, modo);
    };
    v.EquiposEmp = [](const QString& empresa, int modo) {
        FRMEquiposEmp f(VentanaActiva());
        f.MostrarFormulario(empresa, modo);
    };
    v.Inmuebles = [](const QString& empresa, int modo) {
        FRMInmuebles f(VentanaActiva());
        f.MostrarFormulario(empresa, modo);
    };
}
