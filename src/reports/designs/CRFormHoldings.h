#pragma once

#include "reports/designs/Formulario.h"

// "Participación en Grupos de Empresas": the groups the company controls (subreport GruposControlados)
// and the other groups it belongs to (subreport OtrosGrupos), each with its member companies.
// Parameter field: 1 Empresa.
class CRFormHoldings : public Formulario
{
public:
    CRFormHoldings();
};
