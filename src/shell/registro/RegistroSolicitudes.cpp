#include "requests/FRMCorrecciones.h"
#include "requests/FRMPresentaCuenta.h"
#include "requests/FRMPresentaNota.h"
#include "shell/registro/Registro.h"

// Corrections and other requests (src/requests).
void RegistrarSolicitudes(VentanasRegistradas& v)
{
    v.PresentaCuenta = [](const QString& e, const QString& n) {
        FRMPresentaCuenta().Mostrar_Formulario(e, n);
    };
    v.PresentaNota = [](const QString& e, const QString& n, const QString& q, const QString& c) {
        FRMPresentaNota().Mostrar_Formulario(e, n, q, c);
    };
    // The data windows it reopens in correction mode, as their subsystems registered them.
    const VentanasCorreccion correccion{v.BalancesExistentes, v.EquiposEmp,      v.Inmuebles,
                                        v.ObrasTecnica,       v.ObrasProduccion, v.ObrasEjecucion};
    v.Correcciones = [correccion](const QString& e, const QString& q, const QString& c, const QString& n) {
        FRMCorrecciones(correccion).Mostrar_Formulario(e, q, c, n);
    };
}
