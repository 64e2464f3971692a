/*
 * Configures the shared form 8B as a correction. The date is bound to FechaPres by an explicit
 * name, because this design does not spell it FECHAPRES.
 */
#include "reports/designs/CRForm8BReimp.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

CRForm8BReimp::CRForm8BReimp() : Formulario8B(u"CRForm8BReimp"_s, true)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Parametro(u"FechaPres"_s, TipoParametro::Fecha);
    Recibe(Dato::Empresa);
    Recibe(Dato::Fecha, {{{}, u"FechaPres"_s}});
}

REGISTRAR_DISENO(CRForm8BReimp, u"CRForm8BReimp"_s,
                 {{}, u"Antecedente de Producción..."_s, {u"Certificacion"_s}});
