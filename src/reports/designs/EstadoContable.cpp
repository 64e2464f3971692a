/*
 * Lays out the parts that the accounting statements have in common and works their totals in whole
 * cents. The constructor declares the parameters and a main query that returns the company
 * together with the dates of its presentation; a design then places the heading, the account lists
 * and the final figure through the Armar methods. Each list takes its total from its own query.
 * The running total total_ is set to 0 when the report header is formatted and is read when the
 * section of ArmarResultado is formatted, so whatever adds to it has to run between the two.
 */
#include "reports/designs/EstadoContable.h"

#include "common/base/Centavos.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "reports/designs/CifrasFormulario.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

// Builds a scalar subquery that cuts the date to its first ten characters. The IS NULL test is
// needed because NULL <> 'L' is not true in SQL and would drop rows without a kind. Filter and
// order do not depend on columna, so the closing date and the presentation date come from the same
// row, the one with the lowest rowid. The column name is pasted into the SQL and has to be a
// literal of the code.
QString presentacion(const QString& columna)
{
    return u"(SELECT substr(D."_s + columna +
           u", 1, 10) FROM DATOSEMP D WHERE D.EMPRESA = :Empresa "
           "AND ((D.TIPOTRAMITE <> 'L') OR (D.TIPOTRAMITE IS NULL)) ORDER BY D.rowid LIMIT 1)"_s;
}

constexpr double kAltoFila = 13;

} // namespace

EstadoContable::EstadoContable(const QString& nombre, bool correccion)
    : Formulario(nombre, TipoMarco::Completo), correccion_(correccion)
{
    // Declared before Empresa, since the order of declaration gives the positions: FECHAPRES is 1
    // and Empresa 2 in a corrected copy, while Empresa is 1 otherwise.
    if (correccion)
        Parametro(u"FECHAPRES"_s, TipoParametro::Fecha);
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Recibe(Dato::Empresa);
    if (correccion)
        Recibe(Dato::Fecha);
    Consulta(u"SELECT E.CODIGO, E.RAZONSOCIAL, E.CUIT, "_s + FechaBalanceSql() + u" AS FECHACIERREEJER, "_s +
             presentacion(u"FECHAPRES"_s) + u" AS FECHAPRES FROM EMPRESAIND E WHERE E.CODIGO = :Empresa"_s);
    // Setting the total to 0 here keeps a second run of the same object from adding to the figure
    // of the first. The text written is the one that CabeceraFormulario places, by way of
    // ArmarEncabezado.
    EncabezadoInforme(0).AlFormatear([this] {
        total_ = 0;
        Texto(QString::fromUtf16(ObjetosMarco::kEncabezadoAutoridad))
            .EstablecerTexto(TextoEncabezadoAutoridad());
    });
}

QString EstadoContable::FechaBalanceSql()
{
    return presentacion(u"FECHACIERREEJER"_s);
}

QString EstadoContable::Importe(const Fila& fila, const Formato::Rango& rango)
{
    const CifrasFormulario::Cifra saldo{u"SALDO"_s, u"el saldo"_s,
                                        CifrasFormulario::Nombrado(u"la cuenta "_s, u"NOMBRE"_s), rango};
    // The 0 serves the accounts in use that have no value row, which the LEFT JOIN of ArmarCuentas
    // keeps in the list.
    return Formato::SegunPatron(CifrasFormulario::Leer(fila, saldo).value_or(Decimal(0)), u"###,###0.00");
}

qint64 EstadoContable::ValorTotal(const QVariant& valor)
{
    return Centavos::DeSuma(valor);
}

QString EstadoContable::Total(qint64 centavos)
{
    return Centavos::Texto(centavos);
}

double EstadoContable::ArmarEncabezado(Seccion& encabezado, const QString& numeroFormulario,
                                       const QString& titulo)
{
    const double ancho = AnchoUtil();
    const double y = CabeceraFormulario(encabezado, numeroFormulario, titulo) + 4;
    FilaCeldas(
        encabezado, 0, y, ancho, kAltoCelda,
        {{u"EmpresaRazonSocial"_s, u"Razón Social"_s, 0.56, u"RAZONSOCIAL"_s, {}, true},
         {u"EmpresaCuit"_s, u"C.U.I.T."_s, 0.2, {}, [](const Fila& f) { return Cuit(f.Valor(u"CUIT"_s)); }},
         {u"CierreEjercicio"_s, u"Fecha de cierre del ejercicio"_s, 0.24, {}, [](const Fila& f) {
              return Fecha(f.Valor(u"FECHACIERREEJER"_s));
          }}});
    const QRectF fecha{ancho - 200, y + kAltoCelda + 4, 200, 12};
    // Only the uncorrected form goes through FechaAImprimir, so that a reprint shows the date of
    // the presentation made instead of the row's.
    if (correccion_) {
        FechaPresentacion(encabezado, *this, fecha);
    } else {
        encabezado.Formula(
            QString::fromUtf16(ObjetosMarco::kFechaPresentacion), fecha,
            [this](const Fila& f) {
                return QString(u"Fecha de presentación: "_s + Fecha(FechaAImprimir(f.Valor(u"FECHAPRES"_s))));
            },
            EstiloValor());
    }
    // The row of cells, a gap of 4, the date line of 12 and 8 of space below it.
    return y + kAltoCelda + 4 + 12 + 8;
}

Seccion& EstadoContable::ArmarCuentas(Informe& sub, const Cuentas& c)
{
    const double ancho = AnchoUtil();
    const Formato::Rango rango = c.tabla == u"ESTRESULTADO"_s ? RangosColumnas::kSaldoResultado.rango
                                                              : RangosColumnas::kSaldoPatrimonial.rango;
    // The conditions on V stand in the ON clause: in the WHERE they would remove the accounts
    // without a value. SUM OVER () has no partition, so each row carries the total of the whole
    // list and the footer can print it without adding up rows. The table and the condition are
    // pasted in as SQL text.
    sub.Consulta(
        u"SELECT C.ID, C.NOMBRE, V.SALDOHISTORICO AS SALDO, SUM(CENTAVOS(V.SALDOHISTORICO)) OVER () AS TOTAL "
        "FROM CUENTA C LEFT JOIN "_s +
        c.tabla + u" V ON V.CUENTA = C.ID AND V.EMPRESA = :Empresa AND substr(V.FECHAFINEJER, 1, 10) = "_s +
        FechaBalanceSql() + u" WHERE "_s + c.condicion +
        u" AND (C.VIGENTE = 'S' OR V.SALDOHISTORICO IS NOT NULL) ORDER BY C.ID"_s);
    Banda(sub.EncabezadoInforme(kAltoBanda + 2), c.prefijo + u"Banda"_s, 0, ancho, c.titulo);
    const QList<Columna> columnas{{c.prefijo + u"Cuenta"_s, u"Cuenta"_s, ancho * 0.75, u"NOMBRE"_s},
                                  {c.prefijo + u"Saldo"_s,
                                   u"Importe ($)"_s,
                                   ancho * 0.25,
                                   {},
                                   [rango](const Fila& f) { return Importe(f, rango); },
                                   Alineacion::Derecha}};
    TituloTabla(sub.EncabezadoInforme(14), 0, 0, 14, columnas);
    FilaTabla(sub.Detalle(kAltoFila), c.prefijo, 0, 0, kAltoFila, columnas);
    // The box of ArmarTotal takes 16 and the other 8 separate it from what follows.
    auto& pie = sub.PieInforme(16 + 8);
    ArmarTotal(pie, c.prefijo, c.leyendaTotal, 0);
    return pie;
}

void EstadoContable::ArmarTotal(Seccion& seccion, const QString& prefijo, const QString& leyenda, double y)
{
    const double ancho = AnchoUtil();
    // The same 0.75 as the account column in ArmarCuentas, so that the rule continues the edge
    // between captions and amounts.
    const double x = ancho * 0.75;
    seccion.Caja(prefijo + u"TotalCaja"_s, {0, y, ancho, 16}, 0.8);
    seccion.Texto(prefijo + u"TotalRotulo"_s, {4, y + 3, x - 8, 12}, leyenda, EstiloBanda());
    seccion.Linea(prefijo + u"TotalRegla"_s, {x, y}, {x, y + 16}, 0.5);
    Estilo derecha = EstiloValor().Negrita();
    derecha.alineacion = Alineacion::Derecha;
    seccion.Campo(prefijo + u"Total"_s, {x + 3, y + 3, ancho - x - 6, 12}, u"TOTAL"_s, derecha)
        .ConFormato([](const QVariant& v) { return Total(ValorTotal(v)); });
}

void EstadoContable::ArmarResultado(Seccion& seccion, const QString& nombre, const QString& leyenda)
{
    const double ancho = AnchoUtil();
    const double x = ancho * 0.75;
    seccion.Caja(nombre + u"Caja"_s, {0, 4, ancho, 18}, 1.2);
    seccion.Texto(nombre + u"Rotulo"_s, {4, 8, x - 8, 12}, leyenda, EstiloBanda());
    seccion.Linea(nombre + u"Regla"_s, {x, 4}, {x, 22}, 0.5);
    Estilo derecha = EstiloValor().Negrita();
    derecha.alineacion = Alineacion::Derecha;
    seccion.Texto(nombre, {x + 3, 8, ancho - x - 6, 12}, {}, derecha);
    // The text stays empty until its section is formatted, because the total is not known at
    // layout time. The name is captured by value, as the handler outlives this call.
    seccion.AlFormatear([this, nombre] { Texto(nombre).EstablecerTexto(Total(total_)); });
}
