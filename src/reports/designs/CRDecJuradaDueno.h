#pragma once

#include "reports/designs/DeclaracionDePersonas.h"

// "Declaración Jurada del dueño de la empresa.": the owner of a sole-owner company declares and signs.
// Parameter: Empresa.
class CRDecJuradaDueno : public DeclaracionDePersonas
{
public:
    CRDecJuradaDueno();
};
