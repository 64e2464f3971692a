#pragma once

#include "reports/designs/FormularioEquipos.h"

// The corrected copy of Form 5: its header reads the company joined to any presentation row and prints the
// correction's date; no balance date. Parameter fields: 1 FECHAPRES, 2 Empresa.
class CRForm5Reimp : public FormularioEquipos
{
public:
    CRForm5Reimp();
};
