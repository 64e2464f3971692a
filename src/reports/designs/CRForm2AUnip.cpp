#include "reports/designs/CRForm2AUnip.h"

using namespace Qt::StringLiterals;

CRForm2AUnip::CRForm2AUnip() : Formulario2A(u"CRForm2AUnip"_s, false)
{
    SeccionPorNombre(u"DetailSection1"_s).AlFormatear(this, &CRForm2AUnip::DetailSection1_Format);
}

void CRForm2AUnip::DetailSection1_Format()
{
    MarcarEmpresaProvincia();
}
