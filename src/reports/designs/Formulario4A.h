#pragma once

#include "reports/designs/EstadoContable.h"

// The layout both Form 4A designs share, "Estado de Situación Patrimonial": the accounts of the balance
// presented by class (current and non-current assets, current and non-current liabilities), the asset
// and liability totals, and the net worth: total assets less total liabilities, "###,###0.00".
//
// Subreports: ActivoCte, ActivoNCte, TotalActivo in DetailSection1 and 2; PasivoCte, PasivoNoCte,
// TotalPasivo in DetailSection3; the net worth in DetailSection4.
class Formulario4A : public EstadoContable
{
protected:
    Formulario4A(const QString& nombre, bool correccion);

    // The net worth's text.
    static constexpr char16_t kPatrimonioNeto[] = u"PatrimonioNeto";
};
