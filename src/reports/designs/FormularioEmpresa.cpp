/*
 * Gives the forms that list a company's goods their common header, column builders and footers. A
 * design calls ArmarCabeceraEmpresa for the header, builds its columns with the Columna functions
 * and hands the list to ArmarPie. While printing, the page header handler queries the company and
 * keeps the balance date in fechaBalance_ for the footer. Once the rows are loaded, ajustarLista
 * measures the texts, widens the amount columns at the expense of others and moves the totals to
 * match.
 */
#include "reports/designs/FormularioEmpresa.h"

#include "common/base/Centavos.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "reports/designs/AnchosTabla.h"
#include "reports/designs/CifrasFormulario.h"
#include "reports/designs/PiezasFormulario.h"
#include "reports/engine/Estilo.h"
#include "reports/engine/Medidor.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

QString nombre(const char16_t* n)
{
    return QString::fromUtf16(n);
}

// The good of a row of the lists of goods, as the messages name it: real estate by its cadastral
// nomenclature, equipment by its designation.
QString bien(const Fila& f)
{
    // The presence of the column decides, not its value: a real estate row with a blank
    // nomenclature is still named as real estate.
    if (f.TieneColumna(u"NOMENCLATURA"_s))
        return u"el inmueble "_s + f.Texto(u"NOMENCLATURA"_s).trimmed();
    return u"el equipo "_s + f.Texto(u"DESIGNACION"_s).trimmed();
}

// The figures the lists of goods print, by column: what each is and the range its box admits.
std::optional<CifrasFormulario::Cifra> cifraDeBien(const QString& columna)
{
    // Holds pointers and a reference, not copies, so what it points to must last as long as the
    // static table below.
    struct Conocida
    {
        const char16_t* columna;
        const char16_t* nombre;
        const RangosColumnas::Columna& rango;
    };
    // ANIOADQUISICION belongs to equipment and ANIOADQ to real estate: the same wording, each with
    // its own range.
    static const Conocida kConocidas[] = {
        {u"COSTOADQUISICION", u"el costo de adquisición", RangosColumnas::kCostoEquipo},
        {u"VALORNETOAMORT", u"el valor neto de amortización", RangosColumnas::kNetoEquipo},
        {u"VALORCOSTO", u"el valor de costo", RangosColumnas::kCostoInmueble},
        {u"SUPERFICIE", u"la superficie", RangosColumnas::kSuperficieInmueble},
        {u"SUPCUBIERTA", u"la superficie cubierta", RangosColumnas::kCubiertaInmueble},
        {u"MODELO", u"el modelo", RangosColumnas::kModeloEquipo},
        {u"ANIOADQUISICION", u"el año de adquisición", RangosColumnas::kAnioEquipo},
        {u"CANTIDAD", u"la cantidad", RangosColumnas::kCantidadEquipo},
        {u"ANIOADQ", u"el año de adquisición", RangosColumnas::kAnioAdqInmueble},
        {u"ANIOCONST", u"el año de construcción", RangosColumnas::kAnioConstInmueble},
    };
    for (const Conocida& c : kConocidas) {
        // The whole name is compared, ignoring case, so ANIOADQ does not match ANIOADQUISICION.
        // The figure keeps the caller's spelling of the column.
        if (columna.compare(QString::fromUtf16(c.columna), Qt::CaseInsensitive) == 0)
            return CifrasFormulario::Cifra{columna, QString::fromUtf16(c.nombre), bien, c.rango.rango};
    }
    // Not an error: ColumnaCentrada then prints the stored text and ColumnaImporte uses a general
    // amount.
    return std::nullopt;
}

// The header's query by kind; the company code is its one bound value.
QString consultaCabecera(CabeceraEmpresa cabecera)
{
    switch (cabecera) {
    case CabeceraEmpresa::Presentacion:
        // The outer join and the null test keep a company that has no presentation, with null
        // dates. A company whose presentations are all of type 'L' gives no row. The caller reads
        // only the first row, so the order by rowid decides which presentation counts.
        return u"SELECT E.RAZONSOCIAL, E.CODIGOQERN, E.CUIT, E.CODIGO, D.FECHACIERREEJER, D.FECHAPRES "
               "FROM EMPRESAIND E LEFT OUTER JOIN DATOSEMP D ON D.EMPRESA = E.CODIGO "
               "WHERE E.CODIGO = ? AND ((D.TIPOTRAMITE <> 'L') OR (D.TIPOTRAMITE IS NULL)) "
               "ORDER BY D.rowid"_s;
    case CabeceraEmpresa::PresentacionSinFiltro:
        // The inner join gives no row for a company without presentations, and the header then
        // keeps its texts. FECHAPRES is not selected, so this kind does not serve a header that
        // writes the date from the row.
        return u"SELECT E.RAZONSOCIAL, E.CODIGOQERN, E.CUIT, E.CODIGO, D.FECHACIERREEJER "
               "FROM EMPRESAIND E INNER JOIN DATOSEMP D ON E.CODIGO = D.EMPRESA WHERE E.CODIGO = ? "
               "ORDER BY D.rowid"_s;
    // Goes on to the query below, which has no dates: neither escribeFecha nor guardaFechaBalance
    // has a column to read with it.
    case CabeceraEmpresa::SoloEmpresa:
        break;
    }
    return u"SELECT E.RAZONSOCIAL, E.CODIGOQERN, E.CUIT, E.CODIGO FROM EMPRESAIND E WHERE E.CODIGO = ?"_s;
}

// The columns of amounts of the lists, and the margin of a total in its box.
constexpr char16_t kCosto[] = u"Costo";
// These are names of columns of the list, not of the database: the totals are placed by looking
// them up, so a list must use exactly these.
constexpr char16_t kValorNeto[] = u"ValorNeto";
// Left free on each side of the text, so a total needs its own width plus 6.
constexpr double kMargenTotal = 3.0;

Estilo EstiloTotal()
{
    return EstiloValor().Negrita();
}

// Where the column named n begins, and its width.
double inicio(const QList<Columna>& columnas, const char16_t* n)
{
    // Adds up the widths before the column: with widths 40, 60 and 50 the third begins at 100. A
    // name that is not in the list gives the full width of the table.
    double x = 0;
    for (const Columna& c : columnas) {
        if (c.nombre == nombre(n))
            break;
        x += c.ancho;
    }
    return x;
}

double anchoDe(const QList<Columna>& columnas, const char16_t* n)
{
    for (const Columna& c : columnas) {
        if (c.nombre == nombre(n))
            return c.ancho;
    }
    return 0.0;
}

// The stored value may come typed or as text. From text only the first ten characters count, so
// "2003-04-30 00:00:00" reads as 2003-04-30; anything else gives an invalid date, which
// LugarYFecha turns into an empty text.
QDate fechaGuardada(const QVariant& valor)
{
    if (valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime)
        return valor.toDate();
    return QDate::fromString(valor.toString().trimmed().left(10), Qt::ISODate);
}

} // namespace

FormularioEmpresa::FormularioEmpresa(QString nombreDiseno, OpcionesCabecera opciones,
                                     QPageLayout::Orientation orientacion)
    : Formulario(std::move(nombreDiseno), TipoMarco::Completo, orientacion), opciones_(opciones)
{
}

QString FormularioEmpresa::LugarYFecha(const QDate& fecha)
{
    if (!fecha.isValid())
        return {};
    // The quotes keep "de" literal, since a bare d in a Qt pattern stands for the day. The day has
    // two digits: the 5th prints as 05.
    return u"VALDORÁ, "_s + Formato::Regional().toString(fecha, u"dd 'de' MMMM 'de' yyyy"_s);
}

// Returns the y below the header's last line, from which a design can place its column titles.
double FormularioEmpresa::ArmarCabeceraEmpresa(Seccion& encabezado, const QString& numeroFormulario,
                                               const QString& titulo)
{
    const double ancho = AnchoUtil();
    const double y = CabeceraFormulario(encabezado, numeroFormulario, titulo) + 4;
    const double codigo = 110;
    const double cuit = 120;
    CeldaTexto(encabezado, nombre(kCodigoQern), {0, y, codigo, kAltoCelda}, u"Código QERN"_s);
    CeldaTexto(encabezado, nombre(kCuit), {codigo, y, cuit, kAltoCelda}, u"C.U.I.T."_s);
    // The name takes what the two fixed cells leave: the width less 230.
    CeldaTexto(encabezado, nombre(kRazonSocial), {codigo + cuit, y, ancho - codigo - cuit, kAltoCelda},
               u"Razón Social"_s);
    const QRectF fecha{ancho - 260, y + kAltoCelda + 4, 260, 12};
    Estilo estilo = EstiloValor();
    estilo.alineacion = Alineacion::Derecha;
    // With escribeFecha the text starts empty and the page handler fills it from the company's
    // presentation; otherwise a formula takes the date from the parameter FECHAPRES and the
    // handler does not touch it.
    if (opciones_.escribeFecha) {
        encabezado.Texto(nombre(ObjetosMarco::kFechaPresentacion), fecha, {}, estilo);
    } else {
        encabezado.Formula(
            nombre(ObjetosMarco::kFechaPresentacion), fecha,
            [this](const Fila&) { return LugarYFecha(FechaDeParametro(ValorParametro(u"FECHAPRES"_s))); },
            estilo);
    }
    encabezado.AlFormatear(this, &FormularioEmpresa::PageHeaderSection1_Format);
    // The cell row, a gap of 4, the date line of 12 and 6 of air before what follows.
    return y + kAltoCelda + 4 + 12 + 6;
}

// Runs the query each time a page header is formatted, so it must stay cheap, and repeating it
// must give the same texts.
void FormularioEmpresa::PageHeaderSection1_Format()
{
    // Found by position, given in the options, so the designs need not agree on the parameter's
    // place.
    const qint64 empresa = ParametroPorPosicion(opciones_.posicionEmpresa).ValorActual().toLongLong();
    QSqlQuery q = conexion().Consulta(consultaCabecera(opciones_.cabecera), {empresa});
    if (q.next()) {
        // A null column leaves its text as it was.
        const auto escribir = [&](const char16_t* objeto, const QString& columna, auto comoTexto) {
            const QVariant v = q.value(columna);
            if (!v.isNull())
                Texto(nombre(objeto)).EstablecerTexto(comoTexto(v));
        };
        const auto tal = [](const QVariant& v) { return v.toString(); };
        escribir(kCodigoQern, u"CODIGOQERN"_s, tal);
        escribir(kCuit, u"CUIT"_s, [](const QVariant& v) { return Cuit(v); });
        escribir(kRazonSocial, u"RAZONSOCIAL"_s, tal);
        if (opciones_.escribeFecha) {
            // Without a date to print, the text stays as it was.
            if (const QVariant v = FechaAImprimir(q.value(u"FECHAPRES"_s)); !v.isNull())
                Texto(nombre(ObjetosMarco::kFechaPresentacion))
                    .EstablecerTexto(LugarYFecha(fechaGuardada(v)));
        }
        // A null date is kept as an empty text, which the balance footer takes as nothing to
        // write.
        if (opciones_.guardaFechaBalance)
            fechaBalance_ = q.value(u"FECHACIERREEJER"_s).toString();
    } else if (opciones_.guardaFechaBalance) {
        // Without this the footer could show the date kept from an earlier company.
        fechaBalance_.clear();
    }
    Texto(nombre(ObjetosMarco::kEncabezadoAutoridad)).EstablecerTexto(TextoEncabezadoAutoridad());
}

// Makes seccion decide for fila, so seccion has to be formatted before it. The handler keeps a
// reference to fila, which must live as long as the design.
void FormularioEmpresa::MarcarSinFilas(Seccion& seccion, const QString& columnaProbada,
                                       const QString& mensaje, Seccion& fila)
{
    // Starts with no height and grows with its text, so it takes no room while there is no
    // message.
    seccion.Texto(nombre(kSinFilas), {3, 0, AnchoUtil() - 6, 0}, {}, EstiloValor().Cursiva()).Crece();
    seccion.AlFormatear([this, columnaProbada, mensaje, &fila] {
        const QVariant v = Valor(columnaProbada);
        bool vacio = false;
        // Text counts as empty when it has no characters and a number when it is 0; a null leaves
        // the row showing.
        if (!v.isNull()) {
            if (v.typeId() == QMetaType::QString) {
                vacio = v.toString().isEmpty();
            } else {
                bool esNumero = false;
                // A flag of the query (1 AS HAYEQUIPO), not a figure.
                const qlonglong x = v.toLongLong(&esNumero);
                // A failed conversion also returns 0, so without esNumero a value that is not a
                // number would pass for an empty list.
                vacio = esNumero && x == 0;
            }
        }
        // Written in both cases, so a message from an earlier pass does not stay beside a row that
        // prints.
        Texto(nombre(kSinFilas)).EstablecerTexto(vacio ? mensaje : QString());
        fila.Ocultar(vacio);
    });
}

QString FormularioEmpresa::Importe(const Decimal& valor)
{
    return Formato::SegunPatron(valor, u"###,###0.00");
}

// The sum comes in cents. A null sum prints blank and not as zero.
QString FormularioEmpresa::Total(const QVariant& centavos)
{
    return centavos.isNull() ? QString() : Centavos::Texto(Centavos::DeSuma(centavos));
}

Columna FormularioEmpresa::ColumnaCentrada(const QString& nombre, const QString& titulo, double ancho,
                                           const QString& columna)
{
    // A figure of the goods (a year, a model, a quantity) prints whole as it was typed.
    if (const auto cifra = cifraDeBien(columna))
        return {nombre, titulo, ancho, {}, CifrasFormulario::Plano(*cifra), Alineacion::Centro};
    return {
        nombre, titulo, ancho, {}, [columna](const Fila& f) { return f.Texto(columna); }, Alineacion::Centro};
}

Columna FormularioEmpresa::ColumnaSiNo(const QString& nombre, const QString& titulo, double ancho,
                                       const QString& columna)
{
    return {nombre,
            titulo,
            ancho,
            {},
            [columna](const Fila& f) { return SiNo(f.Valor(columna)); },
            Alineacion::Centro};
}

Columna FormularioEmpresa::ColumnaImporte(const QString& nombre, const QString& titulo, double ancho,
                                          const QString& columna)
{
    return {nombre,
            titulo,
            ancho,
            {},
            [cifra = cifraDeBien(columna).value_or(CifrasFormulario::Cifra{columna, u"el importe"_s, bien})](
                const Fila& f) {
                const std::optional<Decimal> valor = CifrasFormulario::Leer(f, cifra);
                return valor ? Importe(*valor) : QString();
            },
            Alineacion::Derecha};
}

// Adds three report footers in printing order: totals, balance date and signature. The rows must
// carry TOTALCOSTO and TOTALNETO, which are read here as ready sums; nothing is added up while
// printing.
void FormularioEmpresa::ArmarPie(const Lista& lista)
{
    const double ancho = AnchoUtil();
    auto& totales = PieInforme(20);
    Estilo derecha = EstiloTotal();
    derecha.alineacion = Alineacion::Derecha;
    // Boxes and rules are created without a size, because ubicarTotales sets their geometry.
    totales.Caja(u"TotalesCaja"_s, {}, 0.8);
    totales.Texto(u"TotalesRotulo"_s, {0, 3, 0, 12}, u"TOTALES"_s, EstiloBanda());
    totales.Linea(u"TotalesRegla"_s, {}, {}, 0.5);
    totales.Formula(
        u"TotalCosto"_s, {0, 3, 0, 12}, [](const Fila& f) { return Total(f.Valor(u"TOTALCOSTO"_s)); },
        derecha);
    totales.Linea(u"TotalesRegla2"_s, {}, {}, 0.5);
    totales.Formula(
        u"TotalValorNeto"_s, {0, 3, 0, 12}, [](const Fila& f) { return Total(f.Valor(u"TOTALNETO"_s)); },
        derecha);
    // A first placement from the design's own widths; ajustarLista repeats it with the final ones.
    ubicarTotales(inicio(lista.columnas, kCosto), anchoDe(lista.columnas, kCosto));
    // The list is captured by value, since the caller's may be gone when the rows arrive.
    AlCargarFilas([this, lista](const Filas& filas) { ajustarLista(lista, filas); });

    // Added with no height when there is no balance date, so the signature is the third footer in
    // either case.
    auto& balance = PieInforme(opciones_.guardaFechaBalance ? 22 : 0);
    if (opciones_.guardaFechaBalance) {
        balance.Texto(u"FechaBalanceRotulo"_s, {0, 6, 190, 12}, u"Fecha de cierre del balance presentado:"_s,
                      EstiloValor().Negrita());
        balance.Texto(nombre(kFechaBalance), {192, 6, 90, 12}, {}, EstiloValor());
        // The date is read at print time: fechaBalance_ is still empty while the layout is built
        // and gets its value in the page header.
        balance.AlFormatear([this] {
            if (!fechaBalance_.isEmpty())
                Texto(nombre(kFechaBalance)).EstablecerTexto(Fecha(fechaBalance_));
        });
    }
    BloqueFirma(PieInforme(100), 14, ancho, u"Representante"_s, u"Firma del representante"_s);
}

// Assumes ValorNeto stands right after Costo and has the same width. With xCosto 300 and
// anchoImporte 80 the box is 460 wide, the rules stand at 300 and 380, and the totals begin at 303
// and 383, each 74 wide.
void FormularioEmpresa::ubicarTotales(double xCosto, double anchoImporte)
{
    Grafico(u"TotalesCaja"_s).caja = {0, 0, xCosto + 2 * anchoImporte, 16};
    Texto(u"TotalesRotulo"_s).caja = {4, 3, xCosto - 8, 12};
    Grafico(u"TotalesRegla"_s).caja = QRectF(QPointF(xCosto, 0), QPointF(xCosto, 16));
    Texto(u"TotalCosto"_s).caja = {xCosto + kMargenTotal, 3, anchoImporte - 2 * kMargenTotal, 12};
    const double xNeto = xCosto + anchoImporte;
    Grafico(u"TotalesRegla2"_s).caja = QRectF(QPointF(xNeto, 0), QPointF(xNeto, 16));
    Texto(u"TotalValorNeto"_s).caja = {xNeto + kMargenTotal, 3, anchoImporte - 2 * kMargenTotal, 12};
}

// Works in three steps: collect the texts that will print, find the width the amounts need, and
// take that width from the columns allowed to yield.
void FormularioEmpresa::ajustarLista(const Lista& lista, const Filas& filas)
{
    // What each column prints on the form's rows, from the columns' own formulas.
    QHash<QString, QStringList> textos;
    QStringList totales;
    for (int i = 0; i < filas.Cantidad(); ++i) {
        const Fila f(&filas, i);
        for (const Columna& c : lista.columnas) {
            // Running the column's own formula measures exactly what will print. A column with
            // neither formula nor database column adds no texts.
            if (c.formula)
                textos[c.nombre].append(c.formula(f).toString());
            else if (!c.columna.isEmpty())
                textos[c.nombre].append(f.Texto(c.columna));
        }
        totales << Total(f.Valor(u"TOTALCOSTO"_s)) << Total(f.Valor(u"TOTALNETO"_s));
    }

    Medidor medidor;
    // Measured in the bold style the totals print in; 0 is the number under which Ancho finds that
    // style.
    medidor.Registrar(0, EstiloTotal());
    double total = 0;
    for (const QString& t : std::as_const(totales))
        total = std::max(total, medidor.Ancho(0, t));
    const QString costo = nombre(kCosto);
    const QString neto = nombre(kValorNeto);
    // One width for both amount columns, as ubicarTotales requires: with a widest total of 70 and
    // values that need 64 and 60, both get 76.
    const double importe = std::max({total + 2 * kMargenTotal, AnchoMinimoValores(textos.value(costo)),
                                     AnchoMinimoValores(textos.value(neto))});

    QHash<QString, Minimo> minimos;
    // Only the columns named in cedenAncho get a minimum, made of what their title needs within
    // the title height and what their values need.
    for (const Columna& c : lista.columnas) {
        if (lista.cedenAncho.contains(c.nombre))
            minimos.insert(c.nombre, {AnchoMinimoTitulo(c.titulo, lista.altoTitulos),
                                      AnchoMinimoValores(textos.value(c.nombre))});
    }
    // Gives a new list; the titles and rows, and then the totals, must both be placed from it, or
    // the rules would no longer meet the columns.
    const QList<Columna> columnas = CederAImportes(lista.columnas, {costo, neto}, importe, minimos);
    AnchosTabla(*this, lista.prefijo, 0, columnas);
    ubicarTotales(inicio(columnas, kCosto), anchoDe(columnas, kCosto));
}
