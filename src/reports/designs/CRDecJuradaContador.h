#pragma once

#include "reports/designs/DeclaracionDePersonas.h"

// "Declaración Jurada del Contador de la empresa.": the company's accountants declare and sign.
// Parameter: Empresa.
class CRDecJuradaContador : public DeclaracionDePersonas
{
public:
    CRDecJuradaContador();
};
