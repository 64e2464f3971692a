/*
 * Configures the shared form 7 with its flag off and adds a date to the company. The declaration
 * order gives Empresa field 1 and FECHAPRES field 2.
 */
#include "reports/designs/CRForm7Reimp.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

CRForm7Reimp::CRForm7Reimp() : Formulario7(u"CRForm7Reimp"_s, false)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Parametro(u"FECHAPRES"_s, TipoParametro::Fecha);
    Recibe(Dato::Empresa);
    Recibe(Dato::Fecha);
}

REGISTRAR_DISENO(CRForm7Reimp, u"CRForm7Reimp"_s,
                 {u"7Reimp"_s, u"Datos para determinar la Capacidad Técnica..."_s});
