#pragma once

#include "common/base/Decimal.h"
#include "reports/designs/Formulario.h"

// The layout both Form 8B designs share: the monthly certifications of each work of the company's
// production period inside that period (subreport Certificacion), the work's total below them, under a
// page header with the company and the period.
//
// Sections with logic: PageHeaderSection1 (the period), and in Certificacion the work's group and rows
// (the total certified).
class Formulario8B : public Formulario
{
protected:
    // fechaDelParametro: the presentation-date text shows the parameter FechaPres (the corrected copy);
    // otherwise the date of the company's presentation row.
    Formulario8B(const QString& nombre, bool fechaDelParametro);

private:
    void PageHeaderSection1_Format();
    void Certificacion_GroupHeaderSection1_Format();
    void Certificacion_DetailSection1_Format();
    void Certificacion_GroupFooterSection1_Format();

    Decimal total_; // the work's certifications, added exactly
};
