#pragma once

#include "reports/designs/Formulario4A.h"

// The corrected copy of Form 4A: the same logic, with the correction's date. Parameter fields: 1 FECHAPRES,
// 2 Empresa.
class CRForm4AReimp : public Formulario4A
{
public:
    CRForm4AReimp();
};
