#include "shell/registro/Registro.h"
#include "works/FRMObrasEmp.h"

// Works, clients and joint ventures (src/works).
void RegistrarObras(VentanasRegistradas& v)
{
    v.ObrasEmp = [](const QString& empresa) {
        FRMObrasEmp f;
        f.MostrarFormulario(empresa);
    };
}
