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
}
