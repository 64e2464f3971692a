#pragma once

#include "reports/designs/EstadoContable.h"

// The layout both Form 4B designs share, "Estado de Resultados": the income and expense accounts of the
// balance presented with their totals, and the result of the period: income less expenses,
// "###,###0.00", in the report footer.
//
// Subreports: Ingresos (DetailSection1), Egresos (DetailSection2).
class Formulario4B : public EstadoContable
{
protected:
    Formulario4B(const QString& nombre, bool correccion);

    // The result's text.
    static constexpr char16_t kResultado[] = u"ResultadoEjercicio";
};
