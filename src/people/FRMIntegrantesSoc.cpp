/*
 * Adapts the general people window to the members of a company: it supplies the role, messages,
 * columns and list query, and leaves the recording to VentanaPersonas. Editar opens the dialog for
 * a new or existing member and gives Registrar a callback that turns its data into a person plus
 * the fields of the role. TrasAgregar then calls MarcarDirectorTecnico for the added person's
 * document.
 */
#include "people/FRMIntegrantesSoc.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/ventanas/GrillaConsulta.h"
#include "people/FRMNuevoIntegrante.h"
#include "people/IntegrantesRepo.h"

using namespace Qt::StringLiterals;

FRMIntegrantesSoc::FRMIntegrantesSoc(QWidget* padre)
    : VentanaPersonas(IntegrantesRepo::Rol(),
                      {u"El integrante ya fue cargado."_s, u"El integrante no pudo ser cargado."_s,
                       u"No es posible actualizar los datos del integrante de la sociedad."_s},
                      padre)
{
    setWindowTitle(u"Integrantes de la Sociedad..."_s);
    EstablecerEncabezado(u"Integrantes de la Sociedad, o Nómina de Directores y Autoridades (incluyendo el "
                         u"nivel gerencial):"_s);
    Grilla()->setObjectName(u"DGRDIntegrantes"_s);
    Grilla()->EstablecerColumnas({{u"TIPODOC"_s, u"TIPO DOC"_s, 1140},
                                  {u"NUMERODOC"_s, u"Nº DOC."_s, 1260},
                                  {u"APELLIDO"_s, u"APELLIDO"_s, 3240},
                                  {u"NOMBRE"_s, u"NOMBRE"_s, 3400},
                                  {u"NACIONALIDAD"_s, u"NACIONALIDAD"_s, 1700},
                                  {u"CARACTER"_s, u"CARACTER"_s, 2700},
                                  {u"FECHAINICIO"_s, u"FECHA INICIO"_s, 1500},
                                  {u"PLAZO"_s, u"PLAZO (Años)"_s, 1275}});
    // A capacity such as "VICEPRESIDENTE" or "DIRECTOR SUPLENTE" shows whole.
    Grilla()->MostrarEnteros({u"CARACTER"_s});
    EstablecerMarcaPresentacion(true);
    EstablecerPreguntaEliminar(u"¿Confirma la eliminación del integrante seleccionado?"_s,
                               Preguntas::Forma::Advertencia);
    resize(1160, 400);
}

Consulta FRMIntegrantesSoc::Lista() const
{
    return IntegrantesRepo::Lista(CodigoEmpresa());
}

void FRMIntegrantesSoc::Editar(int modo)
{
    FRMNuevoIntegrante d(this);
    // Mode 1 loads the current row into the dialog before Registrar runs; in another mode no
    // member is loaded.
    if (modo == 1) {
        CLSIntegranteSoc actual;
        try {
            actual.CargarDatos(*Grilla());
        } catch (const ErrorBaseDatos& e) {
            AvisarError(e); // a term stored that is no number: nothing is edited nor written
            return;
        }
        d.CargarDatosIntegranteSoc(actual);
    }
    // The callback reads the dialog when it is called, not here, so it returns what has been typed
    // by then. One copy of the member feeds both halves, so person and fields agree.
    Registrar(d, modo, [&d] {
        const CLSIntegranteSoc i = d.RetornarIntegrante();
        return Registro{IntegrantesRepo::Persona(i), IntegrantesRepo::Campos(i)};
    });
}

void FRMIntegrantesSoc::TrasAgregar(const Registro& registro)
{
    // The flags are a courtesy to the technical representatives' data: a failure is not the member's.
    try {
        // Confirmar is reached only if the update did not throw, and the empty catch keeps a
        // database error from reaching the caller.
        Paso paso(conexion());
        IntegrantesRepo::MarcarDirectorTecnico(conexion(), CodigoEmpresa(), registro.persona.documento);
        paso.Confirmar();
    } catch (const ErrorBaseDatos&) {
    }
}
