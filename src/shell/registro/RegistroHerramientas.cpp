#include "shell/registro/Registro.h"

// The main window's own tools (src/shell): backup, restore, copy, import.
void RegistrarHerramientas([[maybe_unused]] VentanasRegistradas& v)
{
    // One line per window, for example:
    // v.Backup = [](FRMInicio& inicio) { RealizarCopiaSeguridad(inicio); };
}
