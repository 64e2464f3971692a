#pragma once

#include "reports/designs/FormularioEmpresa.h"

// The layout the four equipment designs share: the company header on every page with the captions of
// the list below it, one ruled row per item of the company's equipment (in the balance presented, or
// incorporated after it), the totals of cost and net value, and the signature. Form 5 and its corrected
// copy tell "La empresa no posee bienes de uso declarados en el balance." when there is no item; Form 5
// also prints the closing date of the balance presented.
//
// The detail reads one row per item; a form with the empty-detail message reads a single row whose
// HAYEQUIPO is 0 when the company has no item (the tested field). No subreports.
class FormularioEquipos : public FormularioEmpresa
{
protected:
    struct Variante
    {
        OpcionesCabecera cabecera;
        bool enBalance = true;   // items in the balance (ENBALANCE 'S'), else incorporated later ('N')
        bool conMensaje = false; // the empty-detail message
        bool correccion = false; // parameter fields FECHAPRES and Empresa (in the cabecera's order)
    };
    FormularioEquipos(const QString& nombre, const Variante& variante);
};
