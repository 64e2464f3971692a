#include "shell/registro/Registro.h"

// Company legal and fiscal data (src/company).
void RegistrarEmpresa([[maybe_unused]] VentanasRegistradas& v)
{
    // One line per window, for example:
    // v.EmpresaNueva = [] { FRMDatosSociales f; f.EstablecerModoNueva(); f.MostrarFormulario(); return ...;
    // };
}
