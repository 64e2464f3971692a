#pragma once

#include "reports/designs/DeclaracionDePersonas.h"

// "Declaración Jurada del Cónyuge del dueño de la empresa.": the owner's spouse declares and signs;
// an owner who is not married (CASADO other than 'S') has no spouse to sign. Parameter: Empresa.
class CRDecJuradaConyuge : public DeclaracionDePersonas
{
public:
    CRDecJuradaConyuge();
};
