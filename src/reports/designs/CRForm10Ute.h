#pragma once

#include "reports/designs/Formulario10.h"

// Form 10 for a company that bids in a joint venture ("En UTE"). Layout, parameters and
// subreports: Formulario10.h.
class CRForm10Ute : public Formulario10
{
public:
    CRForm10Ute();
};
