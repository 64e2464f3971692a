/*
 * Configures the shared form 7 with its flag on, then declares Empresa and binds the company to
 * it.
 */
#include "reports/designs/CRForm7.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

CRForm7::CRForm7() : Formulario7(u"CRForm7"_s, true)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Recibe(Dato::Empresa);
}

REGISTRAR_DISENO(CRForm7, u"CRForm7"_s, {u"7"_s, u"Datos para determinar la Capacidad Técnica..."_s});
