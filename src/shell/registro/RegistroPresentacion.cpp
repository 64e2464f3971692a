#include "shell/registro/Registro.h"

// Registration and update presentations (src/presentation).
void RegistrarPresentacion([[maybe_unused]] VentanasRegistradas& v)
{
    // One line per window, for example:
    // v.Presentacion = [](const QString& tipoTramite, ...) { FRMPresentacion f; ...; };
}
