#include "shell/copias/CopiaDisquete.h"
#include "shell/copias/CopiaSeguridad.h"
#include "shell/importacion/ImportarDatosEmpresa.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/registro/Registro.h"

namespace {

// The backup and restore close the main window's connection around the file and reload its list.
CopiaSeguridad::Principal principalDe(FRMInicio& inicio)
{
    return {[&inicio] { inicio.CerrarConexion(); }, [&inicio] { inicio.AbrirConexion(); },
            [&inicio] { inicio.CargarEmpresas(); }};
}

// The selected company's CUIT (empty while not entered); nothing when no company is selected.
std::optional<QString> cuitActual(const FRMInicio& inicio)
{
    const std::optional<EmpresaLista> empresa = inicio.EmpresaActual();
    if (!empresa)
        return std::nullopt;
    return empresa->Cuit.value_or(QString());
}

} // namespace

// The main window's own tools (src/shell): backup, restore, copy, import.
void RegistrarHerramientas(VentanasRegistradas& v)
{
    v.Backup = [](FRMInicio& inicio) { CopiaSeguridad::Realizar(principalDe(inicio)); };
    v.RestaurarCopia = [](FRMInicio& inicio) { CopiaSeguridad::Restaurar(principalDe(inicio)); };
    v.CopiarUltimo = [](FRMInicio& inicio) { CopiaDisquete::CopiarUltimoArchivo(cuitActual(inicio)); };
    // "Importar Datos QERN" and "Actualizar Sistema": the import works on the main window's connection;
    // the code of the company it last wrote for lives as long as the main window's slots.
    v.Importar = [CodigoEmpresaImportada = qint64(0)](FRMInicio& inicio) mutable {
        if (ImportarDatosEmpresa(inicio.ConexionPrincipal(), CodigoEmpresaImportada))
            inicio.CargarEmpresas();
    };
}
