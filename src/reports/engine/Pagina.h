#pragma once

#include "reports/engine/Estilo.h"

#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

class QPainter;

// The page model: what a paginated form holds, as plain data in points from the paper's top-left corner.
// Painting reads it and never changes it; tests read it without painting. Hidden objects are absent.
namespace Reporte {

// One line of text. caja is where the text stands (its natural width, already aligned); a justified
// line spans its whole box and spreads espacioPalabras points more on each blank.
struct TextoPagina
{
    QRectF caja;
    QString texto;
    int estilo = 0; // index into Documento::estilos
    QString objeto; // the report object that produced it
    double espacioPalabras = 0.0;
};

struct LineaPagina
{
    QLineF linea;
    double grosor = 0.5;
    QString objeto;
};

struct CajaPagina
{
    QRectF caja;
    double grosor = 0.5;
    QString objeto;
};

enum class Simbologia
{
    Code39,        // the 43 characters of Code 39
    Code39Completo // full-ASCII Code 39, for values with other characters
};

// A barcode kept as its content; bars are drawn only when painting. texto is the readable line printed
// under the bars (empty: none).
struct CodigoPagina
{
    QRectF caja;
    Simbologia simbologia = Simbologia::Code39;
    QString valor;
    QString texto;
    int estilo = 0;
    QString objeto;
};

struct Pagina
{
    QList<TextoPagina> textos;
    QList<LineaPagina> lineas;
    QList<CajaPagina> cajas;
    QList<CodigoPagina> codigos;
    double altoEncabezado = 0.0; // height of this page's page header
    double altoPie = 0.0;        // height of this page's page footer

    // One line per primitive (texts first, in placing order): the golden text of a page.
    QString dump() const;

    // The texts that an object left on this page, in order (one per line of text).
    QStringList TextosDe(const QString& objeto) const;
    // The first text of the object, or a null QString when the object left none.
    QString TextoDe(const QString& objeto) const;
    // Whether the object left anything (text, line, box or barcode) on this page.
    bool Muestra(const QString& objeto) const;
    const CodigoPagina* CodigoDe(const QString& objeto) const;

    // Appends another page's primitives moved by (dx, dy).
    void Anexar(const Pagina& otra, double dx, double dy);
    bool Vacia() const;
};

struct Documento
{
    QString nombre;
    QPageSize::PageSizeId papel = QPageSize::A4;
    QPageLayout::Orientation orientacion = QPageLayout::Portrait;
    QList<Estilo> estilos;
    QList<Pagina> paginas;

    QSizeF TamanoPuntos() const;
    QPageLayout Disposicion() const; // paper, orientation, no margins: the layout already holds them
    int CantidadPaginas() const { return static_cast<int>(paginas.size()); }

    // Every page's dump under a line "== página n".
    QString dump() const;

    // Paints page indice (0-based) with the painter's units in points. The one painting entry of the
    // preview, the printer and PDF files.
    void paintPage(int indice, QPainter& pintor) const;
};

} // namespace Reporte
