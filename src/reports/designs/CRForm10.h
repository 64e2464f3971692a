#pragma once

#include "reports/designs/Formulario10.h"

// Form 10 for a company that bids alone ("Individual"): the bidding company under a group header that
// leaves out its share mention when it bids for the whole work. Layout, parameters and subreports:
// Formulario10.h.
class CRForm10 : public Formulario10
{
public:
    CRForm10();

    void CantidadEmpresas_GroupHeaderSection1_Format();
};
