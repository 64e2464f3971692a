/*
 * Supplies the wording, query and signer fields of the accountants' statement, while
 * DeclaracionDePersonas does the layout. contenido() packs them in the order the base expects:
 * title, extra parameters, query, opening paragraph, clauses and signer columns. The constructor
 * only passes them on with the design's name.
 */
#include "reports/designs/CRDecJuradaContador.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

ContenidoDeclaracion contenido()
{
    // The empty second member means no parameters are added. The LEFT JOIN keeps an accountant who
    // has no PERSONA record, with name and CUIL null.
    return {
        u"Declaración Jurada del Contador de la empresa."_s,
        {},
        u"SELECT C.EMPRESA, C.TIPODOC, C.NUMERODOC, P.APELLIDO, P.NOMBRE, P.CUIL FROM CONTADORESEMP C "
        "LEFT JOIN PERSONA P ON P.TIPODOC = C.TIPODOC AND P.NUMERODOC = C.NUMERODOC"_s,
        [](const Fila& f) {
            // The explicit QString fixes the lambda's return type: with Qt's string builder
            // enabled, the sum would be an expression that refers to temporaries gone by the time
            // it is used.
            return QString(
                u"Los abajo firmantes, profesionales en Ciencias Económicas de la empresa "_s +
                DeclaracionDePersonas::EmpresaYCuit(f) +
                u", declaran bajo juramento ante el Registro de Contratistas de Obras Públicas que:"_s);
        },
        {u"Se encuentran matriculados y habilitados para el ejercicio de la profesión en el Consejo "
         "Profesional de Ciencias Económicas de su jurisdicción."_s,
         u"Los estados contables y los datos económicos y financieros consignados en los formularios de la "
         "presentación concuerdan con los registros contables de la empresa y con la documentación "
         "respaldatoria que han tenido a la vista."_s,
         u"No se encuentran comprendidos en ninguna de las causales de inhabilidad o incompatibilidad para "
         "actuar como profesionales de la empresa."_s,
         u"Conocen que la falsedad de lo declarado los hará pasibles de las sanciones que establezca la "
         "normativa vigente."_s},
        {{u"Firmante"_s, u"Apellido y Nombre"_s, PiezasDeclaracion::ApellidoYNombre},
         {u"Documento"_s, u"Documento"_s, PiezasDeclaracion::DocumentoPersona},
         {u"Cuil"_s, u"CUIT/CUIL"_s, [](const Fila& f) { return Piezas::Cuit(f.Valor(u"CUIL"_s)); }}},
    };
}

} // namespace

CRDecJuradaContador::CRDecJuradaContador() : DeclaracionDePersonas(u"CRDecJuradaContador"_s, contenido()) {}

REGISTRAR_DISENO(CRDecJuradaContador, u"CRDecJuradaContador"_s);
