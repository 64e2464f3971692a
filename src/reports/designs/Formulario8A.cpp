/*
 * Lays out Form 8A once, in the constructor, and fills it while it prints through three section
 * handlers. The query joins outward from the company, so a company without works still gives one
 * row, with a null ID, and that row prints the note instead of a table line. The page header
 * handler keeps the company name in razonSocial_, which the row handler needs for the joint
 * venture share, so the header has to be formatted before the rows. The two free functions draw
 * and fill the period cells of a design.
 */
#include "reports/designs/Formulario8A.h"

#include "common/base/PeriodoProduccion.h"
#include "reports/designs/CabeceraEmpresaObras.h"
#include "reports/designs/CifrasFormulario.h"
#include "reports/designs/ObrasFormRepo.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

// One row per speciality of each work of the company's production period; a company without such
// works gives one row without a work, on which the note prints.
const QString kObras =
    u"SELECT O.ID, O.DESIGNACION, C.NOMBRE AS COMITENTE, ES.NOMBRE AS ESPECIALIDAD, O.FECHAINICIO, "
    "O.FECHAFINALIZACION, O.MONTOCONTRACTUALORIGN, O.PLAZOSCONTRATO FROM EMPRESAIND E "
    "LEFT JOIN (SELECT OP.EMPRESA, O2.* FROM OBRAPERPRODUCCION OP INNER JOIN OBRA O2 ON O2.ID = OP.OBRA) O "
    "ON O.EMPRESA = E.CODIGO "
    "LEFT JOIN COMITENTE C ON C.ID = O.CONTRATANTE "
    "LEFT JOIN ESPECOBRA EO ON EO.OBRA = O.ID "
    "LEFT JOIN ESPECIALIDAD ES ON ES.ID = EO.ESPECIALIDAD "
    "WHERE E.CODIGO = :Empresa ORDER BY O.FECHAINICIO, O.ID, EO.ESPECIALIDAD"_s;

// The widths are fractions of ancho that add up to 1. NumeroFila, PlazoTotal and ParticipacionUte
// have neither a column nor a formula: DetailSection1_Format writes them.
QList<Columna> columnas(double ancho)
{
    // The column name is captured by value, because the formula runs long after this call has
    // returned.
    const auto fecha = [](const QString& c) { return [c](const Fila& f) { return Fecha(f.Valor(c)); }; };
    return {{u"NumeroFila"_s, u"Nº"_s, ancho * 0.04, {}, {}, Alineacion::Centro},
            {u"Designacion"_s, u"Designación de la obra"_s, ancho * 0.25, u"DESIGNACION"_s},
            {u"Comitente"_s, u"Comitente"_s, ancho * 0.16, u"COMITENTE"_s},
            {u"Especialidad"_s, u"Especialidad"_s, ancho * 0.15, u"ESPECIALIDAD"_s},
            {u"FechaInicio"_s, u"Inicio"_s, ancho * 0.08, {}, fecha(u"FECHAINICIO"_s), Alineacion::Centro},
            {u"FechaFin"_s,
             u"Finalización"_s,
             ancho * 0.08,
             {},
             fecha(u"FECHAFINALIZACION"_s),
             Alineacion::Centro},
            {u"Monto"_s,
             u"Monto contractual ($)"_s,
             ancho * 0.11,
             {},
             CifrasFormulario::ConDecimales(CifrasFormulario::MontoObra(), 2),
             Alineacion::Derecha},
            {u"PlazoTotal"_s, u"Plazo con ampliaciones (meses)"_s, ancho * 0.07, {}, {}, Alineacion::Derecha},
            {u"ParticipacionUte"_s, u"Particip. en UTE (%)"_s, ancho * 0.06, {}, {}, Alineacion::Derecha}};
}

} // namespace

// Label 40 %, then two cells of 30 % each. EscribirPeriodoProduccion finds the cells by these
// names, so a name changed here has to change there too.
double CeldasPeriodo(Seccion& seccion, double x, double y, double ancho)
{
    seccion.Texto(u"RotuloPeriodo"_s, {x, y + 6, ancho * 0.4, 12}, u"PERÍODO DE PRODUCCIÓN"_s, EstiloBanda());
    CeldaTexto(seccion, u"PeriodoInicio"_s, {x + ancho * 0.4, y, ancho * 0.3, kAltoCelda},
               u"Desde (mes/año)"_s);
    CeldaTexto(seccion, u"PeriodoFin"_s, {x + ancho * 0.7, y, ancho * 0.3, kAltoCelda}, u"Hasta (mes/año)"_s);
    return kAltoCelda;
}

// Looks the texts up by name, so the design must have called CeldasPeriodo first.
void EscribirPeriodoProduccion(Informe& diseno)
{
    const auto periodo =
        PeriodoProduccion::Leer(diseno.conexion(), diseno.ValorParametro(u"Empresa"_s).toLongLong());
    if (!periodo)
        return;
    diseno.Texto(u"PeriodoInicio"_s)
        .EstablecerTexto(ReglasFormObras::MesAnio(periodo->mesInicio, periodo->anioInicio));
    diseno.Texto(u"PeriodoFin"_s)
        .EstablecerTexto(ReglasFormObras::MesAnio(periodo->mesFin, periodo->anioFin));
}

Formulario8A::Formulario8A(const QString& nombre, const QString& siguiente)
    : Formulario(nombre, TipoMarco::Completo, QPageLayout::Landscape)
{
    Sigue({siguiente, false, true});
    Consulta(kObras);
    const double ancho = AnchoUtil();
    const QList<Columna> tabla = columnas(ancho);

    // A section without height: it is there for its handler, which runs before the first row is
    // numbered.
    auto& inicio = EncabezadoInforme(0);
    inicio.AlFormatear(this, &Formulario8A::ReportHeaderSection1_Format);

    auto& cabecera = EncabezadoPagina(176);
    CabeceraFormulario(cabecera, u"FORMULARIO Nº 8 A"_s, u"Antecedentes de Producción"_s);
    CabeceraEmpresaObras::Agregar(cabecera, 68, ancho);
    // The period takes the right 60 % of the width: with 1000 the label begins at 400 and the
    // cells at 640 and 820.
    CeldasPeriodo(cabecera, ancho * 0.4, 110, ancho * 0.6);
    // Titles and rows are built from the same list at the same x, which keeps them aligned. The
    // titles end at 142 + 32 = 174, inside the header's 176.
    TituloTabla(cabecera, 0, 142, 32, tabla);
    cabecera.AlFormatear(this, &Formulario8A::PageHeaderSection1_Format);

    auto& fila = Detalle(16);
    FilaTabla(fila, u"Obra"_s, 0, 0, 16, tabla);
    fila.AlFormatear(this, &Formulario8A::DetailSection1_Format);

    // Shares each row with the section above: DetailSection1_Format hides one of the two, so a row
    // prints either as a table line or as the note.
    auto& nota = Detalle(20);
    nota.Texto(u"SinObras"_s, {4, 4, ancho - 8, 12},
               u"La empresa no registra obras en su período de producción."_s, EstiloNota())
        .Ocultar();

    auto& firma = PieInforme(100);
    BloqueFirma(firma, 12, ancho, u"Representante"_s, u"Firma del representante"_s);
}

void Formulario8A::ReportHeaderSection1_Format()
{
    // The counter lives in the object, so without this a second pass over the same design would go
    // on from the last number.
    numerador_ = {};
}

void Formulario8A::PageHeaderSection1_Format()
{
    // When no name comes back the one already kept stays in use for the shares.
    if (auto nombre = CabeceraEmpresaObras::Escribir(*this, true))
        razonSocial_ = *nombre;
    EscribirPeriodoProduccion(*this);
}

void Formulario8A::DetailSection1_Format()
{
    const QString obra = TextoDe(u"ID"_s);
    const bool sinObra = obra.isEmpty();
    // A company without works has a single row, so this value is the same on each row of a run.
    ExistenObras = !sinObra;
    Texto(u"SinObras"_s).Ocultar(!sinObra);
    Texto(u"NumeroFila"_s).Ocultar(sinObra);
    // The row of a company without works shows only the note below.
    SeccionPorNombre(u"DetailSection1"_s).Ocultar(sinObra);
    SeccionPorNombre(u"DetailSection2"_s).Ocultar(!sinObra);
    // The number goes by work and not by row: a work with two specialities followed by another
    // with one prints 1, 1, 2. The query's order by start date and ID keeps the rows of a work
    // together.
    Texto(u"NumeroFila"_s).EstablecerTexto(QString::number(numerador_.Numero(obra)));
    if (sinObra)
        return;
    Texto(u"PlazoTotal"_s)
        .EstablecerTexto(ReglasFormObras::PlazoConAmpliaciones(
            CifrasFormulario::Leer(FilaActual(), CifrasFormulario::PlazoObra()),
            ObrasFormRepo::PlazoAmpliaciones(conexion(), obra)));
    // The share is looked up by the company's name, not its code, hence the name kept by the page
    // header.
    Texto(u"ParticipacionUte"_s)
        .EstablecerTexto(ReglasFormObras::ParticipacionForm7(
            ObrasFormRepo::PorcentajeUte(conexion(), obra, razonSocial_)));
}
