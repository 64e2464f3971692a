#pragma once

#include "reports/designs/Formulario9.h"

// The corrected copy of Form 9 (Formulario9.h): the sums of each work's extensions as plain texts, no
// joint-venture share and no tender. Subreport: ObrasEjec.
class CRForm9Reimp : public Formulario9
{
public:
    CRForm9Reimp();

    void PageFooterSection1_Format() override;

private:
    void ObrasEjec_DetailSection1_Format();
};
