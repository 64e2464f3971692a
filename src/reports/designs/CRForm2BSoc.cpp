/*
 * Selects the legal person variant of the shared 2B layout and registers it with its four
 * subreports under PersonaClave::Juridica.
 */
#include "reports/designs/CRForm2BSoc.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm2BSoc::CRForm2BSoc() : Formulario2B(u"CRForm2BSoc"_s, true) {}

REGISTRAR_DISENO(CRForm2BSoc, u"CRForm2BSoc"_s,
                 {u"2B"_s,
                  u"Datos Sociales y Fiscales de la Empresa..."_s,
                  {u"RepLegal"_s, u"Integrantes"_s, u"RepTecnico"_s, u"Apoderados"_s},
                  PersonaClave::Juridica});
