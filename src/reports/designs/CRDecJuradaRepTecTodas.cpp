/*
 * Describes the joint statement of the technical representatives as data for
 * DeclaracionDePersonas. It differs from the single representative's statement in its filter, its
 * plural wording and its lack of extra parameters; the query and signer fields come from the same
 * helpers.
 */
#include "reports/designs/CRDecJuradaRepTecTodas.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

ContenidoDeclaracion contenido()
{
    // COALESCE matters for a null DUEÑO: null <> 'S' is not true in SQL and would drop the
    // representative, while '' <> 'S' is true and keeps them. A value of 'S' fails the test and is
    // left out.
    return {
        u"Declaración Jurada del Representante Técnico"_s,
        {},
        // A representative not marked as the owner (DUEÑO other than 'S', or empty) signs here.
        DeclaracionDePersonas::RepresentantesTecnicos(u"COALESCE(DE.\"DUEÑO\", '') <> 'S'"_s),
        [](const Fila& f) {
            return QString(
                u"Los abajo firmantes, Representantes Técnicos de la empresa "_s +
                DeclaracionDePersonas::EmpresaYCuit(f) +
                u", declaran bajo juramento ante el Registro de Contratistas de Obras Públicas que:"_s);
        },
        {u"Poseen título habilitante y matrícula profesional vigente para las especialidades en que actúan "
         "como Representantes Técnicos de la empresa."_s,
         u"Asumen la responsabilidad técnica de las obras que la empresa ejecute en dichas especialidades, "
         "en los términos del acta acuerdo celebrada con ella."_s,
         u"No revisten la calidad de agentes o funcionarios de la Administración Pública Nacional, "
         u"Provincial "
         "o Municipal."_s,
         u"No se encuentran comprendidos en ninguna de las causales de inhabilidad o incompatibilidad que "
         u"las "
         "normas vigentes establecen para contratar con el Estado."_s,
         u"Se obligan a comunicar al Registro el cese de su representación."_s,
         u"Los datos consignados en los formularios de la presentación que les conciernen son veraces y "
         "completos, y conocen que su falsedad los hará pasibles de las sanciones que establezca la "
         "normativa vigente."_s},
        DeclaracionDePersonas::FirmanteRepresentanteTecnico(),
    };
}

} // namespace

// No Recibe call is needed here, unlike in CRDecJuradaRepTecInd, since no single person has to be
// chosen.
CRDecJuradaRepTecTodas::CRDecJuradaRepTecTodas()
    : DeclaracionDePersonas(u"CRDecJuradaRepTecTodas"_s, contenido())
{
}

// The visible caption is the same as that of CRDecJuradaRepTecInd; the entry key is what tells the
// two apart.
REGISTRAR_DISENO(CRDecJuradaRepTecTodas, u"CRDecJuradaRepTecTodas"_s,
                 {u"DecJuradaRepTecTodas"_s,
                  u"Declaración Jurada del Representante Técnico de la Empresa..."_s});
