#pragma once

#include "reports/designs/Formulario8B.h"

// Form 8B, the certifications of the production period (Formulario8B.h); shown after Form 8A, never by
// a key of its own. Parameter field: 1 Empresa. Subreport: Certificacion.
class CRForm8B : public Formulario8B
{
public:
    CRForm8B();
};
