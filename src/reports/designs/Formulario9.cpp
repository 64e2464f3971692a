/*
 * Builds the landscape layout of Form 9 in two variants that one flag selects, with different
 * queries, columns and places for the notice. The main report gives one company row; the works
 * come from the subreport ObrasEjec, whose rows line up with titles printed in the main page
 * header. Extensions, total term and share are left blank here, for the derived designs to fill
 * through ObrasEjec and PlazoContractual. The signature is not added by the constructor: a derived
 * design calls AgregarFirma for it.
 */
#include "reports/designs/Formulario9.h"

#include "common/base/RangosColumnas.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

// LEFT keeps the company with a null work when nothing is in progress; INNER then gives no rows at
// all. The test for a null end date sits inside the joined subquery: in the outer WHERE it would
// also let through or drop rows by the joined result, not by the work alone.
QString consultaObras(bool filaVacia)
{
    // A work may have several execution rows; taking the one with the lowest ID keeps it to a
    // single line. Without one, MONTOCERTIFICADO is null.
    return u"SELECT O.ID, O.DESIGNACION, C.NOMBRE AS COMITENTE, O.FECHAINICIO, O.PLAZOSCONTRATO, "
           "O.MONTOCONTRACTUALORIGN, OJ.MONTOCERTIFICADO FROM EMPRESAIND E "_s +
           (filaVacia ? u"LEFT"_s : u"INNER"_s) +
           u" JOIN (SELECT OE.EMPRESA, O2.* FROM OBRAEMP OE INNER JOIN OBRA O2 ON O2.ID = OE.IDOBRA "
           "WHERE O2.FECHAFINALIZACION IS NULL) O ON O.EMPRESA = E.CODIGO "
           "LEFT JOIN COMITENTE C ON C.ID = O.CONTRATANTE "
           "LEFT JOIN OBRAEJECUCION OJ ON OJ.OBRA = O.ID AND OJ.ID = "
           "(SELECT MIN(ID) FROM OBRAEJECUCION WHERE OBRA = O.ID) "
           "WHERE E.CODIGO = :Empresa ORDER BY O.FECHAINICIO, O.ID"_s;
}

using CifrasFormulario::Cifra;

const Cifra kCertificado{u"MONTOCERTIFICADO"_s, u"el monto certificado"_s, CifrasFormulario::Obra,
                         RangosColumnas::kMontoCertificado.rango};

QList<Columna> columnas(double ancho, bool reimp)
{
    // Form 9 prints a figure's decimals only when it has them; the copy always two for amounts and the
    // term as plain text.
    const auto cifra = [reimp](const Cifra& c, bool monto) {
        if (!reimp)
            return CifrasFormulario::EnteroODosDecimales(c);
        return monto ? CifrasFormulario::ConDecimales(c, 2) : CifrasFormulario::Plano(c);
    };
    const auto derecha = Alineacion::Derecha;
    // The columns with neither a database column nor a formula (extensions, total term and, below,
    // share) are the ones a handler has to write.
    QList<Columna> r{{u"ObraDesignacion"_s, u"Designación de la obra"_s, ancho * 0.22, u"DESIGNACION"_s},
                     {u"ObraComitente"_s, u"Comitente"_s, ancho * 0.15, u"COMITENTE"_s},
                     {u"ObraInicio"_s,
                      u"Fecha de inicio"_s,
                      ancho * 0.075,
                      {},
                      [](const Fila& f) { return Fecha(f.Valor(u"FECHAINICIO"_s)); },
                      Alineacion::Centro},
                     {u"ObraPlazo"_s,
                      u"Plazo contractual (meses)"_s,
                      ancho * 0.075,
                      {},
                      cifra(CifrasFormulario::PlazoObra(), false),
                      derecha},
                     {u"ObraPlazoAmpl"_s, u"Ampliac. de plazo (meses)"_s, ancho * 0.075, {}, {}, derecha},
                     {u"ObraPlazoTotal"_s, u"Plazo total (meses)"_s, ancho * 0.07, {}, {}, derecha},
                     {u"ObraMonto"_s,
                      u"Monto contractual ($)"_s,
                      ancho * 0.1,
                      {},
                      cifra(CifrasFormulario::MontoObra(), true),
                      derecha},
                     {u"ObraMontoAmpl"_s, u"Ampliac. de monto ($)"_s, ancho * 0.09, {}, {}, derecha},
                     {u"ObraCertificado"_s,
                      u"Monto certificado ($)"_s,
                      ancho * 0.09,
                      {},
                      cifra(kCertificado, true),
                      derecha}};
    // The columns above add up to 0.945 of the width. The remaining 0.055 goes to the share or, in
    // the copy, widens the designation to 0.275, so both tables fill the page.
    if (!reimp)
        r.append({u"ObraParticipacion"_s, u"Particip. en UTE (%)"_s, ancho * 0.055, {}, {}, derecha});
    else
        r[0].ancho += ancho * 0.055;
    return r;
}

} // namespace

Formulario9::Formulario9(const QString& nombre, bool filaVacia)
    : Formulario(nombre, TipoMarco::Completo, QPageLayout::Landscape)
{
    // The variant without the empty row is the corrected copy, so one argument fixes query,
    // columns and notice together.
    const bool reimp = !filaVacia;
    // The order of these two calls matters: it gives FECHAPRES position 1 and Empresa position 2.
    Parametro(u"FECHAPRES"_s, TipoParametro::Fecha);
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Recibe(Dato::Empresa);
    Recibe(Dato::Fecha);
    Consulta(u"SELECT E.CODIGO, E.RAZONSOCIAL, E.CUIT FROM EMPRESAIND E WHERE E.CODIGO = :Empresa"_s);
    const double ancho = AnchoUtil();
    const QList<Columna> tabla = columnas(ancho, reimp);

    auto& cabecera = EncabezadoPagina(132);
    CabeceraFormulario(cabecera, u"FORMULARIO Nº 9"_s, u"Declaración Jurada de Obras en Ejecución"_s);
    FechaPresentacion(cabecera, *this, {0, 21, 260, 12});
    CeldasEmpresa(cabecera, 68, ancho);
    // The titles are in the main report and the rows in the subreport. They align because both use
    // tabla from x 0 and the subreport spans the full width.
    TituloTabla(cabecera, 0, 98, 32, tabla);
    cabecera.AlFormatear([this] { PageHeaderSection1_Format(); });

    auto& seccion = Detalle(4);
    Informe& obras = seccion.Subinforme(u"ObrasEjec"_s, {0, 0, ancho, 1});
    obras.Parametro(u"Empresa"_s, TipoParametro::Numero);
    obras.Consulta(consultaObras(filaVacia));
    FilaTabla(obras.Detalle(16), u"Obra"_s, 0, 0, 16, tabla);
    const QString sinObras = u"La empresa no tiene obras en ejecución."_s;
    // With the empty row there is a detail to print on, so the notice is a second detail section,
    // hidden until a handler shows it. Without rows no detail prints, and the notice has to go in
    // the report footer.
    if (filaVacia) {
        obras.Detalle(20).Texto(u"SinObrasEjec"_s, {4, 4, ancho - 8, 12}, sinObras, EstiloNota()).Ocultar();
    } else {
        NotaSinFilas(obras.PieInforme(0), u"SinObrasEjec"_s, {3, 4, ancho - 6, 0}, sinObras);
    }

    // A detail section after the subreport's, so the declaration follows the last work.
    auto& declaracion = Detalle(30);
    declaracion.Texto(u"Declaracion"_s, {0, 10, ancho, 14},
                      u"Declaro bajo juramento que los datos consignados en este formulario son veraces y "
                      "completos."_s,
                      EstiloNota());
}

void Formulario9::PageHeaderSection1_Format()
{
    // The heading is fixed; written on every page as the other forms do.
    Texto(QString::fromUtf16(ObjetosMarco::kEncabezadoAutoridad)).EstablecerTexto(TextoEncabezadoAutoridad());
}

// Adds a new report footer, so a derived design calls it once, after any other footers it adds.
void Formulario9::AgregarFirma()
{
    BloqueFirma(PieInforme(100), 12, AnchoUtil(), u"Representante"_s, u"Firma del representante"_s);
}

// The name must be the one given in the constructor. Both the current row and the texts of that
// row are reached through this reference.
Informe& Formulario9::ObrasEjec()
{
    return AbrirSubinforme(u"ObrasEjec"_s);
}

// Reads the same figure as the ObraPlazo column, so a total worked out from it agrees with the
// term printed. An absent term stays distinct from a term of zero.
std::optional<Decimal> Formulario9::PlazoContractual()
{
    return CifrasFormulario::Leer(ObrasEjec().FilaActual(), CifrasFormulario::PlazoObra());
}
