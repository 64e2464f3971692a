#pragma once

#include "reports/designs/Formulario.h"

// "Equipo Mínimo por Especialidad": the equipment classes each speciality in force requires, from the
// shipped lookups. No parameter, no frame, no handler.
class CREquipoMin : public Formulario
{
public:
    CREquipoMin();
};
