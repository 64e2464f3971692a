/*
 * Lays out a company's people as numbered lists, one subreport per list, and fills in while
 * printing what the queries alone do not give. The constructor adds the sections in printing
 * order; the small functions above it turn column names into formatting functions, and persona,
 * anchos and lista assemble tables from them. Three handlers then run during formatting. One
 * writes a technical representative's acronyms; the other two cooperate through hayApoderados_,
 * which the attorneys' footer raises and the accountants' header reads to choose its number, so
 * the attorneys have to be formatted before the accountants.
 */
#include "reports/designs/Formulario2B.h"

#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"
#include "reports/designs/CifrasFormulario.h"
#include "reports/designs/PiezasFormulario.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

// Height of a table row. Captions take 4 more, and the heights given to SinCorte below are sums of
// these, so changing it moves them along.
constexpr double kAltoFila = 14;

// Joins surname and first name with a comma only when both have text: "A" and "B" give "A, B",
// while a blank first name gives just "A". The row's query must select APELLIDO and NOMBRE.
QString apellidoYNombre(const Fila& f)
{
    const QString apellido = f.Texto(u"APELLIDO"_s).trimmed();
    const QString nombre = f.Texto(u"NOMBRE"_s).trimmed();
    if (apellido.isEmpty() || nombre.isEmpty())
        return apellido + nombre;
    return apellido + u", "_s + nombre;
}

// The column name is captured by copy because the returned function outlives this call and reads a
// row later; a captured reference to the parameter could dangle. siNo and cuil work the same way.
ObjetoCampo::Formula fecha(const QString& columna)
{
    return [columna](const Fila& f) { return Fecha(f.Valor(columna)); };
}

ObjetoCampo::Formula siNo(const QString& columna)
{
    return [columna](const Fila& f) { return SiNo(f.Valor(columna)); };
}

ObjetoCampo::Formula cuil(const QString& columna)
{
    return [columna](const Fila& f) { return Cuit(f.Valor(columna)); };
}

// Terms are whole years or months; a fraction prints with its decimals. The person by name in the message.
ObjetoCampo::Formula plazo(const QString& cifra, const RangosColumnas::Columna& columna)
{
    // Both queries that use this name the column PLAZO, so what tells them apart is the wording of
    // the message and the range. Pass the range of the table the query reads: kPlazoIntegrante for
    // members, kPlazoRepTecnico for technical representatives.
    return CifrasFormulario::EnteroODosDecimales(
        {u"PLAZO"_s, cifra, [](const Fila& f) -> QString { return u"la persona "_s + apellidoYNombre(f); },
         columna.rango});
}

// The person's name and document: the first columns of every list of this form.
QList<Columna> persona(const QString& prefijo)
{
    // The prefix keeps object names distinct between lists. The suffixes matter too:
    // RepTecnico_GroupFooterSection2_Format looks up "RepTecnicoTipoDoc" and "RepTecnicoNroDoc" by
    // name. Widths start at 0 and are set by anchos.
    return {{prefijo + u"Nombre"_s, u"Apellido y nombre"_s, 0, {}, apellidoYNombre},
            {prefijo + u"TipoDoc"_s, u"Tipo doc."_s, 0, u"TIPODOC"_s, {}, Alineacion::Centro},
            {prefijo + u"NroDoc"_s, u"Nº doc."_s, 0, u"NUMERODOC"_s, {}, Alineacion::Centro}};
}

// Gives the columns their widths, in order.
QList<Columna> anchos(QList<Columna> columnas, const QList<double>& medidas)
{
    // Stops at the shorter of the two lists, so a column without a measure keeps its width of 0.
    // When adding a column, add its measure at the same position.
    for (qsizetype i = 0; i < columnas.size() && i < medidas.size(); ++i)
        columnas[i].ancho = medidas[i];
    return columnas;
}

// A list in a subreport: captions in its report header, a row per record, a note when it lists nothing.
void lista(Informe& sub, const QString& prefijo, const QList<Columna>& columnas, const QString& sinFilas,
           double ancho)
{
    // The same column list feeds captions and rows, which keeps them aligned. The prefix names the
    // row's objects and need not equal the subreport's name: the subreport Integrantes uses
    // "Integrante".
    TituloTabla(sub.EncabezadoInforme(kAltoFila + 4), 0, 0, kAltoFila + 4, columnas);
    FilaTabla(sub.Detalle(kAltoFila), prefijo, 0, 0, kAltoFila, columnas);
    NotaSinFilas(sub.PieInforme(0), prefijo + u"SinFilas"_s, {3, 2, ancho - 6, 0}, sinFilas);
}

} // namespace

// The flag sociedad adds the members' list and thereby shifts the later numbers. With it the
// headings run 1 legal representatives, 2 members, 3 technical representatives, 4 attorneys, 5
// accountants; without it the technical representatives are 2 and the attorneys 3.
Formulario2B::Formulario2B(const QString& nombre, bool sociedad)
    : Formulario(nombre, TipoMarco::Completo, QPageLayout::Landscape)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Recibe(Dato::Empresa);
    // The subreports' queries use the same :Empresa parameter, so all the lists refer to the
    // company selected here.
    Consulta(u"SELECT E.CODIGO, E.RAZONSOCIAL, E.CUIT FROM EMPRESAIND E WHERE E.CODIGO = :Empresa"_s);
    const double ancho = AnchoUtil();
    const double y1 = kAltoBanda + 4;
    int orden = 0;
    // Each call takes the next number, so the order in which sections are built is the order of
    // the numbering. Calling it twice for one heading would skip a number.
    const auto numerado = [&orden](const QString& titulo) -> QString {
        return QString::number(++orden) + u". "_s + titulo;
    };

    auto& cabecera = EncabezadoPagina(98);
    CabeceraFormulario(cabecera, u"FORMULARIO Nº 2 B"_s,
                       u"Datos Sociales y Fiscales de la Empresa (segunda parte)"_s);
    CeldasEmpresa(cabecera, 68, ancho);

    // A numbered list whose band stands in the main report, always printed.
    const auto seccionLista = [&](const QString& nombreSub, const QString& titulo) -> Informe& {
        auto& s = Detalle(y1 + 7);
        Banda(s, nombreSub + u"Banda"_s, 0, ancho, numerado(titulo));
        // The height covers the band with its gap (y1), the captions (18) and one row (14), so
        // that a heading is not left at the foot of a page without the start of its list.
        SinCorte(s, nombreSub + u"Unir"_s, 0, y1 + kAltoFila + 4 + kAltoFila);
        return s.Subinforme(nombreSub, {0, y1, ancho, 1});
    };

    Informe& repLegal = seccionLista(u"RepLegal"_s, u"REPRESENTANTES LEGALES"_s);
    // The inner join leaves out a representative who has no PERSONA record, while the left join on
    // REPLEGAL keeps one without a record there and leaves the telephone empty.
    repLegal.Consulta(
        u"SELECT P.APELLIDO, P.NOMBRE, RE.TIPODOC, RE.NUMERODOC, P.CUIL, P.DOMICILIO, R.TELEFONO "
        "FROM REPLEGALEMP RE INNER JOIN PERSONA P ON P.TIPODOC = RE.TIPODOC "
        "AND P.NUMERODOC = RE.NUMERODOC LEFT JOIN REPLEGAL R ON R.TIPODOC = RE.TIPODOC "
        "AND R.NUMERODOC = RE.NUMERODOC WHERE RE.EMPRESA = :Empresa ORDER BY P.APELLIDO, P.NOMBRE"_s);
    // Six columns, six measures: the first five add up to 680 and the telephone takes what remains
    // of the width. The other tables are measured the same way, so a change to one fixed measure
    // must also change the number subtracted from ancho.
    lista(repLegal, u"RepLegal"_s,
          anchos(persona(u"RepLegal"_s) +
                     QList<Columna>{
                         {u"RepLegalCuil"_s, u"C.U.I.L."_s, 0, {}, cuil(u"CUIL"_s), Alineacion::Centro},
                         {u"RepLegalDomicilio"_s, u"Domicilio"_s, 0, u"DOMICILIO"_s},
                         {u"RepLegalTelefono"_s, u"Teléfono"_s, 0, u"TELEFONO"_s}},
                 {190, 45, 70, 85, 290, ancho - 680}),
          u"No se declaran representantes legales."_s, ancho);

    if (sociedad) {
        Informe& integrantes = seccionLista(u"Integrantes"_s, u"INTEGRANTES DE LA SOCIEDAD"_s);
        // Members come out in ROWID order, not by name as in the other lists. The address is the
        // person's, whereas position, nationality, term and representation belong to the
        // membership.
        integrantes.Consulta(
            u"SELECT P.APELLIDO, P.NOMBRE, I.TIPODOC, I.NUMERODOC, P.CUIL, I.CARACTER, I.NACIONALIDAD, "
            "I.FECHAINICIO, I.PLAZO, I.REPRESENTA, P.DOMICILIO FROM INTEGRANTEEMP I INNER JOIN PERSONA P "
            "ON P.TIPODOC = I.TIPODOC AND P.NUMERODOC = I.NUMERODOC WHERE I.EMPRESA = :Empresa "
            "ORDER BY I.ROWID"_s);
        // The nine fixed measures add up to 655, and the address gets the remainder.
        lista(integrantes, u"Integrante"_s,
              anchos(persona(u"Integrante"_s) +
                         QList<Columna>{
                             {u"IntegranteCuil"_s, u"C.U.I.L."_s, 0, {}, cuil(u"CUIL"_s), Alineacion::Centro},
                             {u"IntegranteCargo"_s, u"Cargo"_s, 0, u"CARACTER"_s},
                             {u"IntegranteNacionalidad"_s, u"Nacionalidad"_s, 0, u"NACIONALIDAD"_s},
                             {u"IntegranteInicio"_s,
                              u"Inicio del mandato"_s,
                              0,
                              {},
                              fecha(u"FECHAINICIO"_s),
                              Alineacion::Centro},
                             {u"IntegrantePlazo"_s,
                              u"Plazo (años)"_s,
                              0,
                              {},
                              plazo(u"el plazo del mandato"_s, RangosColumnas::kPlazoIntegrante),
                              Alineacion::Centro},
                             {u"IntegranteRepresenta"_s,
                              u"Representa"_s,
                              0,
                              {},
                              siNo(u"REPRESENTA"_s),
                              Alineacion::Centro},
                             {u"IntegranteDomicilio"_s, u"Domicilio"_s, 0, u"DOMICILIO"_s}},
                     {160, 35, 60, 75, 100, 70, 60, 45, 50, ancho - 655}),
              u"No se declaran integrantes."_s, ancho);
    }

    // Technical representatives: one row per person, closed by the second group's footer, which carries
    // the acronyms of the person's specialities.
    auto& tecnicos = Detalle(y1 + 7);
    Banda(tecnicos, u"RepTecnicoBanda"_s, 0, ancho, numerado(u"REPRESENTANTES TÉCNICOS"_s));
    // Equal to the height seccionLista uses, y1 + 18 + 14. This section is built by hand because
    // its rows are printed from a group footer, which lista does not do.
    SinCorte(tecnicos, u"RepTecnicoUnir"_s, 0, y1 + 2 * kAltoFila + 4);
    Informe& repTecnico = tecnicos.Subinforme(u"RepTecnico"_s, {0, y1, ancho, 1});
    // Address and telephone come from subqueries limited to one row, because joining
    // DOMICILIOREPTEC would repeat the person for each address. The document closes the ORDER BY
    // so that the records of two people with the same name do not mix, which the grouping by
    // person below relies on.
    repTecnico.Consulta(
        u"SELECT DT.EMPRESA, DT.TIPODOC, DT.NUMERODOC, D.APELLIDO, D.NOMBRE, D.TITULO, D.NUMEROMATRICULA, "
        "D.UNIVERSIDAD, DT.REPRESENTA, DT.FECHAINICIO, DT.PLAZO, "
        "(SELECT DO.DIRECCION FROM DOMICILIOREPTEC DR INNER JOIN DOMICILIO DO ON DO.ID = DR.IDDOMICILIO "
        "WHERE DR.TIPODOC = DT.TIPODOC AND DR.NUMERODOC = DT.NUMERODOC ORDER BY DR.ROWID LIMIT 1) AS "
        "DOMICILIO, "
        "(SELECT DR.TELEFONO FROM DOMICILIOREPTEC DR WHERE DR.TIPODOC = DT.TIPODOC "
        "AND DR.NUMERODOC = DT.NUMERODOC ORDER BY DR.ROWID LIMIT 1) AS TELEFONO "
        "FROM DIRTECNICOEMP DT INNER JOIN DIRTECNICO D ON D.TIPODOC = DT.TIPODOC AND D.NUMERODOC = "
        "DT.NUMERODOC "
        "WHERE DT.EMPRESA = :Empresa ORDER BY D.APELLIDO, D.NOMBRE, DT.TIPODOC, DT.NUMERODOC"_s);
    // The last column has neither field nor formula: its text is written by the group footer's
    // handler, which finds it as "RepTecnicoSiglas".
    const QList<Columna> columnasTecnicos = anchos(
        persona(u"RepTecnico"_s) +
            QList<Columna>{
                {u"RepTecnicoTitulo"_s, u"Título"_s, 0, u"TITULO"_s},
                {u"RepTecnicoMatricula"_s, u"Matrícula"_s, 0, u"NUMEROMATRICULA"_s, {}, Alineacion::Centro},
                {u"RepTecnicoUniversidad"_s, u"Universidad"_s, 0, u"UNIVERSIDAD"_s},
                {u"RepTecnicoDomicilio"_s, u"Domicilio"_s, 0, u"DOMICILIO"_s},
                {u"RepTecnicoTelefono"_s, u"Teléfono"_s, 0, u"TELEFONO"_s},
                {u"RepTecnicoRepresenta"_s,
                 u"Repre- senta"_s,
                 0,
                 {},
                 siNo(u"REPRESENTA"_s),
                 Alineacion::Centro},
                {u"RepTecnicoInicio"_s, u"Inicio"_s, 0, {}, fecha(u"FECHAINICIO"_s), Alineacion::Centro},
                {u"RepTecnicoPlazo"_s,
                 u"Plazo (meses)"_s,
                 0,
                 {},
                 plazo(u"el plazo del acuerdo"_s, RangosColumnas::kPlazoRepTecnico),
                 Alineacion::Centro},
                {u"RepTecnicoSiglas"_s, u"Especialidades"_s, 0, {}, {}}},
        {115, 28, 50, 80, 42, 89, 90, 74, 32, 52, 35, ancho - 687});
    // The query filters on one company, so EMPRESA never changes and this group serves to carry
    // the captions once above the people.
    auto& empresaTecnicos = repTecnico.AgregarGrupo(u"EMPRESA"_s, kAltoFila + 4, 0);
    TituloTabla(*empresaTecnicos.encabezado, 0, 0, kAltoFila + 4, columnasTecnicos);
    // The separator keeps different documents from giving the same key: type "1" with number "23"
    // and type "12" with number "3" would both be "123" without it.
    auto& personaTecnico = repTecnico.AgregarGrupo(
        [](const Fila& f) { return QVariant(f.Texto(u"TIPODOC"_s) + u'|' + f.Texto(u"NUMERODOC"_s)); }, 0,
        kAltoFila);
    // The detail has no height and no objects; the visible row is the person group's footer, so
    // several records of one person end in a single line.
    repTecnico.Detalle(0);
    FilaTabla(*personaTecnico.pie, u"RepTecnico"_s, 0, 0, kAltoFila, columnasTecnicos);
    personaTecnico.pie->AlFormatear(this, &Formulario2B::RepTecnico_GroupFooterSection2_Format);
    NotaSinFilas(repTecnico.PieInforme(0), u"RepTecnicoSinFilas"_s, {3, 2, ancho - 6, 0},
                 u"No se declaran representantes técnicos."_s);

    // Attorneys: the band and captions stand in the subreport's group header, so nothing of the list
    // prints without attorneys; the footer's field is then empty.
    const int numeroApoderados = ++orden;
    // No room at all without attorneys: the header keeps with the first row, the footer leaves the gap.
    auto& seccionApoderados = Detalle(0);
    Informe& apoderados = seccionApoderados.Subinforme(u"Apoderados"_s, {0, 0, ancho, 1});
    // COUNT(*) OVER () repeats the total number of attorneys on each row, where the report footer
    // can read it as an ordinary field. With no attorneys there is no row, hence no count, and
    // that absence is what the footer's handler detects.
    apoderados.Consulta(
        u"SELECT A.EMPRESA, P.APELLIDO, P.NOMBRE, A.TIPODOC, A.NUMERODOC, P.CUIL, A.TIPOPODER, A.REPRESENTA, "
        "A.FECHAVENC, P.DOMICILIO, COUNT(*) OVER () AS CANTIDAD FROM APODERADOS A INNER JOIN PERSONA P "
        "ON P.TIPODOC = A.TIPODOC AND P.NUMERODOC = A.NUMERODOC WHERE A.EMPRESA = :Empresa "
        "ORDER BY P.APELLIDO, P.NOMBRE"_s);
    const QList<Columna> columnasApoderados = anchos(
        persona(u"Apoderado"_s) +
            QList<Columna>{
                {u"ApoderadoCuil"_s, u"C.U.I.L."_s, 0, {}, cuil(u"CUIL"_s), Alineacion::Centro},
                {u"ApoderadoPoder"_s, u"Tipo de poder"_s, 0, u"TIPOPODER"_s},
                {u"ApoderadoRepresenta"_s, u"Representa"_s, 0, {}, siNo(u"REPRESENTA"_s), Alineacion::Centro},
                {u"ApoderadoVencimiento"_s,
                 u"Vencimiento del poder"_s,
                 0,
                 {},
                 fecha(u"FECHAVENC"_s),
                 Alineacion::Centro},
                {u"ApoderadoDomicilio"_s, u"Domicilio"_s, 0, u"DOMICILIO"_s}},
        {170, 40, 60, 80, 150, 55, 65, ancho - 620});
    // The header has room for the band (y1) and the captions (18). The footer's 7 are the gap
    // before the accountants, which other lists get from the height of their own section.
    auto& grupoApoderados = apoderados.AgregarGrupo(u"EMPRESA"_s, y1 + kAltoFila + 4, 7);
    Banda(*grupoApoderados.encabezado, u"ApoderadosBanda"_s, 0, ancho,
          QString::number(numeroApoderados) + u". APODERADOS"_s);
    TituloTabla(*grupoApoderados.encabezado, 0, y1, kAltoFila + 4, columnasApoderados);
    FilaTabla(apoderados.Detalle(kAltoFila), u"Apoderado"_s, 0, 0, kAltoFila, columnasApoderados);
    auto& pieApoderados = apoderados.PieInforme(0);
    // With three attorneys this prints "Apoderados declarados: 3"; a null count gives an empty
    // text instead of a caption without a number.
    pieApoderados.Campo(u"ApoderadosCantidad"_s, {3, 0, ancho - 6, 0}, u"CANTIDAD"_s, EstiloValor().Cursiva())
        .ConFormato([](const QVariant& v) {
            return v.isNull() ? QString() : QString(u"Apoderados declarados: "_s + v.toString());
        })
        .Crece();
    pieApoderados.AlFormatear(this, &Formulario2B::Apoderados_ReportFooterSection1_Format);

    // Accountants: their heading numbered after the attorneys, or in the attorneys' place.
    auto& seccionContadores = Detalle(7);
    // The heading lies inside the subreport here, but the height to keep together is still band,
    // captions and one row.
    SinCorte(seccionContadores, u"ContadoresUnir"_s, 0, y1 + 2 * kAltoFila + 4);
    Informe& contadores = seccionContadores.Subinforme(u"Contadores"_s, {0, 0, ancho, 1});
    contadores.Consulta(u"SELECT P.APELLIDO, P.NOMBRE, C.TIPODOC, C.NUMERODOC, P.CUIL, P.DOMICILIO, "
                        "C.FIRMABALANCE, C.FIRMAFORMULARIOS FROM CONTADORESEMP C INNER JOIN PERSONA P "
                        "ON P.TIPODOC = C.TIPODOC AND P.NUMERODOC = C.NUMERODOC WHERE C.EMPRESA = :Empresa "
                        "ORDER BY P.APELLIDO, P.NOMBRE"_s);
    // The address stands in the middle and takes the remaining width; 550 is the sum of the six
    // fixed measures, including the two of 80 after it.
    const QList<Columna> columnasContadores = anchos(
        persona(u"Contador"_s) +
            QList<Columna>{{u"ContadorCuil"_s, u"C.U.I.L."_s, 0, {}, cuil(u"CUIL"_s), Alineacion::Centro},
                           {u"ContadorDomicilio"_s, u"Domicilio"_s, 0, u"DOMICILIO"_s},
                           {u"ContadorFirmaBalance"_s,
                            u"Firma el balance"_s,
                            0,
                            {},
                            siNo(u"FIRMABALANCE"_s),
                            Alineacion::Centro},
                           {u"ContadorFirmaFormularios"_s,
                            u"Firma los formularios"_s,
                            0,
                            {},
                            siNo(u"FIRMAFORMULARIOS"_s),
                            Alineacion::Centro}},
        {190, 45, 70, 85, ancho - 550, 80, 80});
    auto& cabeceraContadores = contadores.EncabezadoInforme(y1 + kAltoFila + 4);
    // Both headings occupy the same band with consecutive numbers, and the handler hides one of
    // them. If the attorneys' number is 4, this one says 5 and the one below says 4.
    Banda(cabeceraContadores, u"ContadoresConApoderados"_s, 0, ancho,
          QString::number(numeroApoderados + 1) + u". CONTADORES"_s);
    cabeceraContadores.Texto(u"ContadoresSinApoderados"_s, {4, 3, ancho - 8, kAltoBanda - 4},
                             QString::number(numeroApoderados) + u". CONTADORES"_s, EstiloBanda());
    TituloTabla(cabeceraContadores, 0, y1, kAltoFila + 4, columnasContadores);
    cabeceraContadores.AlFormatear(this, &Formulario2B::Contadores_ReportHeaderSection1_Format);
    // The rows are built directly instead of through lista because the report header also holds
    // the two headings above the captions.
    FilaTabla(contadores.Detalle(kAltoFila), u"Contador"_s, 0, 0, kAltoFila, columnasContadores);
    NotaSinFilas(contadores.PieInforme(0), u"ContadorSinFilas"_s, {3, 2, ancho - 6, 0},
                 u"No se declaran contadores."_s);

    // The signature.
    auto& firma = Detalle(96);
    BloqueFirma(firma, 12, ancho, u"Representante"_s, u"Firma del representante"_s);
}

// Runs for each person's footer and queries the acronyms with the document shown in that row. The
// text is replaced each time, so a person without acronyms gets an empty cell and not the previous
// person's.
void Formulario2B::RepTecnico_GroupFooterSection2_Format()
{
    Informe& rep = AbrirSubinforme(u"RepTecnico"_s);
    const QString tipo = rep.Campo(u"RepTecnicoTipoDoc"_s).Texto();
    const QString nroDoc = rep.Campo(u"RepTecnicoNroDoc"_s).Texto();
    // The person's specialities in every company recorded, by speciality number.
    QSqlQuery q = conexion().Consulta(
        u"SELECT E.SIGLAS FROM DIRTECNICOEMPESPEC DT INNER JOIN ESPECIALIDAD E ON DT.ESPECIALIDAD = E.ID "
        "WHERE DT.TIPODOC = ? AND DT.NUMERODOC = ? AND COALESCE(E.SIGLAS, '') <> '' "
        "GROUP BY E.SIGLAS ORDER BY MIN(E.ID)"_s,
        {tipo, nroDoc});
    QStringList siglas;
    while (q.next())
        siglas.append(q.value(0).toString());
    // next() returns false both at the end of the rows and on an error, so the check after the
    // loop keeps a failed read from passing for a short list.
    Conexion::ComprobarLectura(q);
    rep.Texto(u"RepTecnicoSiglas"_s).EstablecerTexto(siglas.join(u", "_s));
}

// Reads the field's value, not its formatted text. The flag starts false and is only raised here,
// when the count is present.
void Formulario2B::Apoderados_ReportFooterSection1_Format()
{
    const QVariant valor = AbrirSubinforme(u"Apoderados"_s).Campo(u"ApoderadosCantidad"_s).Valor();
    if (!valor.isNull() && !valor.toString().isEmpty())
        hayApoderados_ = true;
}

// The two conditions are opposites, so exactly one heading stays visible. hayApoderados_ must
// already be settled, which is why the attorneys' section is added before this one.
void Formulario2B::Contadores_ReportHeaderSection1_Format()
{
    Informe& contadores = AbrirSubinforme(u"Contadores"_s);
    contadores.Texto(u"ContadoresConApoderados"_s).Ocultar(!hayApoderados_);
    contadores.Texto(u"ContadoresSinApoderados"_s).Ocultar(hayApoderados_);
}
