/*
 * Configures the shared 4B layout with its flag on and registers the corrected copy under 4BReimp.
 */
#include "reports/designs/CRForm4BReimp.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm4BReimp::CRForm4BReimp() : Formulario4B(u"CRForm4BReimp"_s, true) {}

REGISTRAR_DISENO(CRForm4BReimp, u"CRForm4BReimp"_s,
                 {u"4BReimp"_s, u"Estado de Resultados..."_s, {u"Ingresos"_s, u"Egresos"_s}});
