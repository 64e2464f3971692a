/*
 * Prints the works a company puts forward for its technical capacity, with a block of data per
 * work and a row per speciality. One query feeds it all, and its rows are grouped by company and
 * then by work. Handlers complete what the query lacks: the page header obtains the company name
 * in razonSocial_, the work's header uses it to find the joint-venture share and restarts
 * contador_, and the detail numbers its rows with that counter.
 */
#include "reports/designs/Formulario7.h"

#include "common/base/RangosColumnas.h"
#include "reports/designs/CabeceraEmpresaObras.h"
#include "reports/designs/CifrasFormulario.h"
#include "reports/designs/ObrasFormRepo.h"
#include "reports/designs/PiezasFormulario.h"
#include "reports/designs/ReglasFormObras.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

// One row per speciality of each work chosen for the technical capacity; a company without such works
// gives one row without a work, on which the note prints.
const QString kObras =
    u"SELECT E.CODIGO AS EMPRESA, O.ID, O.DESIGNACION, O.TIPOOBRA, C.NOMBRE AS COMITENTE, O.UBICACION, "
    "L.NOMBRE AS LOCALIDAD, P.NOMBRE AS PROVINCIA, O.FECHACONTRATO, O.FECHAINICIO, O.FECHAFINALIZACION, "
    "O.MONTOCONTRACTUALORIGN, O.FECHAMONTOCONT, O.PLAZOSCONTRATO, ES.NOMBRE AS ESPECIALIDAD, "
    "EO.PORCENTAJE AS INCIDENCIA FROM EMPRESAIND E "
    "LEFT JOIN (SELECT OE.EMPRESA, O2.* FROM OBRAEMP OE INNER JOIN OBRA O2 ON O2.ID = OE.IDOBRA "
    "WHERE EXISTS (SELECT 1 FROM OBRATECNICA T WHERE T.IDOBRA = O2.ID AND T.CALCULO = 'T')) O "
    "ON O.EMPRESA = E.CODIGO "
    "LEFT JOIN COMITENTE C ON C.ID = O.CONTRATANTE "
    "LEFT JOIN PROVINCIA P ON P.CODIGOPROV = O.PROVINCIA "
    "LEFT JOIN LOCALIDAD L ON L.PROVINCIA = O.PROVINCIA AND L.CODIGOLOC = O.LOCALIDAD "
    "LEFT JOIN ESPECOBRA EO ON EO.OBRA = O.ID "
    "LEFT JOIN ESPECIALIDAD ES ON ES.ID = EO.ESPECIALIDAD "
    "WHERE E.CODIGO = :Empresa ORDER BY O.FECHAINICIO, O.ID, EO.ESPECIALIDAD"_s;

// Translates the four known codes; another code prints unchanged, and an empty one stays empty.
QString tipoObra(const Fila& f)
{
    const QString t = f.Texto(u"TIPOOBRA"_s);
    return t == u"P"_s   ? u"PÚBLICA"_s
           : t == u"R"_s ? u"PRIVADA"_s
           : t == u"S"_s ? u"SUBCONTRATADA"_s
           : t == u"C"_s ? u"POR CUENTA PROPIA"_s
                         : t;
}

QString ubicacion(const Fila& f)
{
    QStringList partes;
    for (const QString& c : {u"UBICACION"_s, u"LOCALIDAD"_s, u"PROVINCIA"_s}) {
        // Blank parts are skipped so the commas stay right: without a locality the text is the
        // site and the province, separated by a single comma.
        if (!f.Texto(c).trimmed().isEmpty())
            partes.append(f.Texto(c).trimmed());
    }
    return partes.join(u", "_s);
}

// The incidence of the row's speciality in its work, in percent.
const CifrasFormulario::Cifra kIncidencia{u"INCIDENCIA"_s, u"la incidencia"_s,
                                          [](const Fila& f) {
                                              return QString(u"la especialidad "_s +
                                                             f.Texto(u"ESPECIALIDAD"_s).trimmed() +
                                                             u" de "_s + CifrasFormulario::Obra(f));
                                          },
                                          RangosColumnas::kIncidenciaEspecialidad.rango};

// The objects of a speciality's row that an empty item hides.
const QStringList kItem{u"NumeroFila"_s, u"RotuloEspecialidad"_s, u"Especialidad"_s, u"RotuloIncidencia"_s,
                        u"Incidencia"_s};

} // namespace

// conFecha is kept for the page header's handler, which writes the place and date itself when it
// is false.
Formulario7::Formulario7(const QString& nombre, bool conFecha)
    : Formulario(nombre, TipoMarco::Completo), conFecha_(conFecha)
{
    Consulta(kObras);
    const double ancho = AnchoUtil();
    const double h = kAltoCelda;

    auto& cabecera = EncabezadoPagina(110);
    CabeceraFormulario(cabecera, u"FORMULARIO Nº 7"_s, u"Datos para determinar la Capacidad Técnica"_s);
    CabeceraEmpresaObras::Agregar(cabecera, 68, ancho);
    cabecera.AlFormatear(this, &Formulario7::PageHeaderSection1_Format);

    auto& empresa = AgregarGrupo(u"EMPRESA"_s, kAltoBanda + 4, 0);
    Banda(*empresa.encabezado, u"BandaObras"_s, 0, ancho, u"OBRAS PARA LA CAPACIDAD TÉCNICA"_s);

    // A work.
    auto& obra = AgregarGrupo(u"ID"_s, 3 * h + 20, 0);
    auto& o = *obra.encabezado;
    FilaCeldas(o, 0, 0, ancho, h,
               {{u"Designacion"_s, u"Designación de la obra"_s, 0.75, u"DESIGNACION"_s, {}, true},
                {u"TipoObra"_s, u"Tipo de obra"_s, 0.25, {}, tipoObra}});
    FilaCeldas(o, 0, h, ancho, h,
               {{u"Comitente"_s, u"Comitente"_s, 0.45, u"COMITENTE"_s, {}, true},
                {u"Ubicacion"_s, u"Ubicación"_s, 0.55, {}, ubicacion, true}});
    // The cells' fractions add up to 1 of 82 % of the width; the remaining 18 % is the
    // joint-venture cell, which is a plain text because its value comes from a separate lookup.
    FilaCeldas(o, 0, 2 * h, ancho * 0.82, h,
               {{u"FechaContrato"_s,
                 u"Fecha de contrato"_s,
                 0.17,
                 {},
                 [](const Fila& f) { return Fecha(f.Valor(u"FECHACONTRATO"_s)); }},
                {u"FechaInicio"_s,
                 u"Fecha de inicio"_s,
                 0.17,
                 {},
                 [](const Fila& f) { return Fecha(f.Valor(u"FECHAINICIO"_s)); }},
                {u"FechaFin"_s,
                 u"Fecha de finalización"_s,
                 0.19,
                 {},
                 [](const Fila& f) { return Fecha(f.Valor(u"FECHAFINALIZACION"_s)); }},
                {u"Plazo"_s,
                 u"Plazo (meses)"_s,
                 0.15,
                 {},
                 CifrasFormulario::ConDecimales(CifrasFormulario::PlazoObra(), 0)},
                {u"Monto"_s, u"Monto contractual ($)"_s, 0.32, {}, [](const Fila& f) {
                     const QString mes = f.Texto(u"FECHAMONTOCONT"_s);
                     const QString monto =
                         CifrasFormulario::ConDecimales(CifrasFormulario::MontoObra(), 2)(f).toString();
                     // FECHAMONTOCONT follows the amount in parentheses, and without it the amount
                     // stands alone with no empty pair.
                     return mes.isEmpty() ? monto : QString(monto + u" ("_s + mes + u')');
                 }}});
    CeldaTexto(o, u"ParticipacionUte"_s, {ancho * 0.82, 2 * h, ancho * 0.18, h},
               u"Participación en UTE (%)"_s);
    o.Texto(u"RotuloEspecialidades"_s, {4, 3 * h + 5, ancho - 8, 12}, u"Especialidades de la obra"_s,
            EstiloRotulo());
    o.AlFormatear(this, &Formulario7::GroupHeaderSection2_Format);

    // A speciality of the work: its number, name and incidence in the work.
    auto& fila = Detalle(14);
    fila.Texto(u"NumeroFila"_s, {8, 1, 20, 12}, {}, EstiloValor().ADerecha());
    fila.Texto(u"RotuloEspecialidad"_s, {34, 1, 66, 12}, u"Especialidad:"_s, EstiloRotulo());
    fila.Campo(u"Especialidad"_s, {100, 1, ancho - 230, 12}, u"ESPECIALIDAD"_s, EstiloValor());
    fila.Texto(u"RotuloIncidencia"_s, {ancho - 124, 1, 60, 12}, u"Incidencia:"_s, EstiloRotulo());
    fila.Formula(
        u"Incidencia"_s, {ancho - 64, 1, 60, 12},
        [](const Fila& f) {
            // An empty incidence stays empty instead of printing a lone percent sign.
            const QString n = CifrasFormulario::ConDecimales(kIncidencia, 2)(f).toString();
            return n.isEmpty() ? n : QString(n + u" %"_s);
        },
        EstiloValor().ADerecha());
    // Shares the row's space with the speciality's objects, so it starts hidden and
    // DetailSection1_Format shows it when the row has no work.
    fila.Texto(u"SinObras"_s, {4, 1, ancho - 8, 12},
               u"La empresa no declara obras para determinar su capacidad técnica."_s, EstiloNota())
        .Ocultar();
    fila.AlFormatear(this, &Formulario7::DetailSection1_Format);

    auto& firma = PieInforme(100);
    BloqueFirma(firma, 12, ancho, u"Representante"_s, u"Firma del representante"_s);
}

// razonSocial_ changes only when Escribir returns a name. The work's header reads it, so the page
// header has to be formatted first.
void Formulario7::PageHeaderSection1_Format()
{
    if (auto nombre = CabeceraEmpresaObras::Escribir(*this, conFecha_))
        razonSocial_ = *nombre;
    if (!conFecha_) {
        Texto(QString::fromUtf16(ObjetosMarco::kFechaPresentacion))
            .EstablecerTexto(CabeceraEmpresaObras::LugarYFecha(ValorParametro(u"FECHAPRES"_s)));
    }
}

// An empty ID is the row the left joins leave for a company without works: the header is hidden
// and the share is not looked up. Setting the counter to 1 here makes each work's specialities
// start again at 1.
void Formulario7::GroupHeaderSection2_Format()
{
    const QString obra = TextoDe(u"ID"_s);
    // The row of a company without works has no work to show.
    SeccionPorNombre(u"GroupHeaderSection2"_s).Ocultar(obra.isEmpty());
    Texto(u"ParticipacionUte"_s)
        .EstablecerTexto(ReglasFormObras::ParticipacionForm7(
            obra.isEmpty() ? std::nullopt : ObrasFormRepo::PorcentajeUte(conexion(), obra, razonSocial_)));
    contador_ = 1;
}

// Visibility is set in both directions on each row, so what one row hides comes back on the next.
// A row without a work shows the note and hides the item; a work without specialities shows
// neither.
void Formulario7::DetailSection1_Format()
{
    Texto(u"SinObras"_s).Ocultar(!TextoDe(u"ID"_s).isEmpty());
    // A work without specialities leaves its row empty; the numbers run on all the same.
    const bool sinItem = Campo(u"Especialidad"_s).Texto().isEmpty();
    for (const QString& n : kItem)
        BuscarObjeto(n)->Ocultar(sinItem);
    // Writes the number before advancing it: three specialities print 1, 2 and 3, and the next
    // work's header sets the counter back.
    Texto(u"NumeroFila"_s).EstablecerTexto(QString::number(contador_));
    ++contador_;
}
