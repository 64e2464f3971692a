#pragma once

#include "reports/designs/Formulario10.h"

// Form 10 for a company that bids in a joint venture of the province ("En UTE Valdorina"), with
// whether each company brings technical capacity. Layout, parameters and
// subreports: Formulario10.h.
class CRForm10UteVLD : public Formulario10
{
public:
    CRForm10UteVLD();
};
