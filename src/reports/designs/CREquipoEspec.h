#pragma once

#include "reports/designs/Formulario.h"

// "Equipo Faltante para la Inscripción en la Especialidad": the equipment rows its caller hands over as
// the data source (EstablecerOrigenDatos), printed as they come. No parameter, no frame, no handler.
class CREquipoEspec : public Formulario
{
public:
    CREquipoEspec();
};
