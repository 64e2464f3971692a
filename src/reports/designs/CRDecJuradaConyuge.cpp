/*
 * Describes the spouse's statement as data for DeclaracionDePersonas: a query for the signer, an
 * opening paragraph built from the row, fixed clauses and three signer fields. The class adds no
 * behaviour of its own.
 */
#include "reports/designs/CRDecJuradaConyuge.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

ContenidoDeclaracion contenido()
{
    // EMPUNIPERSONAL holds two documents: TIPODOC and NUMERODOC, used here, identify the spouse,
    // while the owner's are in separate columns. The filter on CASADO also drops a null, since a
    // comparison with null is not true. The LEFT JOIN still returns a married owner's row when the
    // spouse has no PERSONA record.
    return {
        u"Declaración Jurada del Cónyuge del dueño de la empresa."_s,
        {},
        u"SELECT U.EMPRESA, U.TIPODOC, U.NUMERODOC, P.APELLIDO, P.NOMBRE, P.CUIL FROM EMPUNIPERSONAL U "
        "LEFT JOIN PERSONA P ON P.TIPODOC = U.TIPODOC AND P.NUMERODOC = U.NUMERODOC WHERE U.CASADO = 'S'"_s,
        [](const Fila& f) {
            // The company's name and CUIT come from the row through EmpresaYCuit, so this
            // paragraph depends on the query's columns, unlike the clauses after it.
            return QString(
                u"El/La abajo firmante, cónyuge del titular de la empresa unipersonal "_s +
                DeclaracionDePersonas::EmpresaYCuit(f) +
                u", declara bajo juramento ante el Registro de Contratistas de Obras Públicas que:"_s);
        },
        {u"Presta conformidad para que los bienes de la sociedad conyugal declarados en la presentación sean "
         "considerados en la evaluación de la capacidad económico-financiera de la empresa."_s,
         u"No se encuentra comprendido/a en ninguna de las causales de inhabilidad o incompatibilidad que "
         u"las "
         "normas vigentes establecen para contratar con el Estado."_s,
         u"No reviste la calidad de agente o funcionario/a de la Administración Pública Nacional, Provincial "
         "o Municipal."_s,
         u"Los datos que le conciernen, consignados en los formularios de la presentación, son veraces y "
         "completos, y conoce que su falsedad lo/la hará pasible de las sanciones que establezca la "
         "normativa vigente."_s},
        {{u"Firmante"_s, u"Apellido y Nombre"_s, PiezasDeclaracion::ApellidoYNombre},
         {u"Documento"_s, u"Documento"_s, PiezasDeclaracion::DocumentoPersona},
         {u"Cuil"_s, u"CUIL"_s, [](const Fila& f) { return Piezas::Cuit(f.Valor(u"CUIL"_s)); }}},
    };
}

} // namespace

CRDecJuradaConyuge::CRDecJuradaConyuge() : DeclaracionDePersonas(u"CRDecJuradaConyuge"_s, contenido()) {}

REGISTRAR_DISENO(CRDecJuradaConyuge, u"CRDecJuradaConyuge"_s);
