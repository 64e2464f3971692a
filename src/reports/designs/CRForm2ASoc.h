#pragma once

#include "reports/designs/DomiciliosEmpresa.h"
#include "reports/designs/Formulario2A.h"

// Form 2A of a legal person. Besides the shared layout (Formulario2A.h) it leaves out the real and the
// in-province address sections, with their companion texts, when the company has no such address.
class CRForm2ASoc : public Formulario2A
{
public:
    CRForm2ASoc();

private:
    void DetailSection1_Format();
    void DetailSection8_Format();
    void DetailSection11_Format();

    DomiciliosEmpresa::Domicilios domicilios_;
};
