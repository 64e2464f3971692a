#pragma once

#include "reports/designs/Formulario2B.h"

// Form 2B of a legal person: the shared layout (Formulario2B.h) with the society's members (subreport
// Integrantes).
class CRForm2BSoc : public Formulario2B
{
public:
    CRForm2BSoc();
};
