/*
 * Configures the shared form 8A for corrections, naming the corrected 8B as its follower, and
 * takes the company first and the date second.
 */
#include "reports/designs/CRForm8AReimp.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

CRForm8AReimp::CRForm8AReimp() : Formulario8A(u"CRForm8AReimp"_s, u"CRForm8BReimp"_s)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Parametro(u"FECHAPRES"_s, TipoParametro::Fecha);
    Recibe(Dato::Empresa);
    Recibe(Dato::Fecha);
}

REGISTRAR_DISENO(CRForm8AReimp, u"CRForm8AReimp"_s, {u"8AReimp"_s, u"Antecedente de Producción..."_s});
