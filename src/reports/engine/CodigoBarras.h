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

// The bars of a symbol: x and width in modules (narrow elements) from its left edge, and the symbol's
// width in modules. Empty when libzint refuses the value (a character outside ASCII).
struct Barras
{
    double modulos = 0.0;
    QList<QPair<double, double>> barras;
    bool Vacia() const { return barras.isEmpty(); }
};
Barras BarrasDe(Simbologia simbologia, const QString& valor);

// What a reader scanning the printed page at 200 dots per inch needs: a narrowest bar of 0.25 mm and a
// white margin of ten modules at each side of the bars. Wider modules gain nothing and overflow the
// footer.
inline constexpr double kModuloMinimo = mm(0.25);
inline constexpr double kModuloMaximo = 1.2; // points
inline constexpr double kZonaQuieta = 10.0;  // modules

// The room a symbol takes with its margins, in modules.
inline double ModulosConMargen(const Barras& barras)
{
    return barras.modulos + 2 * kZonaQuieta;
}

// Where the bars of a symbol stand in its box: the module's width (points, at most kModuloMaximo) and
// the left edge of the first bar, the bars centred.
struct TrazadoBarras
{
    double modulo = 0.0;
    double x0 = 0.0;
};
TrazadoBarras TrazadoEn(const QRectF& caja, const Barras& barras);

// The user's message when libzint is missing from the installation (its bars are then empty); empty when
// it is there.
QString FaltaBibliotecaCodigos();

} // namespace Reporte
