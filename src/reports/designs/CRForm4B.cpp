/*
 * Configures the shared 4B layout with its flag off and registers it under key 4B.
 */
#include "reports/designs/CRForm4B.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm4B::CRForm4B() : Formulario4B(u"CRForm4B"_s, false) {}

REGISTRAR_DISENO(CRForm4B, u"CRForm4B"_s,
                 {u"4B"_s, u"Estado de Resultados..."_s, {u"Ingresos"_s, u"Egresos"_s}});
