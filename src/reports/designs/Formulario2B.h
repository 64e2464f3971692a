#pragma once

#include "reports/designs/Formulario.h"

// The layout both Form 2B designs share, the second part of "Datos Sociales y Fiscales de la Empresa",
// printed in landscape: the company's people in numbered lists, legal representatives, members (legal
// person), technical representatives with the acronyms of their specialities, attorneys and accountants.
// The attorneys' list prints only when there are attorneys, so the accountants' heading takes the number
// that follows: two alternative headings, one shown.
//
// Parameter field: 1 Empresa. Subreports: RepLegal, Integrantes (legal person), RepTecnico, Apoderados,
// Contadores.
class Formulario2B : public Formulario
{
protected:
    Formulario2B(const QString& nombre, bool sociedad);

    void RepTecnico_GroupFooterSection2_Format();
    void Apoderados_ReportFooterSection1_Format();
    void Contadores_ReportHeaderSection1_Format();

private:
    bool hayApoderados_ = false;
};
