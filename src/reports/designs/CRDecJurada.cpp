/*
 * Builds a one-off statement with no query behind it: the constructor puts the heading and title
 * in the report header, the fixed paragraphs in the body, and place, date and four signature
 * spaces in the report footer. The wording lives in texto(), apart from the layout, and
 * AgregarTextoFijo turns it into print. The registration at the end uses the same name the
 * constructor gives to Formulario.
 */
#include "reports/designs/CRDecJurada.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/PiezasDeclaracion.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace PiezasDeclaracion;

namespace {

// The list order is the print order: the opening paragraph ends in "que:" and each Item completes
// that sentence, so the paragraph has to stay first.
QList<ParrafoFijo> texto()
{
    using enum TipoParrafo;
    // Adjacent literals join into one string with nothing between them, so a piece that ends in
    // the middle of a sentence has to carry its own trailing space.
    return {
        {Parrafo,
         u"Quien suscribe, en representación de la empresa cuyos datos se consignan en los formularios "
         "que integran esta presentación, declara bajo juramento ante el Registro de Contratistas de "
         "Obras Públicas que:"_s},
        {Item, u"Todos los datos consignados en los formularios y en la documentación que los acompañan son "
               "veraces y completos, y concuerdan con los registros y los documentos originales de la "
               "empresa."_s},
        {Item,
         u"La información del archivo de la presentación es la misma que la de los formularios impresos, "
         "que llevan su mismo código de control."_s},
        {Item, u"La empresa no se encuentra comprendida en ninguna de las causales de inhabilidad o "
               "incompatibilidad que las normas vigentes establecen para contratar con el Estado."_s},
        {Item, u"La empresa no se encuentra en estado de quiebra, concurso preventivo ni liquidación."_s},
        {Item, u"Acepta que el Registro verifique la información declarada y requiera la documentación "
               "respaldatoria que estime necesaria."_s},
        {Item,
         u"Conoce y acepta las Condiciones Generales del Registro de Contratistas de Obras Públicas, que "
         "integran esta presentación."_s},
        {Item,
         u"Constituye domicilio, a todos los efectos de la presentación, en el domicilio en la Provincia "
         "declarado en los formularios, donde serán válidas todas las notificaciones que se cursen."_s},
        {Item,
         u"Conoce que la falsedad u omisión de los datos declarados lo hará pasible de las sanciones que "
         "establezca la normativa vigente, sin perjuicio de las demás responsabilidades que "
         "correspondan."_s},
    };
}

} // namespace

CRDecJurada::CRDecJurada() : Formulario(u"CRDecJurada"_s, TipoMarco::DeclaracionSinMarca)
{
    // Only this preview option is named; the others keep the defaults of the options type.
    EnVistaPrevia({.noMostrarFechaPres = false});
    const double ancho = AnchoUtil();

    auto& encabezado = EncabezadoInforme(64);
    AgregarEncabezadoAutoridad(encabezado);
    Titulo(encabezado, 24, ancho, u"Declaración Jurada"_s);

    AgregarTextoFijo(*this, ancho, texto());

    auto& pie = PieInforme(200);
    LugarYFecha(pie, 30, ancho);
    // Two equal columns with a gap of 40 between them: for a width of 540 each takes 250, and the
    // second starts at 290 and ends at 540.
    const double columna = (ancho - 40) / 2;
    Piezas::Firma(pie, u"Firma"_s, 0, 120, columna, u"Firma"_s);
    Piezas::Firma(pie, u"Aclaracion"_s, columna + 40, 120, columna, u"Aclaración"_s);
    Piezas::Firma(pie, u"Caracter"_s, 0, 170, columna, u"Carácter"_s);
    Piezas::Firma(pie, u"DocumentoFirmante"_s, columna + 40, 170, columna, u"Tipo y Nº de Documento"_s);
}

REGISTRAR_DISENO(CRDecJurada, u"CRDecJurada"_s);
