#pragma once

#include "reports/designs/Formulario8A.h"

// The corrected copy of Form 8A (Formulario8A.h); the corrected copy of Form 8B follows it in the
// preview. Parameter fields: 1 Empresa, 2 FECHAPRES.
class CRForm8AReimp : public Formulario8A
{
public:
    CRForm8AReimp();
};
