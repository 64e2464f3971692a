/*
 * Configures the shared 4A layout with its flag off and registers it under key 4A with the six
 * names of its parts.
 */
#include "reports/designs/CRForm4A.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm4A::CRForm4A() : Formulario4A(u"CRForm4A"_s, false) {}

REGISTRAR_DISENO(CRForm4A, u"CRForm4A"_s,
                 {u"4A"_s,
                  u"Estado de Situación Patrimonial..."_s,
                  {u"ActivoCte"_s, u"ActivoNCte"_s, u"PasivoCte"_s, u"PasivoNoCte"_s, u"TotalActivo"_s,
                   u"TotalPasivo"_s}});
