#pragma once

#include "reports/designs/Formulario7.h"

// The corrected copy of Form 7 (Formulario7.h): the presentation date is that of the presentation
// corrected. Parameter fields: 1 Empresa, 2 FECHAPRES.
class CRForm7Reimp : public Formulario7
{
public:
    CRForm7Reimp();
};
