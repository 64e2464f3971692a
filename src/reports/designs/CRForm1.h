#pragma once

#include "reports/designs/DomiciliosEmpresa.h"
#include "reports/designs/Formulario.h"

// Form 1, "Solicitud de Inscripción / Actualización": the request itself, with the kind of procedure,
// the person who files it, the specialities applied for and the company's addresses with their phones.
//
// Parameter fields: 1 Empresa (the company code), 2 FECHAPRES (the presentation date, a date value).
// Subreports: DirLegal, TelLegal, DirReal, TelReal, DirVLD, TelVLD, Especialidades.
// The real and in-province address sections are left out when they repeat another address or are
// empty; the legal address prints with or without the note that it is the only one declared.
class CRForm1 : public Formulario
{
public:
    CRForm1();

private:
    void DetailSection1_Format();
    void DetailSection6_Format();
    void DetailSection7_Format();
    void DirLegal_DetailSection1_Format();
    void DirLegal_DetailSection2_Format();

    DomiciliosEmpresa::Domicilios domicilios_;
};
