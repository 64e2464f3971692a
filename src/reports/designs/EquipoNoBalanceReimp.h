#pragma once

#include "reports/designs/FormularioEquipos.h"

// The corrected copy of the equipment outside the balance: the same logic, the presentation date read from
// the company's presentation row. Parameter fields: 1 Empresa, 2 FECHAPRES.
class EquipoNoBalanceReimp : public FormularioEquipos
{
public:
    EquipoNoBalanceReimp();
};
