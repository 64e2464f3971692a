#pragma once

#include "reports/designs/Formulario.h"

// "Condiciones Generales": the registry's general conditions, an annex of every presentation. Fixed
// text; no parameter, no database, no heading. Frame kind DeclaracionSinMarca.
class CRCondicionesGrales : public Formulario
{
public:
    CRCondicionesGrales();
};
