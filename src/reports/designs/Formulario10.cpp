/*
 * Lays out the request for a tender certificate as numbered parts, each a subreport with its own
 * query on the tender's key. The constructor does nearly all the work: it declares the parameters,
 * routes the request's values to them and builds the parts in printing order, with columns that
 * vary with the kind of offer. Stored figures are read through range-checked helpers that give an
 * empty text when a figure is missing. Two handlers act at print time, one writing the heading and
 * one hiding the share of a speciality that covers the whole work.
 */
#include "reports/designs/Formulario10.h"

#include "common/base/CapacidadLicitacion.h"
#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "reports/designs/PiezasFormulario.h"

#include <QHash>

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

QString DisenoForm10(const QString& tipoPres)
{
    if (tipoPres == u"I"_s)
        return u"CRForm10"_s;
    if (tipoPres == u"U"_s)
        return u"CRForm10Ute"_s;
    return u"CRForm10UteVLD"_s;
}

QString ClaveForm10(const QString& tipoPres)
{
    if (tipoPres == u"I"_s)
        return u"10"_s;
    if (tipoPres == u"U"_s)
        return u"10Ute"_s;
    return u"10UteVLD"_s;
}

// These names have to match the ones the constructor gives its subreports through Apartado and
// columnaCapacidad; the list follows their order on paper.
QStringList SubinformesForm10()
{
    return {u"Licitacion"_s,       u"EspecLic"_s,    u"CapTecnica"_s, u"CapLibre"_s,
            u"CantidadEmpresas"_s, u"OtrasEmpLic"_s, u"RepTec"_s};
}

namespace {

// The figures of the tender's row and of a speciality's row, each read once from what is stored, within
// its column's range.
const QString kLaLicitacion = u"la licitación"_s;

// Names the record to which a figure belongs when it is read. The row has to bring the column
// NOMBRE.
QString deLaEspecialidad(const Fila& f)
{
    return u"la especialidad "_s + f.Texto(u"NOMBRE"_s);
}

// Works on the tender's own row and on a speciality's row alike, because the queries of the
// specialities join the tender and select MONTOPRES too. The same holds for plazo.
std::optional<Decimal> presupuesto(const Fila& f)
{
    return CifraGuardada::Leer(f.Valor(u"MONTOPRES"_s), {u"el monto del presupuesto"_s, kLaLicitacion},
                               RangosColumnas::kMontoLicitacion.rango);
}

std::optional<Decimal> plazo(const Fila& f)
{
    return CifraGuardada::Leer(f.Valor(u"PLAZO"_s), {u"el plazo"_s, kLaLicitacion},
                               RangosColumnas::kPlazoLicitacion.rango);
}

std::optional<Decimal> porcentaje(const Fila& f)
{
    return CifraGuardada::Leer(f.Valor(u"PORCENTAJE"_s), {u"el porcentaje"_s, deLaEspecialidad(f)},
                               RangosColumnas::kPorcentajeEspecialidadLic.rango);
}

// An amount in pesos as the tender window shows it, with its cents: the budget, a speciality's part of
// it and its capacities, each rounded once to the cent, print the same way wherever they stand.
QString Pesos(const std::optional<Decimal>& cifra)
{
    // A missing figure prints as an empty text and not as zero, so the reader can tell the two
    // apart.
    return cifra ? Formato::Numero(*cifra, RangosColumnas::kCentavos) : QString();
}

// A speciality's part of the budget; empty without the budget or the share.
QString parteDelPresupuesto(const Fila& f)
{
    const auto monto = presupuesto(f);
    const auto p = porcentaje(f);
    // Tests whether the figures are there, not whether they are zero: a budget or a share of 0 is
    // still worked out and printed.
    if (!monto || !p)
        return {};
    return Pesos(CapacidadLicitacion::ParteDelPresupuesto(*monto, *p));
}

// A capacity as the tender window shows it: worked out from the budget, share and term (the stored figure
// when one of them is missing).
QString capacidad(const Fila& f, bool tecnica)
{
    // The columns are fetched through the callback, so the query behind the row has to select the
    // stored capacities as well as the share, the budget, the term and its unit.
    const auto leida = CapacidadLicitacion::LeerFila([&f](const QString& c) { return f.Valor(c); },
                                                     kLaLicitacion, deLaEspecialidad(f));
    return Pesos(tecnica ? leida.mostrada.tecnica : leida.mostrada.libre);
}

// The tender's own rows, by its key in the parameters of the report that reads them.
const QString kClaveEspecialidades = u"EOL.\"AÑOLIC\" = :AnioLic AND EOL.NROLIC = :NroLic AND "
                                     "EOL.COMITENTELIC = :Comitente AND EOL.TIPOLIC = :TipoLic"_s;
// Written for the alias EL of the companies' table, as the key above is for EOL; a query that uses
// either has to keep the alias and the names of the parameters.
const QString kClaveEmpresas = u"EL.\"AÑO\" = :AnioLic AND EL.NUMERO = :NroLic AND EL.COMITENTE = :Comitente "
                               "AND EL.TIPOLIC = :TipoLic"_s;

// The labels of the kinds of tender.
QString TipoLicitacion(const QString& codigo)
{
    static const QHash<QString, QString> etiquetas{{u"P"_s, u"Pública"_s}, {u"R"_s, u"Privada"_s},
                                                   {u"C"_s, u"Conc."_s},   {u"L"_s, u"Compl."_s},
                                                   {u"I"_s, u"N.I."_s},    {u"N"_s, u"Nac."_s}};
    // A code without a label prints as it is stored.
    return etiquetas.value(codigo, codigo);
}

QString UnidadPlazo(const QString& medida)
{
    // D and M are the units known here; another value leaves the unit empty.
    return medida == u"D"_s ? u"DÍAS"_s : medida == u"M"_s ? u"MESES"_s : QString();
}

QString Cifra(const std::optional<Decimal>& valor)
{
    return valor ? Formato::EnteroODosDecimales(*valor) : QString();
}

QString Porcentaje(const QVariant& valor)
{
    const auto p = CifraGuardada::Leer(valor, {u"la participación"_s, u"la empresa oferente"_s},
                                       RangosColumnas::kPorcentajeEmpresaLic.rango);
    // The sign is added only to a figure that exists, so a missing share does not print a lone %.
    return p ? QString(Cifra(p) + u" %"_s) : QString();
}

QString Subtitulo(OfertaForm10 oferta)
{
    switch (oferta) {
    case OfertaForm10::Individual:
        return u"Oferta individual"_s;
    case OfertaForm10::Ute:
        return u"Oferta en Unión Transitoria de Empresas"_s;
    case OfertaForm10::UteValdorina:
        return u"Oferta en Unión Transitoria de Empresas Valdorina"_s;
    }
    return {};
}

// A numbered band with its subreport below; the band never stays alone at a page's foot.
Informe& Apartado(Informe& informe, const QString& nombre, const QString& titulo, double ancho)
{
    // The band, a gap of 4 and then the subreport, which starts 1 high in a section that ends 3
    // below its top. SinCorte covers 40 from the subreport's top, so the band moves to the next
    // page together with the first rows when they do not fit.
    const double y = kAltoBanda + 4;
    auto& seccion = informe.Detalle(y + 3);
    Banda(seccion, u"Banda"_s + nombre, 0, ancho, titulo);
    SinCorte(seccion, u"Unir"_s + nombre, 0, y + 40);
    return seccion.Subinforme(nombre, {0, y, ancho, 1});
}

// A ruled table: its captions in the subreport's header, one row per record, a note when there is none.
void Tabla(Informe& sub, const QString& prefijo, const QList<Columna>& columnas, const QString& sinFilas,
           double ancho)
{
    // The first detail section of the subreport is created here, so code that looks that section
    // up by name has to run after this call. The note goes into a footer of height 0 and takes no
    // room in a list with rows.
    TituloTabla(sub.EncabezadoInforme(18), 0, 0, 18, columnas);
    FilaTabla(sub.Detalle(14), prefijo, 0, 0, 14, columnas);
    NotaSinFilas(sub.PieInforme(0), prefijo + u"SinFilas"_s, {3, 2, ancho - 6, 0}, sinFilas);
}

} // namespace

Formulario10::Formulario10(const QString& nombre, OfertaForm10 oferta) : Formulario(nombre, TipoMarco::Form10)
{
    // The order of these declarations is a contract: Recibe addresses the tender's fields by
    // position. NroLic is 1, AnioLic 2, Comitente 3, FECHAPRES 4, TipoLic 5 and Empresa 6.
    Parametro(u"NroLic"_s, TipoParametro::Numero);
    Parametro(u"AnioLic"_s, TipoParametro::Numero);
    Parametro(u"Comitente"_s, TipoParametro::Numero);
    Parametro(u"FECHAPRES"_s, TipoParametro::Fecha);
    Parametro(u"TipoLic"_s, TipoParametro::Texto);
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Recibe(Dato::Empresa);
    // Here and in the next call the number is the place of Empresa among the subreport's own
    // parameters: third in CantidadEmpresas, fourth in OtrasEmpLic. Moving a Parametro line in
    // either one means changing it.
    Recibe(Dato::Empresa, {{u"CantidadEmpresas"_s, {}, 3}});
    Recibe(Dato::Empresa, {{u"OtrasEmpLic"_s, {}, 4}});
    Recibe(Dato::Fecha);
    // Number, year, client and kind, in that order. Position 4 is skipped because it holds the
    // presentation date.
    Recibe(Dato::Licitacion, {{{}, {}, 1}, {{}, {}, 2}, {{}, {}, 3}, {{}, {}, 5}});
    // RepTec declares no company and no date, so its four tender fields are simply 1 to 4.
    Recibe(Dato::Licitacion,
           {{u"RepTec"_s, {}, 1}, {u"RepTec"_s, {}, 2}, {u"RepTec"_s, {}, 3}, {u"RepTec"_s, {}, 4}});
    // The second value asks for Form 9 in its tender mode; it follows whether or not works were
    // listed, as soloConObras stays false.
    Sigue({u"CRForm9"_s, true});
    Consulta(u"SELECT E.CODIGO, E.RAZONSOCIAL, E.CUIT FROM EMPRESAIND E WHERE E.CODIGO = :Empresa"_s);
    const double ancho = AnchoUtil();
    const double h = kAltoCelda;
    const bool valdorina = oferta == OfertaForm10::UteValdorina;

    // The height has to hold what is placed at fixed offsets below: the subtitle at 64, the
    // company's cells at 82 and the date line, which ends at 122.
    auto& cabecera = EncabezadoInforme(128);
    CabeceraFormulario(cabecera, u"FORMULARIO Nº 10"_s, u"Pedido de Certificado para licitar"_s);
    cabecera.Texto(u"Oferta"_s, {0, 64, ancho, 12}, Subtitulo(oferta), EstiloNota().Centrado());
    CeldasEmpresa(cabecera, 82, ancho);
    FechaPresentacion(cabecera, *this, {0, 110, ancho, 12});
    cabecera.AlFormatear(this, &Formulario10::ReportHeaderSection1_Format);

    // The tender.
    Informe& licitacion = Apartado(*this, u"Licitacion"_s, u"1. DATOS DE LA LICITACIÓN"_s, ancho);
    // The LEFT JOIN keeps the tender when its client has no row in COMITENTE; the name is then
    // empty. The alias COMITENTE stands for the client's name, not for the code used in the key.
    licitacion.Consulta(
        u"SELECT O.NUMERO, O.\"AÑO\" AS ANIO, O.TIPOLIC, O.DENOMINACION, O.REPARTICION, O.LUGARAPERTURA, "
        "O.FECHAAPERTURA, O.HORAAPERTURA, O.MONTOPRES, O.PLAZO, O.MEDIDAPLAZO, C.NOMBRE AS COMITENTE "
        "FROM OBRALICITACION O LEFT JOIN COMITENTE C ON C.ID = O.COMITENTE WHERE O.\"AÑO\" = :AnioLic "
        "AND O.NUMERO = :NroLic AND O.COMITENTE = :Comitente AND O.TIPOLIC = :TipoLic"_s);
    auto& datos = licitacion.Detalle(4 * h);
    FilaCeldas(datos, 0, 0, ancho, h,
               {{u"LicitacionComitente"_s, u"Comitente"_s, 0.55, u"COMITENTE"_s},
                {u"LicitacionReparticion"_s, u"Repartición"_s, 0.45, u"REPARTICION"_s}});
    FilaCeldas(datos, 0, h, ancho, h,
               {{u"LicitacionTipo"_s,
                 u"Tipo"_s,
                 0.12,
                 {},
                 [](const Fila& f) { return TipoLicitacion(f.Texto(u"TIPOLIC"_s)); }},
                {u"LicitacionNumero"_s,
                 u"Número / Año"_s,
                 0.13,
                 {},
                 [](const Fila& f) { return QString(f.Texto(u"NUMERO"_s) + u" / "_s + f.Texto(u"ANIO"_s)); }},
                {u"LicitacionApertura"_s,
                 u"Apertura"_s,
                 0.22,
                 {},
                 [](const Fila& f) {
                     // A blank hour leaves the date alone. With an hour of 10:30 the date is
                     // followed by " - 10:30 hs.".
                     const QString hora = f.Texto(u"HORAAPERTURA"_s).trimmed();
                     return QString(Fecha(f.Valor(u"FECHAAPERTURA"_s)) +
                                    (hora.isEmpty() ? QString() : QString(u" - "_s + hora + u" hs."_s)));
                 }},
                {u"LicitacionLugar"_s, u"Lugar de apertura"_s, 0.53, u"LUGARAPERTURA"_s}});
    FilaCeldas(datos, 0, 2 * h, ancho, h,
               {{u"LicitacionMonto"_s,
                 u"Presupuesto oficial ($)"_s,
                 0.4,
                 {},
                 [](const Fila& f) { return Pesos(presupuesto(f)); }},
                {u"LicitacionPlazo"_s,
                 u"Plazo de ejecución"_s,
                 0.3,
                 {},
                 [](const Fila& f) { return Cifra(plazo(f)); }},
                {u"LicitacionUnidad"_s, u"Expresado en"_s, 0.3, {}, [](const Fila& f) {
                     return UnidadPlazo(f.Texto(u"MEDIDAPLAZO"_s));
                 }}});
    // Last, so that a long name grows the row and the section with it.
    FilaCeldas(
        datos, 0, 3 * h, ancho, h,
        {{u"LicitacionDenominacion"_s, u"Denominación de la obra"_s, 1.0, u"DENOMINACION"_s, {}, true}});

    // Its specialities; the percentage field is read by the handler, the mention prints it.
    Informe& especialidades =
        Apartado(*this, u"EspecLic"_s, u"2. ESPECIALIDADES DE LA OBRA LICITADA"_s, ancho);
    // The tender is joined to each speciality so that its row also carries budget and term, which
    // the amount and term columns need. It is a LEFT JOIN, so a speciality without a matching
    // tender row still prints, with those figures empty.
    especialidades.Consulta(
        u"SELECT E.ID, E.NOMBRE, EOL.PORCENTAJE, O.MONTOPRES, O.PLAZO, O.MEDIDAPLAZO FROM ESPECOBRALIC EOL "
        "INNER JOIN ESPECIALIDAD E ON E.ID = EOL.ESPECIALIDAD "
        "LEFT JOIN OBRALICITACION O ON O.\"AÑO\" = EOL.\"AÑOLIC\" AND O.NUMERO = EOL.NROLIC "
        "AND O.COMITENTE = EOL.COMITENTELIC AND O.TIPOLIC = EOL.TIPOLIC WHERE "_s +
        kClaveEspecialidades + u" ORDER BY E.ID"_s);
    Tabla(especialidades, u"EspecLic"_s,
          {{u"EspecLicNombre"_s, u"Especialidad"_s, ancho * 0.4, u"NOMBRE"_s},
           {u"EspecLicMencion"_s,
            u"Parte de la obra"_s,
            ancho * 0.2,
            {},
            [](const Fila& f) {
                // The whole work is not treated here: a share of 100 gives its text as well, and
                // the section's handler hides it.
                const auto p = porcentaje(f);
                return p ? QString(Cifra(p) + u" % del total"_s) : u"Sin porcentaje"_s;
            },
            Alineacion::Centro},
           {u"EspecLicMonto"_s,
            u"Monto ($)"_s,
            ancho * 0.22,
            {},
            [](const Fila& f) { return parteDelPresupuesto(f); },
            Alineacion::Derecha},
           {u"EspecLicPlazo"_s,
            u"Plazo"_s,
            ancho * 0.18,
            {},
            [](const Fila& f) {
                // A term of 12 with the unit M reads "12 MESES".
                return QString(Cifra(plazo(f)) + u' ' + UnidadPlazo(f.Texto(u"MEDIDAPLAZO"_s)));
            },
            Alineacion::Centro}},
          u"La licitación no tiene especialidades cargadas."_s, ancho);
    // The section exists only after the call to Tabla above. The hidden field of 1 by 1 gives the
    // handler the raw percentage, which the formatted mention no longer provides.
    auto& especialidad = especialidades.SeccionPorNombre(u"EspecLic_DetailSection1"_s);
    especialidad.Campo(u"EspecLicPorcentaje"_s, {0, 0, 1, 1}, u"PORCENTAJE"_s).Ocultar();
    especialidad.AlFormatear(this, &Formulario10::EspecLic_DetailSection1_Format);

    // The capacity figures of each speciality: technical and free side by side.
    const double mitad = (ancho - 8) / 2;
    auto& capacidades = Detalle(kAltoBanda + 7);
    // The same reach as in Apartado: the band, the gap of 4 and 40 of the subreports below.
    SinCorte(capacidades, u"UnirCapacidades"_s, 0, kAltoBanda + 44);
    // Builds one of the two halves. The outer lambda may capture by reference because it is called
    // within the constructor; the one that formats the figure runs at print time and so takes
    // tecnica by value.
    const auto columnaCapacidad = [&](double x, const QString& subinforme, const QString& titulo,
                                      bool tecnica, const QString& rotulo) {
        capacidades.Caja(u"Banda"_s + subinforme + u"Caja"_s, {x, 0, mitad, kAltoBanda}, 1.0);
        capacidades.Texto(u"Banda"_s + subinforme, {x + 4, 3, mitad - 8, kAltoBanda - 4}, titulo,
                          EstiloBanda());
        Informe& sub = capacidades.Subinforme(subinforme, {x, kAltoBanda + 4, mitad, 1});
        // Both halves run this query, in the same order, so the row of a speciality on the left
        // has its counterpart on the right. CAPTECNICA and CAPLIBRE are the stored figures that
        // capacidad falls back on.
        sub.Consulta(
            u"SELECT E.ID, E.NOMBRE, EOL.PORCENTAJE, EOL.CAPTECNICA, EOL.CAPLIBRE, O.MONTOPRES, "
            "O.PLAZO, O.MEDIDAPLAZO FROM ESPECOBRALIC EOL INNER JOIN ESPECIALIDAD E "
            "ON E.ID = EOL.ESPECIALIDAD LEFT JOIN OBRALICITACION O ON O.\"AÑO\" = EOL.\"AÑOLIC\" "
            "AND O.NUMERO = EOL.NROLIC AND O.COMITENTE = EOL.COMITENTELIC AND O.TIPOLIC = EOL.TIPOLIC "
            "WHERE "_s +
            kClaveEspecialidades + u" ORDER BY E.ID"_s);
        Tabla(sub, subinforme,
              {{subinforme + u"Especialidad"_s, u"Especialidad"_s, mitad * 0.6, u"NOMBRE"_s},
               {subinforme + u"Cifra"_s,
                rotulo,
                mitad * 0.4,
                {},
                [tecnica](const Fila& f) { return capacidad(f, tecnica); },
                Alineacion::Derecha}},
              u"La licitación no tiene especialidades cargadas."_s, mitad);
    };
    columnaCapacidad(0, u"CapTecnica"_s, u"3. CAPACIDAD TÉCNICA REQUERIDA"_s, true,
                     u"Capacidad técnica ($)"_s);
    // Starting at ancho - mitad leaves the gap of 8 between the halves: with a width of 540 each
    // measures 266 and the second begins at 274.
    columnaCapacidad(ancho - mitad, u"CapLibre"_s, u"4. CAPACIDAD LIBRE DE CONTRATACIÓN"_s, false,
                     u"Capacidad libre anual ($)"_s);

    // The bidding company: its share, the number of companies in the bid.
    Informe& oferente = Apartado(*this, u"CantidadEmpresas"_s, u"5. EMPRESA OFERENTE"_s, ancho);
    // In this subreport Empresa comes third, before Comitente, which is the position named in the
    // call to Recibe.
    oferente.Parametro(u"NroLic"_s, TipoParametro::Numero);
    oferente.Parametro(u"AnioLic"_s, TipoParametro::Numero);
    oferente.Parametro(u"Empresa"_s, TipoParametro::Numero);
    oferente.Parametro(u"Comitente"_s, TipoParametro::Numero);
    oferente.Parametro(u"TipoLic"_s, TipoParametro::Texto);
    // Yields the bidding company's own row. The inner count runs over the companies with the same
    // tender key, so it includes the bidder: a company with two partners gives 3.
    oferente.Consulta(
        u"SELECT EI.CODIGO, EI.RAZONSOCIAL, EI.CUIT, EL.PORCENTAJE, EL.APORTACAPTEC, "
        "(SELECT COUNT(*) FROM EMPLICITACION X WHERE X.\"AÑO\" = EL.\"AÑO\" AND "
        "X.NUMERO = EL.NUMERO AND X.COMITENTE = EL.COMITENTE AND X.TIPOLIC = EL.TIPOLIC) AS "
        "CANTIDAD FROM EMPLICITACION EL INNER JOIN EMPRESAIND EI ON EI.CODIGO = EL.EMPRESA WHERE "_s +
        kClaveEmpresas + u" AND EL.EMPRESA = :Empresa"_s);
    const CeldaFila empresa{u"OferenteRazonSocial"_s, u"Razón Social"_s, 0.55, u"RAZONSOCIAL"_s, {}, true};
    const CeldaFila cuit{
        u"OferenteCuit"_s, u"C.U.I.T."_s, 0.2, {}, [](const Fila& f) { return Cuit(f.Valor(u"CUIT"_s)); }};
    const CeldaFila cantidad{u"OferenteCantidad"_s, u"Cantidad de empresas que presentan la oferta"_s, 0.45,
                             u"CANTIDAD"_s};
    if (oferta == OfertaForm10::Individual) {
        // A company bidding for the whole prints no share mention.
        auto& grupo = oferente.AgregarGrupo(u"CODIGO"_s, h + 16, 0);
        auto& cabeceraGrupo = *grupo.encabezado;
        // A copy is widened to 0.8, which together with the 0.2 of the CUIT fills the row, since
        // no share cell stands beside them here.
        CeldaFila todaLaFila = empresa;
        todaLaFila.fraccion = 0.8;
        FilaCeldas(cabeceraGrupo, 0, 0, ancho, h, {todaLaFila, cuit});
        // Keeps the raw share within reach by name in the same section as the sentence printed
        // from it.
        cabeceraGrupo.Campo(QString::fromUtf16(kPorcentajeEmpresa), {0, 0, 1, 1}, u"PORCENTAJE"_s).Ocultar();
        cabeceraGrupo.Formula(
            QString::fromUtf16(kMencionParticipacion), {3, h + 3, ancho - 6, 11},
            [](const Fila& f) {
                return QString(u"Participa en la oferta con el "_s + Porcentaje(f.Valor(u"PORCENTAJE"_s)) +
                               u" de la obra."_s);
            },
            EstiloValor());
        FilaCeldas(oferente.Detalle(h + 4), 0, 0, ancho, h, {cantidad});
    } else {
        // The fractions have to add up to 1 in both variants: 0.55, 0.2 and 0.25 for a plain
        // union; 0.4, 0.2, 0.2 and 0.2 once the Valdorina variant narrows the name and adds the
        // fourth cell.
        QList<CeldaFila> fila{empresa,
                              cuit,
                              {u"OferenteParticipacion"_s,
                               u"Participación en la U.T.E."_s,
                               valdorina ? 0.2 : 0.25,
                               {},
                               [](const Fila& f) { return Porcentaje(f.Valor(u"PORCENTAJE"_s)); }}};
        if (valdorina) {
            fila[0].fraccion = 0.4;
            fila.append(
                CeldaFila{u"OferenteAportaCapacidad"_s, u"Aporta cap. técnica"_s, 0.2, {}, [](const Fila& f) {
                              return SiNo(f.Valor(u"APORTACAPTEC"_s));
                          }});
        }
        auto& detalle = oferente.Detalle(2 * h + 4);
        FilaCeldas(detalle, 0, 0, ancho, h, fila);
        FilaCeldas(detalle, 0, h, ancho, h, {cantidad});
    }
    // Printed when the company has no row for this tender, in which case the query returns
    // nothing.
    NotaSinFilas(oferente.PieInforme(0), u"SinOferente"_s, {3, 2, ancho - 6, 0},
                 u"La empresa no figura entre las oferentes de la licitación."_s);

    // Its partners in the bid.
    Informe& otras = Apartado(*this, u"OtrasEmpLic"_s, u"6. OTRAS EMPRESAS QUE INTEGRAN LA OFERTA"_s, ancho);
    // Here Empresa follows Comitente and is the fourth parameter, unlike in the part before.
    otras.Parametro(u"NroLic"_s, TipoParametro::Numero);
    otras.Parametro(u"AnioLic"_s, TipoParametro::Numero);
    otras.Parametro(u"Comitente"_s, TipoParametro::Numero);
    otras.Parametro(u"Empresa"_s, TipoParametro::Numero);
    otras.Parametro(u"TipoLic"_s, TipoParametro::Texto);
    // The condition on EMPRESA leaves out the bidder, already printed in part 5. The code as
    // second sort key gives partners of the same name a fixed order.
    otras.Consulta(u"SELECT EI.CODIGO, EI.RAZONSOCIAL, EI.CUIT, EL.PORCENTAJE, EL.APORTACAPTEC FROM "
                   "EMPLICITACION EL INNER JOIN EMPRESAIND EI ON EI.CODIGO = EL.EMPRESA WHERE "_s +
                   kClaveEmpresas + u" AND EL.EMPRESA <> :Empresa ORDER BY EI.RAZONSOCIAL, EI.CODIGO"_s);
    // The widths fill the line in both variants: 0.55, 0.2 and 0.25, or 0.45, 0.2 and 0.15 with
    // the 0.2 of the column appended below.
    QList<Columna> socios{
        {u"OtraRazonSocial"_s, u"Razón Social"_s, ancho * (valdorina ? 0.45 : 0.55), u"RAZONSOCIAL"_s},
        {u"OtraCuit"_s,
         u"C.U.I.T."_s,
         ancho * 0.2,
         {},
         [](const Fila& f) { return Cuit(f.Valor(u"CUIT"_s)); },
         Alineacion::Centro},
        {u"OtraParticipacion"_s,
         u"Participación"_s,
         ancho * (valdorina ? 0.15 : 0.25),
         {},
         [](const Fila& f) { return Porcentaje(f.Valor(u"PORCENTAJE"_s)); },
         Alineacion::Centro}};
    if (valdorina) {
        socios.append(Columna{u"OtraAportaCapacidad"_s,
                              u"Aporta cap. técnica"_s,
                              ancho * 0.2,
                              {},
                              [](const Fila& f) { return SiNo(f.Valor(u"APORTACAPTEC"_s)); },
                              Alineacion::Centro});
    }
    Tabla(otras, u"Otra"_s, socios, u"La empresa se presenta sin otras empresas."_s, ancho);

    // The technical representatives named for the tender.
    Informe& representantes = Apartado(*this, u"RepTec"_s, u"7. REPRESENTANTES TÉCNICOS PROPUESTOS"_s, ancho);
    // The order number, year, client and kind is the one that the call to Recibe for RepTec counts
    // on.
    representantes.Parametro(u"NroLic"_s, TipoParametro::Numero);
    representantes.Parametro(u"AnioLic"_s, TipoParametro::Numero);
    representantes.Parametro(u"Comitente"_s, TipoParametro::Numero);
    representantes.Parametro(u"TipoLic"_s, TipoParametro::Texto);
    // The table names its key after works, but it is matched here with the tender's parameters.
    // The INNER JOIN takes name, title and registration from DIRTECNICO, so a representative whose
    // document type and number are not found there is not listed.
    representantes.Consulta(
        u"SELECT D.APELLIDO, D.NOMBRE, R.TIPODOC, R.NUMERODOC, D.TITULO, D.NUMEROMATRICULA FROM "
        u"REPTECOBRALIC R "
        "INNER JOIN DIRTECNICO D ON D.TIPODOC = R.TIPODOC AND D.NUMERODOC = R.NUMERODOC WHERE "
        "R.TIPOOBRA = :TipoLic AND R.NROOBRA = :NroLic AND R.\"AÑOOBRA\" = :AnioLic AND "
        "R.COMITENTE = :Comitente ORDER BY D.APELLIDO, D.NOMBRE, R.NUMERODOC"_s);
    Tabla(
        representantes, u"RepTec"_s,
        {{u"RepTecNombre"_s,
          u"Apellido y nombre"_s,
          ancho * 0.35,
          {},
          [](const Fila& f) { return QString(f.Texto(u"APELLIDO"_s) + u", "_s + f.Texto(u"NOMBRE"_s)); }},
         {u"RepTecDocumento"_s,
          u"Documento"_s,
          ancho * 0.18,
          {},
          [](const Fila& f) { return QString(f.Texto(u"TIPODOC"_s) + u' ' + f.Texto(u"NUMERODOC"_s)); },
          Alineacion::Centro},
         {u"RepTecTitulo"_s, u"Título"_s, ancho * 0.32, u"TITULO"_s},
         {u"RepTecMatricula"_s, u"Matrícula"_s, ancho * 0.15, u"NUMEROMATRICULA"_s, {}, Alineacion::Centro}},
        u"La licitación no tiene representantes técnicos propuestos."_s, ancho);

    // A section of its own, added last, so that the signature follows the seven parts.
    auto& firma = Detalle(90);
    BloqueFirma(firma, 8, ancho, u"Representante"_s, u"Firma del representante"_s);
}

void Formulario10::ReportHeaderSection1_Format()
{
    // Looks the text up by the plain name, without a prefix, under which CabeceraFormulario placed
    // it in the constructor.
    Texto(QString::fromUtf16(ObjetosMarco::kEncabezadoAutoridad)).EstablecerTexto(TextoEncabezadoAutoridad());
}

// Runs for each row of the specialities and reads the current values from the subreport's fields.
// Ocultar receives the result in both cases, so a mention hidden for one row comes back for the
// next: with shares of 100 and 60, the first prints none and the second does.
void Formulario10::EspecLic_DetailSection1_Format()
{
    Informe& especialidades = AbrirSubinforme(u"EspecLic"_s);
    const QString registro =
        u"la especialidad "_s + especialidades.Campo(u"EspecLicNombre"_s).Valor().toString();
    especialidades.Campo(u"EspecLicMencion"_s)
        .Ocultar(EsElTotal(especialidades.Campo(u"EspecLicPorcentaje"_s).Valor(),
                           {u"el porcentaje"_s, registro}, RangosColumnas::kPorcentajeEspecialidadLic.rango));
}

bool Formulario10::EsElTotal(const QVariant& porcentaje, const CifraGuardada::Nombre& nombre,
                             const Formato::Rango& rango)
{
    const auto p = CifraGuardada::Leer(porcentaje, nombre, rango);
    // A missing percentage does not count as the whole, so the text "Sin porcentaje" stays
    // visible. Only exactly 100 does; 99.99 keeps its mention.
    return p && *p == 100;
}
