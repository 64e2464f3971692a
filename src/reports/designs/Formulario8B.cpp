/*
 * Prints the company's certifications through a subreport grouped by work, inside a main report
 * that supplies the page header and the signature. The subreport's handlers share total_: the
 * group header sets it to zero, each row adds its amount and the group footer prints it, so the
 * three must run in that order for each work. The period cells are drawn and filled by the
 * functions Form 8A declares.
 */
#include "reports/designs/Formulario8B.h"

#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "reports/designs/CabeceraEmpresaObras.h"
#include "reports/designs/CifrasFormulario.h"
#include "reports/designs/Formulario8A.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

// The subselect picks one presentation row, the lowest ROWID whose type is not 'L'; a plain join
// would repeat the whole form for each presentation. Without such a row the company still comes,
// with a null FECHAPRES.
const QString kEmpresa =
    u"SELECT E.CODIGO, E.RAZONSOCIAL, E.CUIT, D.FECHAPRES FROM EMPRESAIND E "
    "LEFT JOIN DATOSEMP D ON D.ROWID = (SELECT ROWID FROM DATOSEMP WHERE EMPRESA = E.CODIGO AND "
    "TIPOTRAMITE <> 'L' ORDER BY ROWID LIMIT 1) WHERE E.CODIGO = :Empresa"_s;

// The certifications of the period's works whose month falls inside the period.
const QString kCertificaciones =
    u"SELECT O.ID, O.DESIGNACION, C.MES, C.ANIO, C.MONTOCERT FROM OBRAPERPRODUCCION OP "
    "INNER JOIN PERIODOPRODUCCION P ON P.EMPRESA = OP.EMPRESA AND P.ID = OP.IDPERIODO "
    "INNER JOIN OBRA O ON O.ID = OP.OBRA INNER JOIN CERTIFICACIONOBRA C ON C.OBRA = O.ID "
    "WHERE OP.EMPRESA = :Empresa AND C.ANIO * 12 + C.MES BETWEEN P.ANIOINICIO * 12 + P.MESINICIO "
    "AND P.ANIOFIN * 12 + P.MESFIN ORDER BY O.FECHAINICIO, O.ID, C.ANIO, C.MES"_s;

using CifrasFormulario::Cifra;

// Each figure gives its column, the wording for messages, the function that names the work and the
// range the value is held to.
const Cifra kMes{u"MES"_s, u"el mes de una certificación"_s, CifrasFormulario::Obra,
                 RangosColumnas::kMesCertificacion.rango};
const Cifra kAnio{u"ANIO"_s, u"el año de una certificación"_s, CifrasFormulario::Obra,
                  RangosColumnas::kAnioCertificacion.rango};
const Cifra kMonto{u"MONTOCERT"_s, u"el monto de una certificación"_s, CifrasFormulario::Obra,
                   RangosColumnas::kMontoCertificacion.rango};

} // namespace

Formulario8B::Formulario8B(const QString& nombre, bool fechaDelParametro)
    : Formulario(nombre, TipoMarco::Completo)
{
    Consulta(kEmpresa);
    const double ancho = AnchoUtil();
    const double h = kAltoCelda;

    auto& cabecera = EncabezadoPagina(136);
    CabeceraFormulario(cabecera, u"FORMULARIO Nº 8 B"_s, u"Antecedentes de Producción - Certificaciones"_s);
    CeldasEmpresa(cabecera, 68, ancho);
    // The formula runs at print time, after the constructor has ended, so the flag is captured by
    // value.
    cabecera.Formula(
        QString::fromUtf16(ObjetosMarco::kFechaPresentacion), {0, 68 + h + 3, ancho, 12},
        [this, fechaDelParametro](const Fila& f) {
            return CabeceraEmpresaObras::LugarYFecha(
                fechaDelParametro ? ValorParametro(u"FechaPres"_s) : FechaAImprimir(f.Valor(u"FECHAPRES"_s)));
        },
        EstiloValor().ADerecha());
    CeldasPeriodo(cabecera, ancho * 0.4, 110, ancho * 0.6);
    cabecera.AlFormatear(this, &Formulario8B::PageHeaderSection1_Format);

    auto& seccion = Detalle(7);
    Informe& cert = seccion.Subinforme(u"Certificacion"_s, {0, 0, ancho, 1});
    // The subreport's query binds :Empresa itself, so it declares the parameter as its own.
    cert.Parametro(u"Empresa"_s, TipoParametro::Numero);
    // The query compares months as ANIO * 12 + MES, which runs on across the year end: 12/2003 is
    // 24048 and 01/2004 is 24049. Both ends of the period are included. A work without
    // certifications inside it forms no group.
    cert.Consulta(kCertificaciones);
    const QList<Columna> columnas{
        {u"CertMes"_s, u"Mes"_s, ancho * 0.2, {}, CifrasFormulario::Plano(kMes), Alineacion::Centro},
        {u"CertAnio"_s, u"Año"_s, ancho * 0.2, {}, CifrasFormulario::Plano(kAnio), Alineacion::Centro},
        {u"CertMonto"_s,
         u"Monto certificado ($)"_s,
         ancho * 0.6,
         {},
         CifrasFormulario::ConDecimales(kMonto, 2),
         Alineacion::Derecha}};
    // Grouped by ID and not by designation, so two works with the same name keep separate totals;
    // the query's order keeps each work's rows together. The header holds the cell (h), a gap of 4
    // and titles of 18, with 2 to spare.
    auto& obra = cert.AgregarGrupo(u"ID"_s, h + 24, h + 6);
    Celda(*obra.encabezado, u"CertObra"_s, {0, 0, ancho, h}, u"Obra"_s, u"DESIGNACION"_s, true);
    TituloTabla(*obra.encabezado, 0, h + 4, 18, columnas);
    obra.encabezado->AlFormatear(this, &Formulario8B::Certificacion_GroupHeaderSection1_Format);
    auto& fila = cert.Detalle(14);
    FilaTabla(fila, u"Cert"_s, 0, 0, 14, columnas);
    fila.AlFormatear(this, &Formulario8B::Certificacion_DetailSection1_Format);
    // Begins at 40 % of the width, where the two columns of 20 % end, so the total stands under
    // the amounts.
    CeldaTexto(*obra.pie, u"CertTotal"_s, {ancho * 0.4, 0, ancho * 0.6, h},
               u"Total certificado en el período ($)"_s);
    obra.pie->AlFormatear(this, &Formulario8B::Certificacion_GroupFooterSection1_Format);
    NotaSinFilas(cert.PieInforme(0), u"SinCertificaciones"_s, {3, 2, ancho - 6, 0},
                 u"La empresa no registra certificaciones en su período de producción."_s);

    // A second detail section of the main report, so the signature comes after the whole
    // subreport.
    auto& firma = Detalle(100);
    BloqueFirma(firma, 12, ancho, u"Representante"_s, u"Firma del representante"_s);
}

void Formulario8B::PageHeaderSection1_Format()
{
    EscribirPeriodoProduccion(*this);
}

void Formulario8B::Certificacion_GroupHeaderSection1_Format()
{
    // Without this a work would carry on the sum of the one before: 100 and 50, then 30 in the
    // next work, must print 150 and 30, not 180.
    total_ = 0;
}

void Formulario8B::Certificacion_DetailSection1_Format()
{
    // A certification without an amount adds zero. The sum is made as rows are formatted, so it
    // relies on each row passing here once.
    total_ +=
        CifrasFormulario::Leer(AbrirSubinforme(u"Certificacion"_s).FilaActual(), kMonto).value_or(Decimal(0));
}

void Formulario8B::Certificacion_GroupFooterSection1_Format()
{
    // CertTotal belongs to the subreport, so it is reached through it and not through the main
    // design.
    AbrirSubinforme(u"Certificacion"_s).Texto(u"CertTotal"_s).EstablecerTexto(Formato::Numero(total_, 2));
}
