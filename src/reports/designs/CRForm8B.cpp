/*
 * Configures the shared form 8B for one company and registers it with an empty key but with its
 * subreport Certificacion.
 */
#include "reports/designs/CRForm8B.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

CRForm8B::CRForm8B() : Formulario8B(u"CRForm8B"_s, false)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Recibe(Dato::Empresa);
}

REGISTRAR_DISENO(CRForm8B, u"CRForm8B"_s, {{}, u"Antecedente de Producción..."_s, {u"Certificacion"_s}});
