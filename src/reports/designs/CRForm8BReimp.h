#pragma once

#include "reports/designs/Formulario8B.h"

// The corrected copy of Form 8B (Formulario8B.h), shown after that of Form 8A. Parameter fields, set by
// name: Empresa, FechaPres (the date of the presentation corrected). Subreport: Certificacion.
class CRForm8BReimp : public Formulario8B
{
public:
    CRForm8BReimp();
};
