/*
 * Configures the shared 4A layout with its flag on for the corrected copy, and registers it under
 * its own key with the same six names.
 */
#include "reports/designs/CRForm4AReimp.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm4AReimp::CRForm4AReimp() : Formulario4A(u"CRForm4AReimp"_s, true) {}

REGISTRAR_DISENO(CRForm4AReimp, u"CRForm4AReimp"_s,
                 {u"4AReimp"_s,
                  u"Estado de Situación Patrimonial..."_s,
                  {u"ActivoCte"_s, u"ActivoNCte"_s, u"PasivoCte"_s, u"PasivoNoCte"_s, u"TotalActivo"_s,
                   u"TotalPasivo"_s}});
