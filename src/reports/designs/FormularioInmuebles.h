#pragma once

#include "reports/designs/FormularioEmpresa.h"

// The layout both Form 6 designs share, "Bienes Raíces de Propiedad de la Empresa": the company header on
// every page with the captions of the list below it, one ruled row per property of the company, the
// totals of cost and net value, and the signature; "La empresa no posee inmuebles." when it has none.
// Form 6 also prints the closing date of the balance presented.
//
// The detail reads one row per property, or a single row whose HAYBIEN is 0 (the tested field) when the
// company has none. No subreports.
class FormularioInmuebles : public FormularioEmpresa
{
protected:
    // The corrected copy reads the company record alone, takes the parameter fields Empresa and
    // FECHAPRES and prints no balance date.
    FormularioInmuebles(const QString& nombre, bool correccion);
};
