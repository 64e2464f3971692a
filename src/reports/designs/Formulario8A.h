#pragma once

#include "reports/designs/Formulario.h"
#include "reports/designs/ReglasFormObras.h"

// The layout both Form 8A designs share, "Antecedentes de Producción": under the company header and the
// production period, the works of the period in a ruled table, one row per speciality of each work, the
// rows of one work under one number, with the work's term and extensions and the company's share when
// it was built in a joint venture. ExistenObras tells the preview whether Form 8B follows.
//
// Sections with logic: ReportHeaderSection1 (restarts the numbering), PageHeaderSection1 (company header
// and period), DetailSection1 (a row, or the note of a period without works).
class Formulario8A : public Formulario
{
protected:
    Formulario8A(const QString& nombre, const QString& siguiente);

private:
    void ReportHeaderSection1_Format();
    void PageHeaderSection1_Format();
    void DetailSection1_Format();

    QString razonSocial_;
    ReglasFormObras::NumeradorObras numerador_;
};

// Writes the production period of the company of the parameter Empresa into the texts PeriodoInicio and
// PeriodoFin ("03/2003"); a company without a period leaves them as they were. Forms 8A and 8B.
void EscribirPeriodoProduccion(Reporte::Informe& diseno);
// The period's cells, for both forms: "Período de producción", from y. Returns the height used.
double CeldasPeriodo(Reporte::Seccion& seccion, double x, double y, double ancho);
