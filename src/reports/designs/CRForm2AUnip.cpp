/*
 * Takes the shared 2A layout for a natural person and attaches a single handler, which leaves the
 * province mark to the base class.
 */
#include "reports/designs/CRForm2AUnip.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm2AUnip::CRForm2AUnip() : Formulario2A(u"CRForm2AUnip"_s, false)
{
    SeccionPorNombre(u"DetailSection1"_s).AlFormatear(this, &CRForm2AUnip::DetailSection1_Format);
}

void CRForm2AUnip::DetailSection1_Format()
{
    MarcarEmpresaProvincia();
}

// Besides the subreports listed for a legal person, this list has Dueño and Conyuge, and its key
// is PersonaClave::Fisica.
REGISTRAR_DISENO(CRForm2AUnip, u"CRForm2AUnip"_s,
                 {u"2"_s,
                  u"Datos Sociales y Fiscales de la Empresa..."_s,
                  {u"DirReal"_s, u"DirLegal"_s, u"DirVld"_s, u"TelReal"_s, u"TelLegal"_s, u"TelVLD"_s,
                   u"Dueño"_s, u"Conyuge"_s, u"ModifRegistro"_s, u"ImpAFIP"_s, u"ActSecAfip"_s,
                   u"OtrasInsc"_s, u"CuentaBancaria"_s, u"Titulares"_s, u"Correos"_s},
                  PersonaClave::Fisica});
