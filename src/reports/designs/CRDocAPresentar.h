#pragma once

#include "reports/designs/Formulario.h"

// "Documentación a presentar": the documents a presentation hands in with the printed forms, an annex of
// every presentation. Fixed text; no parameter, no database, no heading. Frame kind DeclaracionSinMarca.
class CRDocAPresentar : public Formulario
{
public:
    CRDocAPresentar();
};
