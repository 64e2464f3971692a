/*
 * Adapts the shared persons window to the company's accountants. The constructor sets role,
 * messages and columns, Lista gives the query, and Editar moves a grid row through CLSContador
 * into the dialog and back as a Registro. Eliminar adds a question of its own before the inherited
 * deletion.
 */
#include "people/FRMContadoresEmpresa.h"

#include "common/ventanas/GrillaConsulta.h"
#include "people/ContadoresRepo.h"
#include "people/FRMNuevoContador.h"

using namespace Qt::StringLiterals;

FRMContadoresEmpresa::FRMContadoresEmpresa(QWidget* padre)
    : VentanaPersonas(ContadoresRepo::Rol(),
                      {u"El contador ya fue cargado."_s, u"El contador no pudo ser cargado."_s,
                       u"No es posible actualizar los datos del contador de la empresa."_s},
                      padre)
{
    setWindowTitle(u"Contadores de la empresa..."_s);
    EstablecerEncabezado(
        u"Contadores de la empresa (incluya al que firma los formularios a presentar en el QERN)"_s);
    Grilla()->setObjectName(u"DGRDContadores"_s);
    Grilla()->EstablecerColumnas({{u"TIPODOC"_s, u"TIPO DOC"_s, 1140},
                                  {u"NUMERODOC"_s, u"Nº DOC."_s, 1515},
                                  {u"APELLIDO"_s, u"APELLIDO"_s, 3285},
                                  {u"NOMBRE"_s, u"NOMBRE"_s, 4020}});
    resize(760, 340);
}

Consulta FRMContadoresEmpresa::Lista() const
{
    return ContadoresRepo::Lista(CodigoEmpresa());
}

// The question depends on the selected row, so it is rebuilt at each call, and before the base
// class runs the deletion.
void FRMContadoresEmpresa::Eliminar()
{
    // The question names the accountant.
    EstablecerPreguntaEliminar(
        u"¿Confirma la eliminación del contador %1 %2?"_s.arg(Grilla()->Valor(u"APELLIDO"_s).toString(),
                                                              Grilla()->Valor(u"NOMBRE"_s).toString()),
        Preguntas::Forma::Advertencia);
    VentanaPersonas::Eliminar();
}

void FRMContadoresEmpresa::Editar(int modo)
{
    FRMNuevoContador d(this);
    // Mode 1 loads the selected accountant into the dialog; otherwise nothing is loaded.
    if (modo == 1) {
        CLSContador actual;
        actual.CargarDatos(*Grilla());
        d.CargarDatosContadoresSoc(actual);
    }
    // The dialog is captured by reference and read when Registrar calls the function, so the
    // function must not outlive this call.
    Registrar(d, modo, [&d] {
        const CLSContador c = d.RetornarContador();
        return Registro{ContadoresRepo::Persona(c), ContadoresRepo::Campos(c)};
    });
}
