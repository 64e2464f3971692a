#pragma once

#include "reports/engine/Pagina.h"

#include <QList>
#include <QString>

// Code 39 barcodes through libzint, kept as content in the page model and turned into bars only when
// a page is painted.
namespace Reporte {

// The value a Code 39 text encodes: the text without the "*" start and stop characters it carries
// (libzint adds its own).
QString ValorDeCodigoControl(const QString& texto);

// Code 39 when every character is one of its 43; full-ASCII Code 39 otherwise.
Simbologia SimbologiaPara(const QString& valor);

// The bars of a symbol: x and width in modules from its left edge. Empty when libzint refuses the value
// (a character outside ASCII).
struct Barras
{
    double modulos = 0.0;
    QList<QPair<double, double>> barras;
    bool Vacia() const { return barras.isEmpty(); }
};
Barras BarrasDe(Simbologia simbologia, const QString& valor);

// The user's message when libzint is missing from the installation (its bars are then empty); empty when
// it is there.
QString FaltaBibliotecaCodigos();

} // namespace Reporte
