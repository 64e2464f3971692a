#include "shell/registro/Registro.h"

// Technical representatives and capacity inputs (src/capacities).
void RegistrarCapacidades([[maybe_unused]] VentanasRegistradas& v)
{
    // One line per window, for example:
    // v.RepTecnicos = [](const QString& e) { FRMRepTecnicos().MostrarFormulario(e); };
}
