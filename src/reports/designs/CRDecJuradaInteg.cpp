/*
 * Describes the statement of a company's members as data for DeclaracionDePersonas: one query row
 * per member, a shared opening paragraph, plural clauses and four signer fields. Its registration
 * shares an entry key with the sole owner's statement, split by the kind of person.
 */
#include "reports/designs/CRDecJuradaInteg.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

ContenidoDeclaracion contenido()
{
    // CARACTER is read from INTEGRANTEEMP, not from PERSONA, because it belongs to the membership:
    // the same person may hold a different office in another company. Matching a person takes both
    // document type and number, as a number alone can repeat across types. A member without a
    // PERSONA record stays in the list through the LEFT JOIN.
    return {
        u"Declaración Jurada de los Integrantes de la Sociedad."_s,
        {},
        u"SELECT I.EMPRESA, I.TIPODOC, I.NUMERODOC, P.APELLIDO, P.NOMBRE, P.CUIL, I.CARACTER "
        "FROM INTEGRANTEEMP I LEFT JOIN PERSONA P ON P.TIPODOC = I.TIPODOC AND P.NUMERODOC = I.NUMERODOC"_s,
        [](const Fila& f) {
            // The wording is plural and names only the company, so it does not depend on which
            // member's row is passed in.
            return QString(
                u"Los abajo firmantes, en su carácter de integrantes de la sociedad "_s +
                DeclaracionDePersonas::EmpresaYCuit(f) +
                u", declaran bajo juramento ante el Registro de Contratistas de Obras Públicas que:"_s);
        },
        {u"No se encuentran comprendidos en ninguna de las causales de inhabilidad o incompatibilidad que "
         u"las "
         "normas vigentes establecen para contratar con el Estado."_s,
         u"No revisten la calidad de agentes o funcionarios de la Administración Pública Nacional, "
         u"Provincial "
         "o Municipal."_s,
         u"No se encuentran declarados en quiebra ni en concurso preventivo, ni afectados por inhibición "
         "general de bienes."_s,
         u"No han sido condenados por delitos dolosos contra la propiedad o contra la Administración "
         "Pública."_s,
         u"Los datos consignados en los formularios y en la documentación que acompañan la presentación de "
         "la sociedad son veraces y completos, y conocen que su falsedad los hará pasibles de las sanciones "
         "que establezca la normativa vigente."_s,
         u"Se obligan a comunicar al Registro toda modificación en la integración de la sociedad y en los "
         "datos declarados."_s},
        {{u"Firmante"_s, u"Apellido y Nombre"_s, PiezasDeclaracion::ApellidoYNombre},
         {u"Documento"_s, u"Documento"_s, PiezasDeclaracion::DocumentoPersona},
         {u"Cuil"_s, u"CUIL"_s, [](const Fila& f) { return Piezas::Cuit(f.Valor(u"CUIL"_s)); }},
         {u"Caracter"_s, u"Carácter"_s, [](const Fila& f) { return f.Valor(u"CARACTER"_s); }}},
    };
}

} // namespace

CRDecJuradaInteg::CRDecJuradaInteg() : DeclaracionDePersonas(u"CRDecJuradaInteg"_s, contenido()) {}

// The key DecJuradaInteg is also used by CRDecJuradaDueno; PersonaClave::Juridica here and Fisica
// there keep the two entries distinct, so a change of key has to be made in both.
REGISTRAR_DISENO(CRDecJuradaInteg, u"CRDecJuradaInteg"_s,
                 {u"DecJuradaInteg"_s,
                  u"Declaración Jurada de los Integrantes de la Sociedad..."_s,
                  {},
                  PersonaClave::Juridica});
