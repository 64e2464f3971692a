#pragma once

#include "reports/designs/PiezasFormulario.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A table's columns sized to what the form prints (Forms 5 and 6 and the equipment outside the balance):
// its columns of amounts grow to the widest amount the form holds, and the columns of free text give
// them the room, never below what keeps every word of their caption or of their values whole. On
// ordinary amounts every column keeps its declared width. A design measures its rows once they are
// loaded (Informe::AlCargarFilas), before anything is formatted:
//
//     const QHash<QString, Minimo> minimos{{u"Marca"_s, {AnchoMinimoTitulo(u"Marca"_s, 28),
//                                                        AnchoMinimoValores(marcas)}}};
//     const QList<Columna> anchas = CederAImportes(columnas, {u"Costo"_s}, AnchoMinimoValores(costos),
//                                                  minimos);
//     AnchosTabla(*this, u"Equipo"_s, 0, anchas);
namespace Piezas {

// What a column that gives room keeps at the least.
struct Minimo
{
    double titulo = 0.0;  // its caption, every word whole (AnchoMinimoTitulo)
    double valores = 0.0; // the longest word of its values (AnchoMinimoValores)
};

// The least width of a column whose caption keeps every word whole in the lines of the captions' box
// (TituloTabla, alto points high), at the captions' size.
double AnchoMinimoTitulo(const QString& titulo, double alto);
// The least width of a column of a table's rows (FilaTabla) that holds the longest word of its values
// at the rows' size; 0 for no value.
double AnchoMinimoValores(const QStringList& valores);

// The columns, with those named in importes widened to ancho when narrower. The room comes from the
// columns named in minimos, each giving in proportion to what it has above its minimum: first above what
// the words of its values ask, then, only when that is short, above what its caption asks. The other
// columns keep their widths; when even that room is short, the columns of amounts share what there is.
QList<Columna> CederAImportes(QList<Columna> columnas, const QStringList& importes, double ancho,
                              const QHash<QString, Minimo>& minimos);

// Moves a table laid out by TituloTabla and FilaTabla (its row's objects after prefijo) in informe, from
// x, to the columns' widths: every caption with its box, value and rule goes to its column's new place.
// Called before the table's sections are formatted.
void AnchosTabla(Reporte::Informe& informe, const QString& prefijo, double x, const QList<Columna>& columnas);

} // namespace Piezas
