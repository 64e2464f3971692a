#pragma once

#include "reports/designs/Formulario4A.h"

// Form 4A, "Estado de Situación Patrimonial", of the balance a presentation carries. Parameter field:
// 1 Empresa.
class CRForm4A : public Formulario4A
{
public:
    CRForm4A();
};
