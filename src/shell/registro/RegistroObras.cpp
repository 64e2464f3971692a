#include "shell/registro/Registro.h"

// Works, clients and joint ventures (src/works).
void RegistrarObras([[maybe_unused]] VentanasRegistradas& v)
{
    // One line per window, for example:
    // v.ObrasEmp = [](const QString& e) { FRMObrasEmp().MostrarFormulario(e); };
}
