// The company commands of the main window: "Alta", "Modificación", "Borrar", "Cargar Código QERN" and
// the About box.
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "common/ventanas/GrillaConsulta.h"
#include "shell/inicio/EmpresasRegistradas.h"
#include "shell/inicio/FRMAcercaDe.h"
#include "shell/inicio/FRMInicio.h"

using namespace Qt::StringLiterals;

void FRMInicio::Alta()
{
    if (CantidadEmpresas() > 0) {
        informar(u"Solo se puede registrar una empresa."_s);
        return;
    }
    const ResultadoDatosSociales resultado = ventanas_.EmpresaNueva();
    if (resultado.ModalResult == 0)
        return;
    CargarEmpresas();
    // The new company becomes current; without it the list stands past its last row.
    int fila = -1;
    for (int i = 0; i < CantidadEmpresas() && fila < 0; ++i) {
        if (DGRDEmpresas_->Modelo()->Valor(i, u"codigo"_s).toString() == resultado.IDEmpresa)
            fila = i;
    }
    EstablecerFilaActual(fila);
}

void FRMInicio::Modificacion()
{
    const std::optional<EmpresaLista> actual = EmpresaActual();
    if (!actual) {
        informar(u"Debe seleccionar una empresa"_s);
        return;
    }
    const ResultadoDatosSociales resultado = ventanas_.EmpresaEditar(actual->Codigo());
    if (resultado.ModalResult != 0)
        CargarEmpresas();
}

void FRMInicio::Borrar()
{
    const std::optional<EmpresaLista> actual = EmpresaActual();
    if (!actual) {
        informar(u"Debe seleccionar una empresa."_s);
        return;
    }
    const auto respuesta =
        dialogos().Mostrar({u"¿Confirma la eliminación del registro seleccionado?"_s, u"Advertencia!"_s,
                            Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, std::nullopt});
    if (respuesta != Dialogos::Respuesta::Si)
        return;
    try {
        EmpresasRegistradas::Borrar(ConexionPrincipal(), actual->codigo);
    } catch (const std::exception& e) {
        errorBaseDatos(u"No se pudo eliminar la empresa; sus datos quedan como estaban."_s, e);
        return;
    }
    // The deleted company leaves the list at once, so no command can reach it any more.
    CargarEmpresas();
}

void FRMInicio::CargarCodigoQern()
{
    if (!EmpresaActual()) {
        informar(u"Debe seleccionar una empresa."_s);
        return;
    }
    const std::optional<QString> codigo = dialogos().Entrada(u"Código:"_s, u"Código QERN..."_s, QString());
    if (!codigo || codigo->isEmpty())
        return;
    guardarCodigoQern(*codigo);
}

bool FRMInicio::guardarCodigoQern(const QString& codigo)
{
    const qint64 empresa = EmpresaActual()->codigo;
    try {
        EmpresasRegistradas::GuardarCodigoQern(ConexionPrincipal(), empresa, codigo);
    } catch (const std::exception& e) {
        errorBaseDatos(u"No se pudo guardar el código QERN; los datos de la empresa quedan como estaban."_s,
                       e);
        return false;
    }
    // The grid shows the stored code on the same row. The query runs on the connection in force: a
    // tool may have opened the main connection again since the list was read.
    DGRDEmpresas_->Consultar(ConexionPrincipal(), EmpresasRegistradas::ConsultaEmpresas());
    DGRDEmpresas_->IrA(u"codigo"_s, empresa);
    alCambiarFila();
    return true;
}

void FRMInicio::AcercaDe()
{
    FRMAcercaDe caja(this);
    EjecutarModal(caja);
}
