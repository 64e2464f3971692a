#include "company/FRMDatosSociales.h"
#include "shell/registro/Registro.h"

// Company legal and fiscal data (src/company).
void RegistrarEmpresa(VentanasRegistradas& v)
{
    v.EmpresaNueva = [] {
        FRMDatosSociales f;
        f.EstablecerModoNueva();
        f.MostrarFormulario();
        return ResultadoDatosSociales{f.ModalResult(), f.IDEmpresa()};
    };
    v.EmpresaEditar = [](const QString& codigo) {
        FRMDatosSociales f;
        f.EditarDatosEmpresa(codigo);
        f.MostrarFormulario();
        return ResultadoDatosSociales{f.ModalResult(), f.IDEmpresa()};
    };
}
