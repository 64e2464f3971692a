#pragma once

#include "reports/designs/Formulario7.h"

// Form 7, "Datos para determinar la Capacidad Técnica" (Formulario7.h). Parameter field: 1 Empresa.
class CRForm7 : public Formulario7
{
public:
    CRForm7();
};
