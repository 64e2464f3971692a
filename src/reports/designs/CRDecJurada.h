#pragma once

#include "reports/designs/Formulario.h"

// The general sworn statement of a presentation: fixed text, signed by hand by whoever presents it; no
// parameter and no database. Frame kind DeclaracionSinMarca; the authority heading stands on the first
// page only, written by the report header.
class CRDecJurada : public Formulario
{
public:
    CRDecJurada();
};
