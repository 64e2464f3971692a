#pragma once

#include "reports/designs/FormularioInmuebles.h"

// The corrected copy of Form 6: its header reads the company record alone and prints the correction's
// date. Parameter fields: 1 Empresa, 2 FECHAPRES.
class CRForm6Reimp : public FormularioInmuebles
{
public:
    CRForm6Reimp();
};
