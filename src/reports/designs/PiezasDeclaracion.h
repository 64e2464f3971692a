#pragma once

#include "reports/engine/Datos.h"
#include "reports/engine/Informe.h"

#include <QList>
#include <QString>
#include <QStringList>

// The pieces of the papers that go with the numbered forms (the sworn statements, the agreement with a
// technical representative and the fixed-text annexes): their title, numbered clauses, a signer's block
// with the signer's data, the place-and-date line, and fixed text laid out as one section per paragraph.
// Signature lines to be signed by hand are Piezas::Firma (PiezasFormulario.h). Each piece adds named objects
// to a section; positions are points from the section's top-left corner.
namespace PiezasDeclaracion {

// --- Styles: the body in serif, as a typed document; captions in sans.
Reporte::Estilo EstiloTitulo();
Reporte::Estilo EstiloSubtitulo();
Reporte::Estilo EstiloParrafo(); // justified
Reporte::Estilo EstiloRotulo();
Reporte::Estilo EstiloDato();

// --- A person as the papers name them, from the row's APELLIDO, NOMBRE, TIPODOC and NUMERODOC columns.
QString ApellidoYNombre(const Reporte::Fila& fila);  // "MARTÍNEZ, JORGE ALBERTO"
QString DocumentoPersona(const Reporte::Fila& fila); // "DNI 20111222"

// --- Pieces.
// The title centred over a rule: objects "Titulo" and "LineaTitulo". Returns the height used from y.
double Titulo(Reporte::Seccion& seccion, double y, double ancho, const QString& titulo);

// Clauses numbered from 1 with a hanging number: objects prefijo + n (the text, which grows) and
// prefijo + n + "Numero". Returns the design height used from y; the section grows with the texts.
double Clausulas(Reporte::Seccion& seccion, const QString& prefijo, double y, double ancho,
                 const QStringList& clausulas);

// A signer: the data at the left, one caption and value a line, and the signature line at the right with
// "Firma" under it (Piezas::Firma), all in a light box. Each value is the field nombre (caption nombre +
// "Rotulo"); also "CajaFirmante", "LeyendaFirma" and "LeyendaFirmaLinea". Returns the height used from y.
struct DatoFirmante
{
    QString nombre;
    QString rotulo;
    Reporte::ObjetoCampo::Formula valor;
};
double Firmante(Reporte::Seccion& seccion, double y, double ancho, const QList<DatoFirmante>& datos);

// "Lugar y fecha:" and a line to fill in by hand: objects "LugarYFecha" and "LineaLugarYFecha". The
// section keeps with what precedes it (Seccion::mantenerConAnterior).
void LugarYFecha(Reporte::Seccion& seccion, double y, double ancho);

// --- Fixed text: the paragraphs of a paper handed to its report as rows, so that pages break between
// paragraphs. Items are numbered from 1, again after each subtitle.
enum class TipoParrafo
{
    Subtitulo,
    Parrafo,
    Item
};
struct ParrafoFijo
{
    TipoParrafo tipo;
    QString texto;
};
// The rows: TIPO ("S", "P" or "I"), NUMERO (the item's number, else null) and TEXTO.
Reporte::Filas FilasDeTexto(const QList<ParrafoFijo>& parrafos);
// Makes the rows the report's data and adds three detail sections, each shown only for its kind of row:
// the subtitle ("Subtitulo"), the paragraph ("Parrafo") and the item ("ItemNumero", "Item").
void AgregarTextoFijo(Reporte::Informe& informe, double ancho, const QList<ParrafoFijo>& parrafos);

// A paper of fixed text: its title in the report header, then the paragraphs (AgregarTextoFijo).
void DocumentoDeTextoFijo(Reporte::Informe& informe, double ancho, const QString& titulo,
                          const QList<ParrafoFijo>& parrafos);

} // namespace PiezasDeclaracion
