#pragma once

#include "reports/designs/Formulario8A.h"

// Form 8A, "Antecedentes de Producción" (Formulario8A.h); Form 8B follows it in the preview when it
// listed works. Parameter field: 1 Empresa.
class CRForm8A : public Formulario8A
{
public:
    CRForm8A();
};
