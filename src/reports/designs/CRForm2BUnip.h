#pragma once

#include "reports/designs/Formulario2B.h"

// Form 2B of a natural person: the shared layout (Formulario2B.h), without members.
class CRForm2BUnip : public Formulario2B
{
public:
    CRForm2BUnip();
};
