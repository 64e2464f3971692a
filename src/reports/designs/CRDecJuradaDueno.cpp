/*
 * Describes the sole owner's statement as data for DeclaracionDePersonas, with the address as a
 * fourth signer field. It is registered under the same entry key as the statement of a company's
 * members, and the kind of person tells the two apart.
 */
#include "reports/designs/CRDecJuradaDueno.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

ContenidoDeclaracion contenido()
{
    // The owner's document columns are quoted because of the Ñ in their names, and renamed to
    // TIPODOC and NUMERODOC so that the row has the same column names as the other statements that
    // share DocumentoPersona. The join must still use the original names. An owner without a
    // PERSONA record keeps the row, with name, CUIL and address null.
    return {
        u"Declaración Jurada del dueño de la empresa."_s,
        {},
        u"SELECT U.EMPRESA, U.\"TIPODOCDUEÑO\" AS TIPODOC, U.\"NUMERODOCDUEÑO\" AS NUMERODOC, P.APELLIDO, "
        "P.NOMBRE, P.CUIL, P.DOMICILIO FROM EMPUNIPERSONAL U LEFT JOIN PERSONA P "
        "ON P.TIPODOC = U.\"TIPODOCDUEÑO\" AND P.NUMERODOC = U.\"NUMERODOCDUEÑO\""_s,
        [](const Fila& f) {
            return QString(
                u"El abajo firmante, titular de la empresa unipersonal "_s +
                DeclaracionDePersonas::EmpresaYCuit(f) +
                u", declara bajo juramento ante el Registro de Contratistas de Obras Públicas que:"_s);
        },
        {u"No se encuentra comprendido en ninguna de las causales de inhabilidad o incompatibilidad que las "
         "normas vigentes establecen para contratar con el Estado."_s,
         u"No reviste la calidad de agente o funcionario de la Administración Pública Nacional, Provincial o "
         "Municipal."_s,
         u"No se encuentra declarado en quiebra ni en concurso preventivo, ni afectado por inhibición "
         u"general "
         "de bienes."_s,
         u"No ha sido condenado por delitos dolosos contra la propiedad o contra la Administración Pública."_s,
         u"Los bienes declarados en la presentación son de su propiedad y se encuentran afectados a la "
         "actividad de la empresa en la forma que en ella se indica."_s,
         u"Los datos consignados en los formularios y en la documentación que acompañan la presentación son "
         "veraces y completos, y conoce que su falsedad lo hará pasible de las sanciones que establezca la "
         "normativa vigente."_s},
        {{u"Firmante"_s, u"Apellido y Nombre"_s, PiezasDeclaracion::ApellidoYNombre},
         {u"Documento"_s, u"Documento"_s, PiezasDeclaracion::DocumentoPersona},
         {u"Cuil"_s, u"CUIL"_s, [](const Fila& f) { return Piezas::Cuit(f.Valor(u"CUIL"_s)); }},
         {u"Domicilio"_s, u"Domicilio"_s, [](const Fila& f) { return f.Valor(u"DOMICILIO"_s); }}},
    };
}

} // namespace

// The design's name is spelled with Ñ while the class uses a plain n; the registration below has
// to repeat the Ñ spelling, not the class name.
CRDecJuradaDueno::CRDecJuradaDueno() : DeclaracionDePersonas(u"CRDecJuradaDueño"_s, contenido()) {}

// PersonaClave::Fisica ties this entry to natural persons; the entry with the same key for legal
// persons belongs to CRDecJuradaInteg.
REGISTRAR_DISENO(
    CRDecJuradaDueno, u"CRDecJuradaDueño"_s,
    {u"DecJuradaInteg"_s, u"Declaración Jurada del Dueño de la Empresa..."_s, {}, PersonaClave::Fisica});
