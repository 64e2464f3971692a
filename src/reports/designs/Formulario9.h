#pragma once

#include "reports/designs/CifrasFormulario.h"
#include "reports/designs/Formulario.h"

// The layout both Form 9 designs share, "Declaración Jurada de Obras en Ejecución": the company's works
// without an end date (subreport ObrasEjec), one row each with its term and amount, the sums of its
// extensions and, in Form 9, the company's share of a joint venture; the page header repeats the
// company and the column titles on every page.
//
// Parameter fields: 1 FECHAPRES, 2 Empresa. The handlers are the designs' own (CRForm9, CRForm9Reimp).
class Formulario9 : public Formulario
{
protected:
    // With filaVacia (Form 9) a company without works gives one row without a work, which shows the
    // notice instead; the corrected copy prints the notice below an empty list.
    Formulario9(const QString& nombre, bool filaVacia);

    // The work's row of ObrasEjec and the texts the handlers fill.
    Reporte::Informe& ObrasEjec();
    // The work's contract term (months) on the current row of ObrasEjec; nothing when it has none.
    std::optional<Decimal> PlazoContractual();
    void PageHeaderSection1_Format();
    // The signature block, in a report footer of its own: the last section of the form.
    void AgregarFirma();
};
