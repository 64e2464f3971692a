#pragma once

#include "reports/designs/Formulario.h"

#include <QStringList>

// Small designs that show the engine's and the frame's behaviour with rows the test chooses.

// A form with the full frame (or another kind): a page header with the presentation date and one detail
// section of 200 points per row, so three rows fill a page.
class FormularioDePrueba : public Formulario
{
public:
    explicit FormularioDePrueba(int filas, TipoMarco marco = TipoMarco::Completo);
};

// Records every Format handler call, with the page number that the footer of the page had printed so far.
class DisenoConRegistro : public Formulario
{
public:
    explicit DisenoConRegistro(int filas, double altoDetalle = 200);
    QStringList llamadas;
};
