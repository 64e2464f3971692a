#pragma once

#include "reports/designs/Formulario.h"

// Form 11, "Comunicación de Cuenta Bancaria a la vista": the company's bank account (subreport Cuenta)
// and its holders (subreport Titulares), with the date of the communication and the person who files it.
// It carries no folio and no control code: a print run hands its page number on unchanged.
//
// Parameter fields: 1 Empresa (the company code), 2 FECHAPRES (the date of the communication, a date
// value), 3 NroDoc and 4 TipoDoc (the document number and type of the person who files it, plain texts).
class CRForm11 : public Formulario
{
public:
    CRForm11();
};
