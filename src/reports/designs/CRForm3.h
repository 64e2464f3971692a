#pragma once

#include "reports/designs/Formulario.h"

// Form 3, "Referencias de la Empresa": the company's bank and commercial references (subreport
// Referencias), each kind under its heading. Parameter field: 1 Empresa.
class CRForm3 : public Formulario
{
public:
    CRForm3();
};
