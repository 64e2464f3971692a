#include "shell/registro/Registro.h"

// Tenders and the certificate to bid (src/tenders).
void RegistrarLicitaciones([[maybe_unused]] VentanasRegistradas& v)
{
    // One line per window, for example:
    // v.NuevaLicitacion = [] { ... FRMNuevaLicitacion, EstablecerModo(0) ... };
}
