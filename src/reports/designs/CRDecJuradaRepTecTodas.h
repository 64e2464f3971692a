#pragma once

#include "reports/designs/DeclaracionDePersonas.h"

// "Declaración Jurada del Representante Técnico": every technical representative of the company
// but its owner (who signs the owner's statement) declares and signs. Parameter: Empresa.
class CRDecJuradaRepTecTodas : public DeclaracionDePersonas
{
public:
    CRDecJuradaRepTecTodas();
};
