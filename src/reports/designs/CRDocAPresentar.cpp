/*
 * Prints a fixed checklist in three parts: papers for every company, then those for legal persons,
 * then those for sole-owner companies. texto() holds the list as typed paragraphs and
 * DocumentoDeTextoFijo lays out title and body in one call, so the constructor has no sections of
 * its own to arrange.
 */
#include "reports/designs/CRDocAPresentar.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/PiezasDeclaracion.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace PiezasDeclaracion;

namespace {

// An Item belongs to the last Subtitulo above it merely by position, so a new document has to be
// inserted under the right subtitle. All three groups print whatever the kind of company.
QList<ParrafoFijo> texto()
{
    using enum TipoParrafo;
    // In each entry the u prefix and the _s suffix sit on different pieces of the literal, yet
    // apply to the whole joined string; the spaces at the breaks have to be written out.
    return {
        {Parrafo, u"Con los formularios impresos por el sistema, firmados en todas sus hojas, la empresa "
                  "presentará la documentación siguiente, en original o en copia certificada:"_s},
        {Subtitulo, u"Todas las empresas"_s},
        {Item, u"Nota de presentación dirigida al Registro, firmada por el representante de la empresa."_s},
        {Item,
         u"Archivo de la presentación grabado por el sistema, en el soporte que el Registro indique."_s},
        {Item,
         u"Constancias de inscripción ante la AFIP (CUIT), en el Impuesto sobre los Ingresos Brutos y en "
         "el IERIC."_s},
        {Item, u"Estados contables del último ejercicio cerrado, con dictamen de contador público y su firma "
               "certificada por el Consejo Profesional de Ciencias Económicas."_s},
        {Item, u"Títulos y constancias de matrícula profesional vigente de los representantes técnicos, y el "
               "acta acuerdo celebrada con cada uno de ellos."_s},
        {Item, u"Certificados o actas de recepción de las obras declaradas como antecedentes, expedidos por "
               "sus comitentes."_s},
        {Item, u"Comprobantes de la titularidad de los equipos y de los inmuebles declarados."_s},
        {Item, u"Constancia de la cuenta bancaria declarada, expedida por el banco."_s},
        {Subtitulo, u"Personas jurídicas"_s},
        {Item, u"Contrato social o estatuto y sus modificaciones, con la constancia de su inscripción en el "
               "Registro Público de Comercio."_s},
        {Item, u"Acta de designación de las autoridades vigentes y de distribución de cargos."_s},
        {Item, u"Poderes de los apoderados que actúen ante el Registro."_s},
        {Subtitulo, u"Empresas unipersonales"_s},
        {Item, u"Documento de identidad del titular y, si es casado, el de su cónyuge."_s},
        {Item, u"Constancia de inscripción en el Registro Público de Comercio, cuando corresponda."_s},
    };
}

} // namespace

CRDocAPresentar::CRDocAPresentar() : Formulario(u"CRDocAPresentar"_s, TipoMarco::DeclaracionSinMarca)
{
    // Naming just this option leaves the remaining preview options at their defaults.
    EnVistaPrevia({.noMostrarFechaPres = false});
    DocumentoDeTextoFijo(*this, AnchoUtil(), u"Documentación a presentar"_s, texto());
}

// The entry key, Documentacion, differs from the design's name, so the two are not
// interchangeable.
REGISTRAR_DISENO(CRDocAPresentar, u"CRDocAPresentar"_s,
                 {u"Documentacion"_s, u"Documentación a presentar..."_s});
