/*
 * Converts stored values to the text the forms print and builds the forms' boxes, cells, tables
 * and signature lines out of a section's basic objects. Object names are built from the name or
 * prefix the caller passes, so these must differ within a report. The cell variants share one
 * frame and one value box, and rows of cells are made by calling them from left to right. A
 * table's captions and rows line up only if TituloTabla and FilaTabla get the same x and the same
 * columns. Formulas run later, when a row is formatted, so what they capture must still be valid
 * then.
 */
#include "reports/designs/PiezasFormulario.h"

#include "common/base/Formato.h"
#include "reports/designs/Formulario.h"

#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace Piezas {

Estilo EstiloRotulo()
{
    return Estilo{}.Puntos(6.5);
}

Estilo EstiloValor()
{
    return Estilo{}.Puntos(9);
}

Estilo EstiloBanda()
{
    return Estilo{}.Puntos(9).Negrita();
}

Estilo EstiloTitulo()
{
    return Estilo{}.Serif().Puntos(14).Negrita().Centrado();
}

Estilo EstiloNota()
{
    return Estilo{}.Serif().Puntos(9.5).Justificado();
}

// Built on the caption style, so a change of EstiloRotulo's size reaches the table headings too;
// EstiloValorFila, in contrast, sets its own size over EstiloValor.
Estilo EstiloTituloColumna()
{
    return EstiloRotulo().Negrita().Centrado();
}

Estilo EstiloValorFila()
{
    return EstiloValor().Puntos(8.5);
}

QString Fecha(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime)
        return Formato::FechaCorta(valor.toDate());
    const QString texto = valor.toString().trimmed();
    // Only the first ten characters are parsed, so a stored "2024-03-05 10:30" prints as the date
    // alone. A text that isn't a real date, such as "2024-02-30", falls through and prints as
    // stored.
    const QDate iso = QDate::fromString(texto.left(10), Qt::ISODate);
    if (texto.size() >= 10 && iso.isValid())
        return Formato::FechaCorta(iso);
    return texto;
}

QString Cuit(const QVariant& valor)
{
    const QString texto = valor.isNull() ? QString() : valor.toString().trimmed();
    // The anchors demand exactly eleven digits, so a number that already has its hyphens, or has a
    // digit missing, comes back trimmed but otherwise unchanged. The split below is 2, 8 and 1
    // digits.
    static const QRegularExpression once(u"^\\d{11}$"_s);
    if (!once.match(texto).hasMatch())
        return texto;
    return texto.left(2) + u'-' + texto.mid(2, 8) + u'-' + texto.right(1);
}

// Blanks around the letter and its case don't matter, so " s " also gives "SI".
QString SiNo(const QVariant& valor)
{
    const QString texto = valor.isNull() ? QString() : valor.toString().trimmed();
    if (texto.compare(u"S"_s, Qt::CaseInsensitive) == 0)
        return u"SI"_s;
    if (texto.compare(u"N"_s, Qt::CaseInsensitive) == 0)
        return u"NO"_s;
    return texto;
}

void EnteroODosDecimales(ObjetoCampo& campo, const CifraGuardada::Nombre& nombre, const Formato::Rango& rango)
{
    // nombre and rango are captured by value because the formatter is used after this call's
    // references may have ended. When Leer yields no figure the field prints empty.
    campo.ConFormato([nombre, rango](const QVariant& valor) {
        const std::optional<Decimal> cifra = CifraGuardada::Leer(valor, nombre, rango);
        return cifra ? Formato::EnteroODosDecimales(*cifra) : QString();
    });
}

QDate FechaDeParametro(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime)
        return valor.toDate();
    QString texto = valor.toString().trimmed();
    // Month comes first: "#03/05/2024#" is 5 March. What stands between the marks is read in this
    // form alone, so an ISO date inside them gives an invalid date. The size test keeps a single
    // "#" from counting as both marks.
    if (texto.startsWith(u'#') && texto.endsWith(u'#') && texto.size() >= 2)
        return QDate::fromString(texto.mid(1, texto.size() - 2).trimmed(), u"MM/dd/yyyy"_s);
    // The ISO form is tried first; a text that fails it is read with the month first, as between
    // the marks.
    const QDate iso = QDate::fromString(texto, Qt::ISODate);
    if (iso.isValid())
        return iso;
    return QDate::fromString(texto, u"MM/dd/yyyy"_s);
}

QString TextoDeParametro(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    const QString texto = valor.toString();
    // Just the outer pair goes, and '' becomes the empty text. A lone apostrophe is kept, since it
    // can't be both ends. Nothing is trimmed, so a blank outside the apostrophes leaves them in
    // place.
    if (texto.size() >= 2 && texto.startsWith(u'\'') && texto.endsWith(u'\''))
        return texto.mid(1, texto.size() - 2);
    return texto;
}

double EncabezadoFormulario(Seccion& seccion, double y, double ancho, const QString& numero,
                            const QString& titulo, const QString& prefijo)
{
    const double anchoNumero = 120;
    // Without a number the box is left out but its 22 points stay reserved, so the title falls at
    // the same height on every form.
    if (!numero.isEmpty()) {
        seccion.Caja(prefijo + u"CajaNumeroFormulario"_s, {ancho - anchoNumero, y, anchoNumero, 18}, 1.0);
        seccion.Texto(prefijo + u"NumeroFormulario"_s, {ancho - anchoNumero, y + 3, anchoNumero, 14}, numero,
                      Estilo{}.Puntos(10).Negrita().Centrado());
    }
    seccion.Texto(prefijo + u"Titulo"_s, {0, y + 22, ancho, 20}, titulo, EstiloTitulo()).Crece();
    // The title's box ends at 42, and 4 points of gap follow; a title that grows isn't counted.
    return 46;
}

double CeldasEmpresa(Seccion& seccion, double y, double ancho)
{
    // The CUIT cell is fixed and the name takes the rest, 380 of 500 points. Only the name may
    // grow.
    const double cuit = 120;
    Celda(seccion, u"EmpresaRazonSocial"_s, {0, y, ancho - cuit, kAltoCelda}, u"Razón Social"_s,
          u"RAZONSOCIAL"_s, true);
    Celda(seccion, u"EmpresaCuit"_s, {ancho - cuit, y, cuit, kAltoCelda}, u"C.U.I.T."_s,
          [](const Fila& f) { return Cuit(f.Valor(u"CUIT"_s)); });
    return kAltoCelda;
}

ObjetoTexto& Banda(Seccion& seccion, const QString& nombre, double y, double ancho, const QString& titulo)
{
    // A table below the band, in a subreport of this section, repeats the band on its next pages.
    seccion.Caja(nombre + u"Caja"_s, {0, y, ancho, kAltoBanda}, 1.0).RepetirAlContinuar();
    auto& texto = seccion.Texto(nombre, {4, y + 3, ancho - 8, kAltoBanda - 4}, titulo, EstiloBanda());
    // Box and text each need the flag; with the box alone, the band would repeat without its
    // title.
    texto.RepetirAlContinuar();
    return texto;
}

namespace {

// The caption fills the cell from 1 to 9 points below its top, and cajaValor starts at 10, so the
// two must change together.
void marcoCelda(Seccion& seccion, const QString& nombre, const QRectF& caja, const QString& rotulo)
{
    seccion.Caja(nombre + u"Caja"_s, caja, 0.5).CreceConFila();
    seccion.Texto(nombre + u"Rotulo"_s, {caja.x() + 2, caja.y() + 1, caja.width() - 4, 8}, rotulo,
                  EstiloRotulo());
}

QRectF cajaValor(const QRectF& caja)
{
    // A cell of 24 points leaves 12 for the value and 2 below it. Under 23 points the minimum of
    // 11 applies, so a cell needs at least 21 to hold its value.
    return {caja.x() + 3, caja.y() + 10, caja.width() - 6, std::max(11.0, caja.height() - 12)};
}

} // namespace

ObjetoCampo& Celda(Seccion& seccion, const QString& nombre, const QRectF& caja, const QString& rotulo,
                   const QString& columna, bool crece)
{
    marcoCelda(seccion, nombre, caja, rotulo);
    auto& campo = seccion.Campo(nombre, cajaValor(caja), columna, EstiloValor());
    campo.Crece(crece);
    return campo;
}

ObjetoCampo& Celda(Seccion& seccion, const QString& nombre, const QRectF& caja, const QString& rotulo,
                   ObjetoCampo::Formula formula, bool crece)
{
    marcoCelda(seccion, nombre, caja, rotulo);
    // The formula was taken by value, so it can be moved into the field without a second copy.
    auto& campo = seccion.Formula(nombre, cajaValor(caja), std::move(formula), EstiloValor());
    campo.Crece(crece);
    return campo;
}

ObjetoTexto& CeldaTexto(Seccion& seccion, const QString& nombre, const QRectF& caja, const QString& rotulo,
                        const QString& texto)
{
    marcoCelda(seccion, nombre, caja, rotulo);
    return seccion.Texto(nombre, cajaValor(caja), texto, EstiloValor());
}

ObjetoCampo& Casilla(Seccion& seccion, const QString& nombre, QPointF donde, const QString& rotulo,
                     std::function<bool(const Fila&)> marcada)
{
    seccion.Caja(nombre + u"Caja"_s, {donde.x(), donde.y(), 9, 9}, 0.8);
    seccion.Texto(nombre + u"Rotulo"_s, {donde.x() + 13, donde.y() - 0.5, 160, 11}, rotulo, EstiloValor());
    // marcada is copied into the formula and called whenever a row is formatted. It must hold a
    // function, since calling an empty std::function throws.
    return seccion.Formula(
        nombre, {donde.x(), donde.y() - 0.5, 9, 10},
        [marcada](const Fila& f) { return marcada(f) ? u"X"_s : QString(); },
        Estilo{}.Puntos(8).Negrita().Centrado());
}

double TituloTabla(Seccion& seccion, double x, double y, double alto, const QList<Columna>& columnas)
{
    // The titles print again on each page the table continues on, and never stay alone at a page's foot.
    seccion.repetirAlContinuar = true;
    for (const Columna& c : columnas) {
        seccion.Caja(c.nombre + u"TituloCaja"_s, {x, y, c.ancho, alto}, 0.8);
        seccion.Texto(c.nombre + u"Titulo"_s,
                      {x + kMargenTitulo, y + 2, c.ancho - 2 * kMargenTitulo, alto - 3}, c.titulo,
                      EstiloTituloColumna());
        // x is this function's own copy and advances by each width, so the boxes touch: widths 100
        // and 60 from x = 0 start at 0 and 100.
        x += c.ancho;
    }
    return alto;
}

void FilaTabla(Seccion& seccion, const QString& prefijo, double x, double y, double alto,
               const QList<Columna>& columnas)
{
    // The widths are added up first because a single frame surrounds the whole row; the columns
    // are then parted by rules, not by boxes of their own.
    double ancho = 0;
    for (const Columna& c : columnas)
        ancho += c.ancho;
    seccion.Caja(prefijo + u"Fila"_s, {x, y, ancho, alto}, 0.5).HastaElFinal();
    int n = 0;
    for (const Columna& c : columnas) {
        // The first column needs no rule, as the frame's left side serves it. Three columns give
        // "Regla1" and "Regla2".
        if (n > 0) {
            seccion.Linea(prefijo + u"Regla"_s + QString::number(n), {x, y}, {x, y + alto}, 0.5)
                .HastaElFinal();
        }
        const QRectF caja{x + kMargenValor, y + 2.5, c.ancho - 2 * kMargenValor, alto - 4};
        Estilo estilo = EstiloValorFila();
        estilo.alineacion = c.alineacion;
        // A formula wins when a column sets both it and columna.
        if (c.formula)
            seccion.Formula(c.nombre, caja, c.formula, estilo).Crece();
        else if (!c.columna.isEmpty())
            seccion.Campo(c.nombre, caja, c.columna, estilo).Crece();
        else
            seccion.Texto(c.nombre, caja, {}, estilo).Crece();
        x += c.ancho;
        ++n;
    }
}

// The formula asks the row itself whether it exists, so the choice is made at formatting time. The
// height in caja is ignored; its position and width are used.
ObjetoCampo& NotaSinFilas(Seccion& seccion, const QString& nombre, const QRectF& caja, const QString& texto)
{
    // A box of no height that grows with the note: nothing takes room when the report has rows.
    auto& nota = seccion.Formula(
        nombre, {caja.x(), caja.y(), caja.width(), 0},
        [texto](const Fila& f) { return f.Existe() ? QString() : texto; }, EstiloValor().Cursiva());
    nota.Crece();
    return nota;
}

void SinCorte(Seccion& seccion, const QString& nombre, double y, double alto)
{
    // An empty text still occupies its box: the engine never cuts a section through an object.
    seccion.Texto(nombre, {0, y, 1, alto}, {});
}

void Firma(Seccion& seccion, const QString& nombre, double x, double y, double ancho, const QString& leyenda)
{
    seccion.Linea(nombre + u"Linea"_s, {x, y}, {x + ancho, y}, 0.5);
    // The legend ends 12 points below y, a depth that callers must leave free under the line.
    seccion.Texto(nombre, {x, y + 2, ancho, 10}, leyenda, EstiloRotulo().Puntos(7.5).Centrado());
}

double BloqueFirma(Seccion& seccion, double y, double ancho, const QString& quien,
                   const QString& leyendaFirma)
{
    seccion.mantenerConAnterior = true; // never alone on a page: the last rows come along
    seccion.Texto(u"LugarYFecha"_s, {0, y, std::min(ancho * 0.6, 385.0), 12},
                  u"Lugar y fecha: .................................................................."_s,
                  EstiloValor());
    // Each line centred in its half of the width, at most 230 points long.
    const double mitad = ancho / 2;
    // For ancho 500 each half is 250, the lines are 200 long and the margin is 25, so they start
    // at 25 and 275. For 700 the limit applies: lines of 230 with a margin of 60.
    const double largo = std::min(ancho * 0.4, 230.0);
    const double margen = (mitad - largo) / 2;
    Firma(seccion, u"Firma"_s + quien, margen, y + 68, largo, leyendaFirma);
    Firma(seccion, u"Aclaracion"_s + quien, mitad + margen, y + 68, largo, u"Aclaración y carácter"_s);
    // The signature lines lie 68 points down, and Firma uses 12 more for the legend.
    return 68 + 12;
}

double FilaCeldas(Seccion& seccion, double x, double y, double ancho, double alto,
                  const QList<CeldaFila>& celdas)
{
    for (const CeldaFila& c : celdas) {
        // Shares of 0.6 and 0.4 in a width of 500 give cells of 300 and 200. The sum isn't
        // checked: the cells fill the row only when the shares add up to 1.
        const QRectF caja(x, y, ancho * c.fraccion, alto);
        // As in FilaTabla, the formula takes precedence and columna is read only without one.
        if (c.formula)
            Celda(seccion, c.nombre, caja, c.rotulo, c.formula, c.crece);
        else
            Celda(seccion, c.nombre, caja, c.rotulo, c.columna, c.crece);
        x += caja.width();
    }
    return alto;
}

void FechaPresentacion(Reporte::Seccion& seccion, const Reporte::Informe& informe, const QRectF& caja)
{
    // The report is captured by reference and must outlive this formula. Its parameter is read at
    // formatting time, so a value set after the design was built still counts.
    seccion.Formula(
        QString::fromUtf16(ObjetosMarco::kFechaPresentacion), caja,
        [&informe](const Reporte::Fila&) {
            // The parameter is turned into a date first because Fecha would print a text such as
            // "#03/05/2024#" unchanged.
            return QString(u"Fecha de presentación: "_s +
                           Fecha(FechaDeParametro(informe.ValorParametro(u"FECHAPRES"_s))));
        },
        EstiloValor());
}

} // namespace Piezas
