/*
 * Adds the parts of a declaration to a Seccion as named objects placed at design positions, with
 * styles shared by the parts. The parts drawn from a height return the height they occupy before
 * any text grows, so a caller can stack them, while a person's name and document are composed from
 * the row. Fixed text takes another path: the paragraphs become rows, the rows become the report's
 * data, and three detail sections meet each row, two of them hiding themselves according to its
 * TIPO.
 */
#include "reports/designs/PiezasDeclaracion.h"

#include "reports/designs/PiezasFormulario.h"
#include "reports/engine/Seccion.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace PiezasDeclaracion {

namespace {

// Height of one line of text, and the pitch from which clauses, signer data and fixed-text
// sections derive their own heights.
constexpr double kAltoLinea = 13.0;

} // namespace

Estilo EstiloTitulo()
{
    return Estilo{}.Serif().Puntos(14).Negrita().Centrado();
}

Estilo EstiloSubtitulo()
{
    return Estilo{}.Serif().Puntos(11).Negrita().Subrayada();
}

Estilo EstiloParrafo()
{
    return Estilo{}.Serif().Puntos(10.5).Justificado();
}

Estilo EstiloRotulo()
{
    return Estilo{}.Puntos(7.5).Negrita();
}

Estilo EstiloDato()
{
    return Estilo{}.Serif().Puntos(10);
}

QString ApellidoYNombre(const Fila& fila)
{
    const QString apellido = fila.Texto(u"APELLIDO"_s).trimmed();
    const QString nombre = fila.Texto(u"NOMBRE"_s).trimmed();
    // With one part missing the concatenation is just the other part, so no stray comma prints;
    // with both missing the result is empty.
    if (apellido.isEmpty() || nombre.isEmpty())
        return apellido + nombre;
    return apellido + u", "_s + nombre;
}

QString DocumentoPersona(const Fila& fila)
{
    QStringList partes{fila.Texto(u"TIPODOC"_s).trimmed(), fila.Texto(u"NUMERODOC"_s).trimmed()};
    // An empty string equals QString(), so blank parts drop out before the join and a number
    // without a type prints with no leading space.
    partes.removeAll(QString());
    return partes.join(u' ');
}

// The rule lies 22 points below y and covers the middle 60% of the width, from 100 to 400 when
// ancho is 500. The 28 returned leaves 6 points under it and doesn't count a title that grows.
double Titulo(Seccion& seccion, double y, double ancho, const QString& titulo)
{
    seccion.Texto(u"Titulo"_s, {0, y, ancho, 18}, titulo, EstiloTitulo()).Crece();
    seccion.Linea(u"LineaTitulo"_s, {ancho * 0.2, y + 22}, {ancho * 0.8, y + 22}, 0.8);
    return 28;
}

double Clausulas(Seccion& seccion, const QString& prefijo, double y, double ancho,
                 const QStringList& clausulas)
{
    constexpr double sangria = 22;
    // One line plus a gap of 5, so clauses start 18 points apart and three of them return 54. An
    // empty list returns 0.
    constexpr double paso = kAltoLinea + 5;
    for (int i = 0; i < clausulas.size(); ++i) {
        const QString nombre = prefijo + QString::number(i + 1);
        const double arriba = y + i * paso;
        // The number's box spans the width, so that it moves down with the clause above it when that
        // clause takes more than one line.
        seccion.Texto(nombre + u"Numero"_s, {0, arriba, ancho, kAltoLinea}, QString::number(i + 1) + u'.',
                      EstiloParrafo().Negrita());
        seccion.Texto(nombre, {sangria, arriba, ancho - sangria, kAltoLinea}, clausulas[i], EstiloParrafo())
            .Crece();
    }
    return clausulas.size() * paso;
}

double Firmante(Seccion& seccion, double y, double ancho, const QList<DatoFirmante>& datos)
{
    constexpr double margen = 8;
    constexpr double anchoRotulo = 92;
    const double anchoFirma = 180;
    // The three margins are the one left of the captions, the one between values and signature,
    // and the one at the right edge. For ancho 500 the values get 500 - 180 - 24 - 92 = 204
    // points; ancho must exceed 296 to leave them any width.
    const double anchoDatos = ancho - anchoFirma - 3 * margen - anchoRotulo;
    // The minimum of 64 keeps room for the signature when there are few data: three lines need 16
    // + 39 = 55 and get 64, four need 68 and get 68.
    const double alto = std::max(64.0, 2 * margen + datos.size() * kAltoLinea);

    seccion.Caja(u"CajaFirmante"_s, {0, y, ancho, alto}, 0.4).HastaElFinal();
    for (int i = 0; i < datos.size(); ++i) {
        const DatoFirmante& d = datos[i];
        const double arriba = y + margen + i * kAltoLinea;
        // The caption's box spans the pair, so that caption and value move down together when a value
        // above takes more than one line.
        seccion.Texto(d.nombre + u"Rotulo"_s, {margen, arriba + 2, anchoRotulo + anchoDatos, kAltoLinea},
                      d.rotulo + u':', EstiloRotulo());
        seccion
            .Formula(d.nombre, {margen + anchoRotulo, arriba, anchoDatos, kAltoLinea}, d.valor, EstiloDato())
            .Crece();
    }
    // The line is placed 22 points above the design bottom of the box; its legend ends 12 points
    // lower, which leaves 10 free.
    Piezas::Firma(seccion, u"LeyendaFirma"_s, ancho - anchoFirma - margen, y + alto - 22, anchoFirma,
                  u"Firma"_s);
    return alto;
}

void LugarYFecha(Seccion& seccion, double y, double ancho)
{
    seccion.mantenerConAnterior = true; // never alone on a page: the last signer comes along
    seccion.Texto(u"LugarYFecha"_s, {0, y, 80, kAltoLinea}, u"Lugar y fecha:"_s, EstiloDato());
    // The line starts where the caption's box ends, so ancho must be over 80; it stops at 360 or
    // at ancho, whichever is less.
    seccion.Linea(u"LineaLugarYFecha"_s, {80, y + 11}, {std::min(ancho, 360.0), y + 11}, 0.4);
}

Filas FilasDeTexto(const QList<ParrafoFijo>& parrafos)
{
    // Each Agregar below must give its values in this column order.
    Filas filas({u"TIPO"_s, u"NUMERO"_s, u"TEXTO"_s});
    int numero = 0;
    for (const ParrafoFijo& p : parrafos) {
        switch (p.tipo) {
        case TipoParrafo::Subtitulo:
            numero = 0;
            filas.Agregar({u"S"_s, QVariant(), p.texto});
            break;
        // A plain paragraph leaves the counter alone, so items on both sides of it number on:
        // subtitle, item, paragraph, item, subtitle, item gives 1, 2, 1.
        case TipoParrafo::Parrafo:
            filas.Agregar({u"P"_s, QVariant(), p.texto});
            break;
        case TipoParrafo::Item:
            filas.Agregar({u"I"_s, ++numero, p.texto});
            break;
        }
    }
    return filas;
}

void AgregarTextoFijo(Informe& informe, double ancho, const QList<ParrafoFijo>& parrafos)
{
    informe.EstablecerOrigenDatos(FilasDeTexto(parrafos));
    Informe* datos = &informe;
    // The handler outlives this call, so it copies the two pointers and the type instead of
    // referring to locals. The report and its sections must therefore stay at the same address
    // while the report is formatted.
    const auto soloPara = [datos](Seccion& seccion, const QString& tipo) {
        Seccion* s = &seccion;
        // Ocultar gets false as well as true, so a section hidden for one row shows again when a
        // row of its own type comes.
        seccion.AlFormatear([datos, s, tipo] { s->Ocultar(datos->TextoDe(u"TIPO"_s) != tipo); });
    };

    auto& subtitulo = informe.Detalle(30);
    subtitulo.Campo(u"Subtitulo"_s, {0, 12, ancho, 15}, u"TEXTO"_s, EstiloSubtitulo()).Crece();
    subtitulo.mantenerConSiguiente = true;
    soloPara(subtitulo, u"S"_s);

    auto& parrafo = informe.Detalle(kAltoLinea + 7);
    parrafo.Campo(u"Parrafo"_s, {0, 3, ancho, kAltoLinea}, u"TEXTO"_s, EstiloParrafo()).Crece();
    soloPara(parrafo, u"P"_s);

    constexpr double sangria = 22;
    auto& item = informe.Detalle(kAltoLinea + 6);
    // NUMERO is null in subtitle and paragraph rows, so the point would have no number there;
    // soloPara below hides the section for them.
    item.Formula(
        u"ItemNumero"_s, {0, 3, sangria, kAltoLinea},
        [](const Fila& f) { return QString(f.Texto(u"NUMERO"_s) + u'.'); }, EstiloParrafo().Negrita());
    item.Campo(u"Item"_s, {sangria, 3, ancho - sangria, kAltoLinea}, u"TEXTO"_s, EstiloParrafo()).Crece();
    soloPara(item, u"I"_s);
}

void DocumentoDeTextoFijo(Informe& informe, double ancho, const QString& titulo,
                          const QList<ParrafoFijo>& parrafos)
{
    // The title starts at 4 and uses 28, which leaves 8 of the header's 40 points before the first
    // paragraph.
    Titulo(informe.EncabezadoInforme(40), 4, ancho, titulo);
    AgregarTextoFijo(informe, ancho, parrafos);
}

} // namespace PiezasDeclaracion
