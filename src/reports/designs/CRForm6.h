#pragma once

#include "reports/designs/FormularioInmuebles.h"

// Form 6, "Bienes Raíces de Propiedad de la Empresa": the company's real estate and the closing date of
// the balance presented. Parameter field: 1 Empresa.
class CRForm6 : public FormularioInmuebles
{
public:
    CRForm6();
};
