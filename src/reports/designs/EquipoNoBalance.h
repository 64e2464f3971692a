#pragma once

#include "reports/designs/FormularioEquipos.h"

// "Equipos de Propiedad de la Empresa (Fuera de Balance)": the equipment incorporated after the balance
// presented. Parameter field: 1 Empresa.
class EquipoNoBalance : public FormularioEquipos
{
public:
    EquipoNoBalance();
};
