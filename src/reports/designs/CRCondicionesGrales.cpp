/*
 * Prints the general conditions that companies accept on registering, a document of fixed wording
 * with no parameters and no query. texto() supplies the paragraphs in their order, and the
 * constructor hands them to DocumentoDeTextoFijo with the title and the usable width. Changing the
 * conditions therefore means editing the list alone.
 */
#include "reports/designs/CRCondicionesGrales.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/PiezasDeclaracion.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace PiezasDeclaracion;

namespace {

// Pairs a kind of paragraph with its wording: one Parrafo as introduction, then twelve Item
// entries with the conditions. The list is built anew on each call and has no state.
QList<ParrafoFijo> texto()
{
    using enum TipoParrafo;
    // Adjacent literals are joined into one string, so a fragment that continues on the next line
    // must end in a space or two words would run together. The u prefix of the first fragment and
    // the _s suffix of the last apply to the whole string.
    return {
        {Parrafo,
         u"Las empresas que se inscriban o actualicen su inscripción en el Registro de Contratistas de "
         "Obras Públicas aceptan las siguientes condiciones:"_s},
        {Item, u"El Registro inscribe a las empresas que deseen contratar obras públicas en la Provincia, "
               "califica su capacidad técnica y económico-financiera y expide los certificados de capacidad "
               "para licitar."_s},
        {Item,
         u"Toda la información que la empresa suministre al Registro, en los formularios, en el archivo "
         "de la presentación y en la documentación que los acompaña, reviste el carácter de declaración "
         "jurada."_s},
        {Item, u"La presentación se compone de los formularios impresos por el sistema, de la documentación "
               "indicada en «Documentación a presentar» y del archivo de la presentación. Los formularios "
               "llevan un número de folio correlativo y el código de control de la presentación, que debe "
               "coincidir con el del archivo entregado."_s},
        {Item, u"Los formularios no deben ser alterados, enmendados ni completados a mano, salvo en los "
               "espacios destinados a las firmas, al lugar y a la fecha. Toda enmienda deberá ser salvada al "
               "pie por quien firma."_s},
        {Item, u"Cada hoja de los formularios será firmada por el representante de la empresa ante el "
               "Registro; las hojas de contenido contable, también por el contador de la empresa, y las de "
               "contenido técnico, por su representante técnico."_s},
        {Item, u"La documentación se presentará en original o en copia certificada por escribano público o "
               "por la autoridad que el Registro admita."_s},
        {Item, u"La empresa deberá actualizar su inscripción con cada nuevo ejercicio económico cerrado, "
               "dentro del plazo que el Registro establezca, y comunicar toda modificación de los datos "
               "declarados."_s},
        {Item, u"El Registro podrá verificar la información declarada, requerir aclaraciones y documentación "
               "complementaria, y formular observaciones, que la empresa subsanará mediante una solicitud de "
               "correcciones."_s},
        {Item, u"Las presentaciones incompletas o que no se ajusten a estas condiciones no serán tramitadas "
               "hasta que la empresa las complete."_s},
        {Item, u"La falsedad u omisión de los datos declarados dará lugar a las sanciones que establezca la "
               "normativa vigente, sin perjuicio de las demás responsabilidades que correspondan."_s},
        {Item,
         u"Las notificaciones se cursarán al domicilio constituido por la empresa en la Provincia, donde "
         "serán válidas todas las que se practiquen."_s},
        {Item, u"La inscripción en el Registro no obliga a la Administración a contratar con la empresa."_s},
    };
}

} // namespace

CRCondicionesGrales::CRCondicionesGrales()
    : Formulario(u"CRCondicionesGrales"_s, TipoMarco::DeclaracionSinMarca)
{
    // Names a single option; those not named keep the defaults of the options' type.
    EnVistaPrevia({.noMostrarFechaPres = false});
    // The width is asked for in the body, once the base class has been built with its kind of
    // frame. The whole content is set here, so the design needs no format handlers.
    DocumentoDeTextoFijo(*this, AnchoUtil(), u"Condiciones Generales"_s, texto());
}

REGISTRAR_DISENO(CRCondicionesGrales, u"CRCondicionesGrales"_s,
                 {u"Condiciones"_s, u"Condiciones Generales..."_s});
