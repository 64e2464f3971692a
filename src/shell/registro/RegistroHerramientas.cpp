#include "shell/FRMInicio.h"
#include "shell/ImportarDatosEmpresa.h"
#include "shell/registro/Registro.h"

// The main window's own tools (src/shell): backup, restore, copy, import.
void RegistrarHerramientas(VentanasRegistradas& v)
{
    // "Importar Datos QERN" and "Actualizar Sistema": the import works on the main window's connection;
    // the code of the company it last wrote for lives as long as the main window's slots.
    v.Importar = [CodigoEmpresaImportada = qint64(0)](FRMInicio& inicio) mutable {
        if (ImportarDatosEmpresa(inicio.ConexionPrincipal(), CodigoEmpresaImportada))
            inicio.CargarEmpresas();
    };
}
