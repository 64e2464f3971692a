/*
 * Configures the shared real-estate layout with its flag off, under key 6.
 */
#include "reports/designs/CRForm6.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm6::CRForm6() : FormularioInmuebles(u"CRForm6"_s, false) {}

REGISTRAR_DISENO(CRForm6, u"CRForm6"_s, {u"6"_s, u"Bienes Raíces de la Empresa..."_s, {}});
