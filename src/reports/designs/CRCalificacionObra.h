#pragma once

#include "reports/designs/Formulario.h"

// "Calificación de la empresa": the rating that a finished work earned the company, with the work's
// data (subreport Obra). Previewed from the works window under the key "Calificacion"; it has no folio,
// code or draft mark.
//
// Parameter fields: Empresa, IDObra (the work id); the subreport Obra's field 1 is the work id too.
class CRCalificacionObra : public Formulario
{
public:
    CRCalificacionObra();

    void ReportHeaderSection1_Format();
    // The rating: two decimals only when it has a fraction.
    void Subreport1_DetailSection3_Format();
};
