/*
 * Adapts the shared persons window to the company's attorneys. The constructor hands
 * VentanaPersonas a role, the failure messages and the grid's columns, and the two overrides
 * supply the list's query and the edit dialog. Data goes from the grid row through CLSApoderado
 * into FRMNuevoApoderado, and returns as a Registro that Registrar receives.
 */
#include "people/FRMApoderados.h"

#include "common/ventanas/GrillaConsulta.h"
#include "people/ApoderadosRepo.h"
#include "people/FRMNuevoApoderado.h"

using namespace Qt::StringLiterals;

namespace {

// The attorneys tell every failure of an add alike, a person already an attorney of the company included.
const QString kNoCargado = u"El apoderado no pudo ser cargado. Verifique los datos."_s;

} // namespace

FRMApoderados::FRMApoderados(QWidget* padre)
    : VentanaPersonas(ApoderadosRepo::Rol(),
                      {kNoCargado, kNoCargado,
                       u"No se pudo modificar los datos del apoderado. Verifique la información."_s},
                      padre)
{
    setWindowTitle(u"Apoderados de la empresa..."_s);
    EstablecerEncabezado(u"Personas con poderes especiales en la empresa:"_s);
    Grilla()->setObjectName(u"DGRDApoderados"_s);
    Grilla()->EstablecerColumnas({{u"TIPODOC"_s, u"TIPO DOC"_s, 1140},
                                  {u"NUMERODOC"_s, u"Nº DOC."_s, 1260},
                                  {u"APELLIDO"_s, u"APELLIDO"_s, 2700},
                                  {u"NOMBRE"_s, u"NOMBRE"_s, 2700},
                                  {u"TIPOPODER"_s, u"ALCANCE DEL PODER"_s, 3600},
                                  {u"FECHAVENC"_s, u"FECHA CADUCIDAD"_s, 2100}});
    EstablecerMarcaPresentacion(true);
    EstablecerPreguntaEliminar(u"¿Confirma la eliminación del apoderado seleccionado?"_s,
                               Preguntas::Forma::Advertencia);
    resize(1040, 380);
}

Consulta FRMApoderados::Lista() const
{
    return ApoderadosRepo::Lista(CodigoEmpresa());
}

void FRMApoderados::Editar(int modo)
{
    FRMNuevoApoderado d(this);
    // Mode 1 changes the grid's current row, which fills the dialog first; in another mode nothing
    // is loaded into it.
    if (modo == 1) {
        CLSApoderado actual;
        actual.CargarDatos(*Grilla());
        d.CargarDatosApoderado(actual);
    }
    // The function reads the dialog when Registrar calls it, not here. It holds a reference to a
    // local dialog, so it must not be kept after Editar returns.
    Registrar(d, modo, [&d] {
        const CLSApoderado a = d.RetornarApoderado();
        return Registro{ApoderadosRepo::Persona(a), ApoderadosRepo::Campos(a)};
    });
}
