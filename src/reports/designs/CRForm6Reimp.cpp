/*
 * Configures the shared real-estate layout with its flag on and registers the corrected copy under
 * 6Reimp.
 */
#include "reports/designs/CRForm6Reimp.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm6Reimp::CRForm6Reimp() : FormularioInmuebles(u"CRForm6Reimp"_s, true) {}

REGISTRAR_DISENO(CRForm6Reimp, u"CRForm6Reimp"_s, {u"6Reimp"_s, u"Bienes Raíces de la Empresa..."_s, {}});
