/*
 * Describes the statement of one technical representative, chosen by document, as data for
 * DeclaracionDePersonas. The query and the signer fields come from helpers it shares with the
 * statement for all representatives; only the filter, the singular wording and the preview set-up
 * differ.
 */
#include "reports/designs/CRDecJuradaRepTecInd.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

ContenidoDeclaracion contenido()
{
    // The two extra parameters are the placeholders of the filter on the next line, matched by
    // name, so their order in the list is free but their spelling is not. Both parts of the
    // document are compared, because the same number may exist under two document types.
    return {
        u"Declaración Jurada del Representante Técnico de la Empresa"_s,
        {u"NroDoc"_s, u"TipoDoc"_s},
        DeclaracionDePersonas::RepresentantesTecnicos(u"DE.TIPODOC = :TipoDoc AND DE.NUMERODOC = :NroDoc"_s),
        [](const Fila& f) {
            return QString(
                u"El abajo firmante, Representante Técnico de la empresa "_s +
                DeclaracionDePersonas::EmpresaYCuit(f) +
                u", declara bajo juramento ante el Registro de Contratistas de Obras Públicas que:"_s);
        },
        {u"Posee título habilitante y matrícula profesional vigente para las especialidades en que actúa "
         u"como "
         "Representante Técnico de la empresa."_s,
         u"Asume la responsabilidad técnica de las obras que la empresa ejecute en dichas especialidades, en "
         "los términos del acta acuerdo celebrada con ella."_s,
         u"No reviste la calidad de agente o funcionario de la Administración Pública Nacional, Provincial o "
         "Municipal."_s,
         u"No se encuentra comprendido en ninguna de las causales de inhabilidad o incompatibilidad que las "
         "normas vigentes establecen para contratar con el Estado."_s,
         u"Se obliga a comunicar al Registro el cese de su representación."_s,
         u"Los datos consignados en los formularios de la presentación que le conciernen son veraces y "
         "completos, y conoce que su falsedad lo hará pasible de las sanciones que establezca la normativa "
         "vigente."_s},
        DeclaracionDePersonas::FirmanteRepresentanteTecnico(),
    };
}

} // namespace

CRDecJuradaRepTecInd::CRDecJuradaRepTecInd() : DeclaracionDePersonas(u"CRDecJuradaRepTecInd"_s, contenido())
{
    // The design asks its caller for a person, which is what NroDoc and TipoDoc identify.
    Recibe(Dato::Persona);
    // Designated initializers must follow the order in which the options are declared.
    EnVistaPrevia({.noMostrarBorradorYFolio = true, .noMostrarFechaPres = false});
}

REGISTRAR_DISENO(CRDecJuradaRepTecInd, u"CRDecJuradaRepTecInd"_s,
                 {u"DecJuradaRepTecInd"_s,
                  u"Declaración Jurada del Representante Técnico de la Empresa..."_s});
