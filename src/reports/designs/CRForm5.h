#pragma once

#include "reports/designs/FormularioEquipos.h"

// Form 5, "Equipos de Propiedad de la Empresa (En Balance)": the equipment declared in the balance presented,
// the no-equipment message and the balance's closing date. Parameter field: 1 Empresa.
class CRForm5 : public FormularioEquipos
{
public:
    CRForm5();
};
