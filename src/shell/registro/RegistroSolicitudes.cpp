#include "shell/registro/Registro.h"

// Corrections and other requests (src/requests).
void RegistrarSolicitudes([[maybe_unused]] VentanasRegistradas& v)
{
    // One line per window, for example:
    // v.PresentaCuenta = [](const QString& e, const QString& n) { FRMPresentaCuenta().Mostrar_Formulario(e,
    // n); };
}
