/*
 * Builds the natural-person variant of form 2B by giving the shared layout its design name, then
 * registers it under that name.
 */
#include "reports/designs/CRForm2BUnip.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm2BUnip::CRForm2BUnip() : Formulario2B(u"CRForm2BUnip"_s, false) {}

REGISTRAR_DISENO(CRForm2BUnip, u"CRForm2BUnip"_s,
                 {u"2B"_s,
                  u"Datos Sociales y Fiscales de la Empresa..."_s,
                  {u"RepLegal"_s, u"RepTecnico"_s, u"Apoderados"_s},
                  PersonaClave::Fisica});
