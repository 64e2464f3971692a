#pragma once

#include "common/base/CifraGuardada.h"
#include "reports/engine/Datos.h"
#include "reports/engine/Informe.h"
#include "reports/engine/Seccion.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

// The pieces the registry's forms are drawn with, shared by every design: the form's heading (number
// and title), title bands, boxed cells with a small caption over their value, ruled tables whose rows
// grow with their text, tick boxes, signature lines, and the formats of the values they print.
// Each piece adds named objects to a section; names derive from the name given, so a piece can be used
// many times in one report. Positions are points from the section's top-left corner.
namespace Piezas {

// --- Styles.
Reporte::Estilo EstiloRotulo(); // the caption of a cell or of a table column
Reporte::Estilo EstiloValor();  // a value
Reporte::Estilo EstiloBanda();  // the title of a band
Reporte::Estilo EstiloTitulo(); // the title of the form
Reporte::Estilo EstiloNota();   // a note or a paragraph of the form's own text
inline constexpr double kAltoBanda = 16.0;
inline constexpr double kAltoCelda = 24.0;

// --- Values as the forms print them; null prints as the empty text.
// A date (a QDate, or a stored "yyyy-MM-dd" text) as "dd/mm/yyyy"; any other text as it is.
QString Fecha(const QVariant& valor);
// A CUIT or CUIL of 11 digits as "30-71234567-1"; any other text as it is.
QString Cuit(const QVariant& valor);
// 'S' as "SI", 'N' as "NO"; anything else as it is.
QString SiNo(const QVariant& valor);
// The whole-or-two-decimals rule on a field, for the row being formatted: its value read as the figure
// nombre names (CifraGuardada), printed with two decimals when it has a fraction and none otherwise
// (Formato::EnteroODosDecimales). Called by the handler of the field's section.
void EnteroODosDecimales(Reporte::ObjetoCampo& campo, const CifraGuardada::Nombre& nombre,
                         const Formato::Rango& rango = Formato::kFinito);

// The value of a date parameter: a date, or the legacy date literal "#mm/dd/yyyy#" (also without the
// "#"), or a "yyyy-MM-dd" text. An invalid date when it holds none.
QDate FechaDeParametro(const QVariant& valor);
// The value of a text parameter; a value handed between apostrophes (the legacy form) loses them.
QString TextoDeParametro(const QVariant& valor);

// --- Pieces.
// The heading of a numbered form: the form's number in a box at the right ("FORMULARIO Nº 2 A"), its
// title centred below. Objects "NumeroFormulario", "CajaNumeroFormulario" (none when numero is empty),
// "Titulo", each after prefijo. Returns the height used from y.
double EncabezadoFormulario(Reporte::Seccion& seccion, double y, double ancho, const QString& numero,
                            const QString& titulo, const QString& prefijo = {});

// The company's name and CUIT in two cells, as the heading of every page of a form repeats them: the
// fields "EmpresaRazonSocial" and "EmpresaCuit", from the report's columns RAZONSOCIAL and CUIT.
// Returns the height used.
double CeldasEmpresa(Reporte::Seccion& seccion, double y, double ancho);

// A band across the width: a box holding a bold title ("1. DOMICILIO LEGAL"). Objects nombre and
// nombre + "Caja". A table below it, in a subreport of the same section, repeats the band on each page it
// continues on.
Reporte::ObjetoTexto& Banda(Reporte::Seccion& seccion, const QString& nombre, double y, double ancho,
                            const QString& titulo);

// A boxed cell: the caption small at the top, the value below. The value is the field nombre (the
// caption nombre + "Rotulo", the box nombre + "Caja"); with crece the value may take several lines and
// the box follows it down.
Reporte::ObjetoCampo& Celda(Reporte::Seccion& seccion, const QString& nombre, const QRectF& caja,
                            const QString& rotulo, const QString& columna, bool crece = false);
Reporte::ObjetoCampo& Celda(Reporte::Seccion& seccion, const QString& nombre, const QRectF& caja,
                            const QString& rotulo, Reporte::ObjetoCampo::Formula formula, bool crece = false);
// A cell whose value is a text the design writes (or a fixed one).
Reporte::ObjetoTexto& CeldaTexto(Reporte::Seccion& seccion, const QString& nombre, const QRectF& caja,
                                 const QString& rotulo, const QString& texto = {});

// A tick box of side 9 with its caption at the right; the mark is the field nombre, an "X" when
// marcada answers true for the row.
Reporte::ObjetoCampo& Casilla(Reporte::Seccion& seccion, const QString& nombre, QPointF donde,
                              const QString& rotulo, std::function<bool(const Reporte::Fila&)> marcada);

// A column of a ruled table: its caption, width and what each row shows in it (a column of the rows,
// or a formula over the row; with neither, a text the design writes). The row's object is named nombre.
struct Columna
{
    QString nombre;
    QString titulo;
    double ancho = 0.0;
    QString columna;
    Reporte::ObjetoCampo::Formula formula = {};
    Reporte::Alineacion alineacion = Reporte::Alineacion::Izquierda;
};
// How a table sets its texts: a caption (kMargenTitulo points from its box's sides, a box alto - 3 points
// high), a row's value (kMargenValor points from the rules).
Reporte::Estilo EstiloTituloColumna();
Reporte::Estilo EstiloValorFila();
inline constexpr double kMargenTitulo = 2.0;
inline constexpr double kMargenValor = 3.0;
// The captions of a table: one box per column, the captions centred. Objects nombre + "Titulo". The
// section (a subreport's report or group header) prints again, whole, at the top of each page on which
// the table continues (Seccion::repetirAlContinuar), and keeps with the first row. Returns the height
// (alto).
double TituloTabla(Reporte::Seccion& seccion, double x, double y, double alto,
                   const QList<Columna>& columnas);
// One row of a table: each value in its cell, growing downwards with its text; the rules follow.
// Objects: the fields (or texts), and prefijo + "Fila", prefijo + "Regla<n>".
void FilaTabla(Reporte::Seccion& seccion, const QString& prefijo, double x, double y, double alto,
               const QList<Columna>& columnas);

// A note printed in a report's footer only when the report listed no row ("No registra ..."); it takes
// no room otherwise (its box grows from no height, only the box's top counts).
Reporte::ObjetoCampo& NotaSinFilas(Reporte::Seccion& seccion, const QString& nombre, const QRectF& caja,
                                   const QString& texto);

// Keeps a stretch of a section on one page: no page break falls between y and y + alto, so a band and the
// captions and first row of the list below it never stay alone at a page's foot. Prints nothing; the
// section is at least that tall. Object nombre.
void SinCorte(Reporte::Seccion& seccion, const QString& nombre, double y, double alto);

// A signature line with its legend below ("Firma", "Aclaración"). Objects nombre + "Linea" and nombre.
void Firma(Reporte::Seccion& seccion, const QString& nombre, double x, double y, double ancho,
           const QString& leyenda);

// The signature block that closes a form: "Lugar y fecha:" with a dotted line to fill in, and 68 points
// below two signature lines side by side, the signature (leyendaFirma) at the left and "Aclaración y
// carácter" at the right. Objects "LugarYFecha", "Firma" + quien and "Aclaracion" + quien (with their
// "Linea"). The section keeps with what precedes it (Seccion::mantenerConAnterior): it never stands alone
// on a page. Returns the height used from y.
double BloqueFirma(Reporte::Seccion& seccion, double y, double ancho, const QString& quien,
                   const QString& leyendaFirma);

// A cell of a row laid out by FilaCeldas: its share of the row's width and what Celda takes.
struct CeldaFila
{
    QString nombre;
    QString rotulo;
    double fraccion = 0.0;
    QString columna;
    Reporte::ObjetoCampo::Formula formula = {};
    bool crece = false;
};
// A row of boxed cells (Celda) laid left to right from x, each as wide as its share of ancho. Returns the
// row's height (alto).
double FilaCeldas(Reporte::Seccion& seccion, double x, double y, double ancho, double alto,
                  const QList<CeldaFila>& celdas);

// The frame's presentation-date text, "Fecha de presentación: dd/mm/yyyy", from the report's FECHAPRES.
void FechaPresentacion(Reporte::Seccion& seccion, const Reporte::Informe& informe, const QRectF& caja);

} // namespace Piezas
