#pragma once

#include "reports/designs/Formulario2A.h"

// Form 2A of a natural person: the shared layout (Formulario2A.h) with the owner (subreport Dueño) and
// the spouse (subreport Conyuge). Its address sections always print.
class CRForm2AUnip : public Formulario2A
{
public:
    CRForm2AUnip();

private:
    void DetailSection1_Format();
};
