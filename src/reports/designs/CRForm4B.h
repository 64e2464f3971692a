#pragma once

#include "reports/designs/Formulario4B.h"

// Form 4B, "Estado de Resultados", of the balance a presentation carries. Parameter field: 1 Empresa.
class CRForm4B : public Formulario4B
{
public:
    CRForm4B();
};
