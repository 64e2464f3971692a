#pragma once

#include "reports/designs/Formulario4B.h"

// The corrected copy of Form 4B: the same logic, with the correction's date. Parameter fields: 1 FECHAPRES,
// 2 Empresa.
class CRForm4BReimp : public Formulario4B
{
public:
    CRForm4BReimp();
};
