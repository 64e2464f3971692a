/*
 * Prints a cover for one work with its invoices in a period, totalled by month, and the company's
 * part of each month. The main query gives a single row, under which two subreports run in order:
 * the first reads the joint-venture percentage into participacion_, the second lists the invoices.
 * While the second runs, each invoice adds to mes_, each month's footer turns mes_ into the
 * company's part, adds it to total_ and clears mes_, and the report footer prints total_. The
 * handlers find their boxes by name, so the names in the constructor and in the handlers must
 * match.
 */
#include "reports/designs/CRFacturas.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "reports/designs/Catalogo.h"
#include "reports/designs/CifrasFormulario.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

// An invoice's amount, as typed in the works' invoices.
const CifrasFormulario::Cifra kImporte{
    u"MONTO"_s, u"el importe"_s,
    [](const Fila& f) { return QString(u"la factura Nº "_s + f.Texto(u"NUMERO"_s).trimmed()); },
    Formato::kImporte};

// Index 0 is January, so a month number needs one subtracted before it is used here.
const QStringList kMeses{u"Enero"_s,      u"Febrero"_s, u"Marzo"_s,     u"Abril"_s,
                         u"Mayo"_s,       u"Junio"_s,   u"Julio"_s,     u"Agosto"_s,
                         u"Septiembre"_s, u"Octubre"_s, u"Noviembre"_s, u"Diciembre"_s};

} // namespace

CRFacturas::CRFacturas() : Formulario(u"CRFacturas"_s, TipoMarco::Ninguno)
{
    Parametro(u"IDObra"_s, TipoParametro::Texto);
    Parametro(u"NumeroCaratula"_s, TipoParametro::Numero);
    Parametro(u"FechaDesde"_s, TipoParametro::Fecha);
    Parametro(u"FechaHasta"_s, TipoParametro::Fecha);
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    // One row whatever the company: the cover prints also when the company has no record.
    Consulta(u"SELECT (SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = :Empresa) AS RAZONSOCIAL, "
             "(SELECT CUIT FROM EMPRESAIND WHERE CODIGO = :Empresa) AS CUIT"_s);
    const double ancho = AnchoUtil();
    const double h = kAltoCelda;

    // The height adds up the title area (46), the company cells (h) and 50 for the work and period
    // lines, the last of which ends at 46 + h + 38.
    auto& cabecera = EncabezadoPagina(46 + h + 50);
    const double anchoNumero = 120;
    cabecera.Caja(u"CajaNumeroCaratula"_s, {ancho - anchoNumero, 0, anchoNumero, 18}, 1.0);
    // The formula captures this and reads the parameter when it is evaluated, since the
    // constructor only declares parameters and has no values yet.
    cabecera.Formula(
        u"NumeroCaratula"_s, {ancho - anchoNumero, 3, anchoNumero, 14},
        [this](const Fila&) {
            return QString(u"CARÁTULA Nº "_s + ValorParametro(u"NumeroCaratula"_s).toString());
        },
        Estilo{}.Puntos(10).Negrita().Centrado());
    cabecera.Texto(u"Titulo"_s, {0, 22, ancho, 20}, u"Carátulas de las obras"_s, EstiloTitulo());
    CeldasEmpresa(cabecera, 46, ancho);
    cabecera.Texto(u"RotuloDesignacion"_s, {0, 46 + h + 8, 60, 12}, u"Obra:"_s, EstiloValor().Negrita());
    cabecera.Texto(u"Designacion"_s, {60, 46 + h + 8, ancho - 60, 12}, {}, EstiloValor().Negrita()).Crece();
    cabecera.Formula(
        u"Periodo"_s, {0, 46 + h + 26, ancho, 12},
        [this](const Fila&) {
            return QString(u"Facturación del período de producción: "_s +
                           Fecha(ValorParametro(u"FechaDesde"_s)) + u" al "_s +
                           Fecha(ValorParametro(u"FechaHasta"_s)));
        },
        EstiloValor());
    cabecera.AlFormatear(this, &CRFacturas::PageHeaderSection1_Format);

    // The company's share of the work in its joint venture, read before the invoices.
    auto& ute = Detalle(4);
    // The company is matched to the joint venture's member by RAZONSOCIAL, so the two records must
    // spell it alike; otherwise the subreport has no row and the participation line does not
    // print.
    Informe& obraEnUte = ute.Subinforme(u"ObraEnUte"_s, {0, 0, ancho, 1});
    obraEnUte.Consulta(u"SELECT OU.PORCENTAJE FROM OBRAUTE OU INNER JOIN EMPRESAUTE EU ON EU.ID = OU.EMPRESA "
                       "INNER JOIN EMPRESAIND EI ON EI.RAZONSOCIAL = EU.RAZONSOCIAL "
                       "WHERE OU.IDOBRA = :IDObra AND EI.CODIGO = :Empresa"_s);
    auto& participacion = obraEnUte.Detalle(18);
    participacion.Texto(u"RotuloParticipacion"_s, {0, 3, 250, 12},
                        u"Participación de la empresa en la U.T.E. (%):"_s, EstiloValor());
    participacion.Campo(u"Participacion"_s, {250, 3, 80, 12}, u"PORCENTAJE"_s, EstiloValor().Negrita());
    participacion.AlFormatear(this, &CRFacturas::ObraEnUte_DetailSection1_Format);

    // The invoices of the period, by year and month; each month with its total and the company's part.
    auto& seccion = Detalle(8);
    // This second detail section has to come after the joint-venture one, because the month
    // footers multiply by participacion_.
    Informe& facturas = seccion.Subinforme(u"Facturas"_s, {0, 4, ancho, 1});
    // A null limit leaves that end of the period open, and both limits are inclusive. The casts
    // turn text such as '03' into 3, the form the month lookup needs. Sorting by date keeps each
    // year and month together for the two groups.
    facturas.Consulta(
        u"SELECT F.ID, F.NUMERO, F.FECHA, F.MONTO, CAST(strftime('%Y', F.FECHA) AS INTEGER) AS ANIO, "
        "CAST(strftime('%m', F.FECHA) AS INTEGER) AS MES FROM FACTURASOBRA F "
        "WHERE F.OBRA = :IDObra AND (:FechaDesde IS NULL OR F.FECHA >= :FechaDesde) AND "
        "(:FechaHasta IS NULL OR F.FECHA <= :FechaHasta) ORDER BY F.FECHA, F.ID"_s);
    // The four widths add up to the full width. The last column has neither field nor formula, so
    // it stays blank on invoice lines: the company's part is worked out per month.
    const QList<Columna> columnas{
        {u"FacturaNumero"_s, u"Factura Nº"_s, ancho * 0.3, u"NUMERO"_s, {}, Alineacion::Centro},
        {u"FacturaFecha"_s,
         u"Fecha"_s,
         ancho * 0.2,
         {},
         [](const Fila& f) { return Fecha(f.Valor(u"FECHA"_s)); },
         Alineacion::Centro},
        {u"FacturaMonto"_s,
         u"Importe ($)"_s,
         ancho * 0.25,
         {},
         CifrasFormulario::ConDecimales(kImporte, 2),
         Alineacion::Derecha},
        {u"FacturaParte"_s, u"Parte de la empresa ($)"_s, ancho * 0.25, {}, {}, Alineacion::Derecha}};
    TituloTabla(facturas.EncabezadoInforme(18), 0, 0, 18, columnas);
    auto& anio = facturas.AgregarGrupo(u"ANIO"_s, 16, 0);
    anio.encabezado->Formula(
        u"Anio"_s, {3, 3, ancho - 6, 11},
        [](const Fila& f) { return QString(u"Año "_s + f.Texto(u"ANIO"_s)); }, EstiloValor().Negrita());
    // Nested inside the year, so that the same month of two successive years does not merge. It
    // has no header height, just a footer for the totals.
    auto& mes = facturas.AgregarGrupo(u"MES"_s, 0, 18);
    auto& factura = facturas.Detalle(14);
    FilaTabla(factura, u"Factura"_s, 0, 0, 14, columnas);
    factura.AlFormatear(this, &CRFacturas::Facturas_DetailSection1_Format);
    auto& pieMes = *mes.pie;
    // These are the left edges of the third and fourth columns (0.3 + 0.2, then + 0.25); they must
    // follow any change to the widths above, or the totals will not line up with their columns.
    const double x3 = ancho * 0.5;
    const double x4 = ancho * 0.75;
    pieMes.Caja(u"MesCaja"_s, {0, 0, ancho, 16}, 0.8);
    pieMes.Formula(
        u"MesRotulo"_s, {3, 3, x3 - 6, 11},
        [](const Fila& f) {
            // A null month converts to 0, and the range test then leaves the name blank instead of
            // indexing outside the list. Month 3 of 2021 gives "Total de Marzo 2021".
            const int m = f.Valor(u"MES"_s).toInt();
            return QString(u"Total de "_s + (m >= 1 && m <= 12 ? kMeses[m - 1] : QString()) + u' ' +
                           f.Texto(u"ANIO"_s));
        },
        EstiloValor().Negrita());
    pieMes.Texto(u"MontoMes"_s, {x3 + 3, 3, x4 - x3 - 6, 11}, {}, EstiloValor().Negrita().ADerecha());
    pieMes.Texto(u"ParteMes"_s, {x4 + 3, 3, ancho - x4 - 6, 11}, {}, EstiloValor().Negrita().ADerecha());
    pieMes.AlFormatear(this, &CRFacturas::Facturas_GroupFooterSection2_Format);
    auto& pie = facturas.PieInforme(26);
    NotaSinFilas(pie, u"SinFacturas"_s, {3, 2, ancho - 6, 0}, u"La obra no tiene facturas en el período."_s);
    pie.Caja(u"TotalCaja"_s, {x3, 6, ancho - x3, 18}, 1.0);
    pie.Texto(u"TotalRotulo"_s, {x3 + 3, 9, x4 - x3 - 6, 12}, u"TOTAL"_s, EstiloValor().Negrita());
    pie.Texto(u"Total"_s, {x4 + 3, 9, ancho - x4 - 6, 12}, {}, EstiloValor().Negrita().ADerecha());
    pie.AlFormatear(this, &CRFacturas::Facturas_ReportFooterSection1_Format);
}

void CRFacturas::PageHeaderSection1_Format()
{
    const QVariant designacion =
        conexion().Valor(u"SELECT DESIGNACION FROM OBRA WHERE ID = ?"_s, {ValorParametro(u"IDObra"_s)});
    // The box was created empty and is filled here; a work that is not found, or has no
    // designation, leaves it blank.
    Texto(u"Designacion"_s).EstablecerTexto(designacion.isNull() ? QString() : designacion.toString());
}

void CRFacturas::ObraEnUte_DetailSection1_Format()
{
    Informe& obraEnUte = AbrirSubinforme(u"ObraEnUte"_s);
    const QVariant valor = obraEnUte.Valor(u"PORCENTAJE"_s);
    // With no percentage stored, participacion_ keeps the value it already had.
    if (valor.isNull() || valor.toString().isEmpty())
        return;
    // The name passed with the figure says which percentage and which work it belongs to.
    const CifraGuardada::Nombre nombre{u"el porcentaje de participación en la U.T.E."_s, obra()};
    EnteroODosDecimales(obraEnUte.Campo(u"Participacion"_s), nombre, RangosColumnas::kPorcentajeUte.rango);
    // The dereference needs a value to be present, which is why null and empty text return
    // earlier.
    participacion_ = *CifraGuardada::Leer(valor, nombre, RangosColumnas::kPorcentajeUte.rango);
}

void CRFacturas::Facturas_DetailSection1_Format()
{
    Informe& facturas = AbrirSubinforme(u"Facturas"_s);
    // A missing amount counts as zero. The sum grows on every call, so it relies on one call per
    // invoice.
    mes_ += CifrasFormulario::Leer(facturas.FilaActual(), kImporte).value_or(Decimal(0));
}

void CRFacturas::Facturas_GroupFooterSection2_Format()
{
    Informe& facturas = AbrirSubinforme(u"Facturas"_s);
    facturas.Texto(u"MontoMes"_s).EstablecerTexto(Formato::Numero(mes_, 2));
    // The company's part of the month, exact; each line rounded to the cent as printed, the total the sum
    // of the unrounded parts rounded once.
    const Decimal parte = mes_ * participacion_ * Decimal::DeCentavos(1);
    // The percentage is a number such as 40, hence the factor of one hundredth: 10000 at 40 gives
    // 4000.
    facturas.Texto(u"ParteMes"_s).EstablecerTexto(Formato::NumeroSinCeroEntero(parte));
    // The unrounded part is added. Two months of 100.01 at 33.33 give 33.333333 each and print as
    // 33.33, while the total, 66.666666, prints as 66.67 and not 66.66.
    total_ += parte;
    // Cleared after use so the next month starts from zero; clearing it any earlier would lose the
    // month's amount.
    mes_ = 0;
}

void CRFacturas::Facturas_ReportFooterSection1_Format()
{
    // The last month's footer has to run before this, since that is where its part enters total_.
    AbrirSubinforme(u"Facturas"_s).Texto(u"Total"_s).EstablecerTexto(Formato::NumeroSinCeroEntero(total_));
}

// Names the work for the figure's description: its designation or, when that is missing or blank,
// its identifier, so the text never ends at "la obra".
QString CRFacturas::obra()
{
    const QVariant designacion =
        conexion().Valor(u"SELECT DESIGNACION FROM OBRA WHERE ID = ?"_s, {ValorParametro(u"IDObra"_s)});
    const QString nombre = designacion.toString().trimmed();
    return u"la obra "_s + (nombre.isEmpty() ? ValorParametro(u"IDObra"_s).toString() : nombre);
}

REGISTRAR_DISENO(CRFacturas, u"CRFacturas"_s);
