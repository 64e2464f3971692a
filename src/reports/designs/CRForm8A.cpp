/*
 * Configures the shared form 8A, naming CRForm8B as the design that follows it, and takes the
 * company alone.
 */
#include "reports/designs/CRForm8A.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

CRForm8A::CRForm8A() : Formulario8A(u"CRForm8A"_s, u"CRForm8B"_s)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Recibe(Dato::Empresa);
}

REGISTRAR_DISENO(CRForm8A, u"CRForm8A"_s, {u"8A"_s, u"Antecedente de Producción..."_s});
