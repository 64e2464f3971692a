/*
 * Builds the agreement between a company and one technical representative from a single query,
 * laid out as a company header, a representative header and three detail sections. Fixed clauses
 * are plain texts; those that depend on data are formulas worked out from the current row. The
 * first clause takes a detour: when the representative's header is formatted, a handler reads the
 * specialities from the database and stores their paragraph in a hidden text, which the clause's
 * formula then reads. The handler must therefore have run before that formula is evaluated.
 */
#include "reports/designs/CRActaAcuerdoRepTec.h"

#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "reports/designs/Catalogo.h"
#include "reports/designs/CifrasFormulario.h"
#include "reports/designs/PiezasDeclaracion.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace PiezasDeclaracion;

namespace {

// Height of one line of text, in the units of the layout. Paragraphs start with it and grow, and
// the positions in the representative's header are worked out from it.
constexpr double kAltoLinea = 13.0;

// TERCERA: the term, from the representative's start date and term in months when the company gave them.
QString clausulaPlazo(const Fila& f)
{
    // A start date that yields no text makes the agreement run from its signature, so the clause
    // reads as a full sentence either way.
    const QString inicio = Piezas::Fecha(f.Valor(u"FECHAINICIO"_s));
    const QString desde =
        inicio.isEmpty() ? u"a partir de la fecha de su firma"_s : u"a partir del "_s + inicio;
    // The reading is given the column, a wording for the figure, a way to name the representative
    // and the range of the term. The result is optional, so a missing term is told apart from
    // zero.
    const std::optional<Decimal> meses = CifrasFormulario::Leer(
        f, {u"PLAZO"_s, u"el plazo del acuerdo"_s,
            CifrasFormulario::Nombrado(u"el representante técnico "_s, u"APELLIDO"_s, u"NUMERODOC"_s),
            RangosColumnas::kPlazoRepTecnico.rango});
    QString plazo = u"por el plazo de "_s;
    // Only a term above zero is printed as months: a whole 12 asks for no decimals, 6.5 for two.
    // With no term, or with zero or less, the opening "por el plazo de " is replaced, not
    // extended, because "por tiempo indeterminado" stands on its own.
    if (meses && meses->Signo() > 0)
        plazo += Formato::Numero(*meses, meses->EsEntero() ? 0 : 2, false) + u" meses"_s;
    else
        plazo = u"por tiempo indeterminado"_s;
    return u"TERCERA: El presente acuerdo rige "_s + desde + u' ' + plazo +
           u". Cualquiera de las partes podrá rescindirlo, debiendo comunicar la rescisión al Registro de "
           "Contratistas de Obras Públicas; hasta esa comunicación subsisten las obligaciones asumidas.-"_s;
}

} // namespace

CRActaAcuerdoRepTec::CRActaAcuerdoRepTec()
    : Formulario(u"CRActaAcuerdoRepTec"_s, TipoMarco::DeclaracionSinMarca)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Parametro(u"NroDoc"_s, TipoParametro::Texto);
    Parametro(u"TipoDoc"_s, TipoParametro::Texto);
    Recibe(Dato::Empresa);
    Recibe(Dato::Persona);
    EnVistaPrevia({.noMostrarFechaPres = false});
    // The inner join limits the result to the link between this company and this person, and the
    // start date and term come from that link. The person's own record is a left join, so without
    // it the agreement still has its row, with name, title and registration number null.
    Consulta(u"SELECT E.CODIGO AS EMPRESA, E.RAZONSOCIAL, E.CUIT, DE.TIPODOC, DE.NUMERODOC, D.APELLIDO, "
             "D.NOMBRE, D.TITULO, D.NUMEROMATRICULA, DE.FECHAINICIO, DE.PLAZO FROM EMPRESAIND E "
             "INNER JOIN DIRTECNICOEMP DE ON DE.EMPRESA = E.CODIGO "
             "LEFT JOIN DIRTECNICO D ON D.TIPODOC = DE.TIPODOC AND D.NUMERODOC = DE.NUMERODOC "
             "WHERE E.CODIGO = :Empresa AND DE.TIPODOC = :TipoDoc AND DE.NUMERODOC = :NroDoc"_s);
    const double ancho = AnchoUtil();
    const Estilo parrafo = EstiloParrafo();

    // The company: the title and the parties.
    auto& empresa = AgregarGrupo(u"EMPRESA"_s, 70, 0);
    Titulo(*empresa.encabezado, 0, ancho, u"Acta Acuerdo con el Representante Técnico"_s);
    // The paragraph is a formula because the company's name and CUIT come from the row. It starts
    // at 44, below the title, with one line of height.
    empresa.encabezado
        ->Formula(
            u"Partes"_s, {0, 44, ancho, kAltoLinea},
            [](const Fila& f) {
                // The words ", CUIT " are added only together with a number, so a company without
                // one leaves no dangling comma in the sentence.
                const QString cuit = Piezas::Cuit(f.Valor(u"CUIT"_s));
                return QString(
                    u"Entre la empresa "_s + f.Texto(u"RAZONSOCIAL"_s).trimmed() +
                    (cuit.isEmpty() ? QString() : u", CUIT "_s + cuit) +
                    u", representada en este acto por quien suscribe al pie, en adelante «LA EMPRESA», "
                    "por una parte, y el profesional cuyos datos se consignan a continuación, en "
                    "adelante «EL REPRESENTANTE TÉCNICO», por la otra, se celebra la presente Acta "
                    "Acuerdo, sujeta a las cláusulas siguientes:"_s);
            },
            parrafo)
        .Crece();
    empresa.pie->Ocultar();

    // The representative: the data, and the first clause with the specialities.
    auto& representante = AgregarGrupo(
        [](const Fila& f) { return QVariant(f.Texto(u"TIPODOC"_s) + u'|' + f.Texto(u"NUMERODOC"_s)); }, 150,
        0);
    // The group's key joins document type and number with a bar, so that type 1 with number 23 and
    // type 12 with number 3 remain different people.
    Seccion& datos = *representante.encabezado;
    // Object name, caption and formula of each row of the box. TipoDocRepTec and NroDocRepTec are
    // also looked up by name in GroupHeaderSection2_Format, so renaming them here means changing
    // them there.
    const QList<std::tuple<QString, QString, ObjetoCampo::Formula>> filas{
        {u"RepTecnico"_s, u"Apellido y Nombre"_s, ApellidoYNombre},
        {u"TipoDocRepTec"_s, u"Tipo de Documento"_s, [](const Fila& f) { return f.Valor(u"TIPODOC"_s); }},
        {u"NroDocRepTec"_s, u"Número de Documento"_s, [](const Fila& f) { return f.Valor(u"NUMERODOC"_s); }},
        {u"TituloRepTec"_s, u"Título"_s, [](const Fila& f) { return f.Valor(u"TITULO"_s); }},
        {u"MatriculaRepTec"_s, u"Matrícula Nº"_s,
         [](const Fila& f) { return f.Valor(u"NUMEROMATRICULA"_s); }}};
    // With five rows the box is 5 * 13 + 12 = 77 high, from 8 to 85. The rows run from 14 to 79,
    // which leaves 6 free above and below; another row enlarges the box by itself.
    datos.Caja(u"CajaRepTecnico"_s, {0, 8, ancho, filas.size() * kAltoLinea + 12}, 0.4);
    for (int i = 0; i < filas.size(); ++i) {
        const auto& [nombre, rotulo, valor] = filas[i];
        const double y = 14 + i * kAltoLinea;
        datos.Texto(nombre + u"Rotulo"_s, {8, y + 2, 110, kAltoLinea}, rotulo + u':', EstiloRotulo());
        datos.Formula(nombre, {120, y, ancho - 128, kAltoLinea}, valor, EstiloDato());
    }
    // With five rows this is 8 + 65 + 12 + 12 = 97, that is, 12 below the bottom edge of the box.
    const double y = 8 + filas.size() * kAltoLinea + 12 + 12;
    // The first clause, one paragraph: the designation, then the specialities paragraph that the handler
    // writes into its own (unprinted) text.
    datos.Texto(u"ParrafoEspecialidades"_s, {0, y, ancho, kAltoLinea}, {}, parrafo).Ocultar();
    // The formula looks the hidden text up when it is evaluated, not when the design is built,
    // since the text is still empty here. Both objects share one rectangle, and hiding the first
    // leaves the place to the whole clause.
    datos
        .Formula(
            u"PrimeraClausula"_s, {0, y, ancho, kAltoLinea},
            [this](const Fila&) {
                return QString(u"PRIMERA: LA EMPRESA designa a EL REPRESENTANTE TÉCNICO, quien acepta, como "
                               "su Representante Técnico para la ejecución de "_s +
                               Texto(u"ParrafoEspecialidades"_s).Texto());
            },
            parrafo)
        .Crece();
    // Replaces the 150 given when the group was created with the height the rows really need: 97 +
    // 13 + 8 = 118 for five rows.
    datos.alto = y + kAltoLinea + 8;
    datos.AlFormatear(this, &CRActaAcuerdoRepTec::GroupHeaderSection2_Format);
    representante.pie->Ocultar();

    Detalle(kAltoLinea + 8)
        .Texto(
            u"Conduccion"_s, {0, 0, ancho, kAltoLinea},
            u"SEGUNDA: EL REPRESENTANTE TÉCNICO tendrá a su cargo la conducción técnica de las obras que LA "
            "EMPRESA ejecute en dichas especialidades, suscribirá la documentación técnica que corresponda y "
            "representará a LA EMPRESA en los aspectos técnicos ante los comitentes y ante el Registro.-"_s,
            parrafo)
        .Crece();
    // The third clause has a section to itself, like the second, and is a formula because its
    // wording depends on the row's date and term.
    Detalle(kAltoLinea + 8).Formula(u"Plazo"_s, {0, 0, ancho, kAltoLinea}, clausulaPlazo, parrafo).Crece();

    auto& cierre = Detalle(150);
    cierre
        .Texto(
            u"Cierre"_s, {0, 0, ancho, kAltoLinea},
            u"En prueba de conformidad se firman dos ejemplares de un mismo tenor y a un solo efecto, en el "
            "lugar y la fecha indicados.-"_s,
            parrafo)
        .Crece();
    LugarYFecha(cierre, 30, ancho);
    // Two equal signature columns with 60 between them. For a width of 540 each takes 240, the
    // second starts at 300 and ends exactly at the right edge.
    const double columna = (ancho - 60) / 2;
    Piezas::Firma(cierre, u"FirmaEmpresa"_s, 0, 120, columna, u"Por LA EMPRESA (firma y aclaración)"_s);
    Piezas::Firma(cierre, u"FirmaRepTecnico"_s, columna + 60, 120, columna, u"EL REPRESENTANTE TÉCNICO"_s);
}

// Takes the person's document from the header's own fields, so the specialities belong to the
// representative being printed, and leaves the paragraph where the first clause picks it up.
void CRActaAcuerdoRepTec::GroupHeaderSection2_Format()
{
    const QString tipo = Campo(u"TipoDocRepTec"_s).Valor().toString();
    const QString nroDoc = Campo(u"NroDocRepTec"_s).Valor().toString();
    Texto(u"ParrafoEspecialidades"_s)
        .EstablecerTexto(ParrafoEspecialidades(EspecialidadesDelRepresentante(conexion(), tipo, nroDoc)));
}

QStringList CRActaAcuerdoRepTec::EspecialidadesDelRepresentante(Conexion& conexion, const QString& tipoDoc,
                                                                const QString& numeroDoc)
{
    // The values are bound by position, type first and number second, as in the condition.
    // DISTINCT reduces a speciality linked through two companies to one name, and the inner join
    // drops links whose speciality has no record.
    QSqlQuery q =
        conexion.Consulta(u"SELECT DISTINCT(NOMBRE) FROM DIRTECNICOEMPESPEC DT INNER JOIN ESPECIALIDAD E "
                          "ON DT.ESPECIALIDAD = E.ID WHERE DT.TIPODOC = ? AND DT.NUMERODOC = ?"_s,
                          {tipoDoc, numeroDoc});
    QStringList nombres;
    while (q.next())
        nombres.append(q.value(0).toString());
    // The loop ends in the same way after the last row and after a failed read, so the check comes
    // after it. Without it, a broken read would pass for a shorter list of specialities.
    Conexion::ComprobarLectura(q);
    return nombres;
}

QString CRActaAcuerdoRepTec::ParrafoEspecialidades(const QStringList& especialidades)
{
    // Starts in lower case because it continues the first clause after "para la ejecución de ".
    // Two names, A and B, come out as "especialidades A, B, en los términos...".
    return u"las obras públicas de las especialidades "_s + especialidades.join(u", "_s) +
           u", en los términos del artículo de la Ley de Obras Públicas de la Provincia que rige la "
           "designación del Representante Técnico, "_s +
           u"su reglamentación y normas concordantes, asumiendo en consecuencia ante este "_s +
           u"Consejo y demás Organismos Públicos y Privados las obligaciones y responsabilidades "_s +
           u"derivadas de tal carácter.- "_s;
}

REGISTRAR_DISENO(CRActaAcuerdoRepTec, u"CRActaAcuerdoRepTec"_s,
                 {u"12"_s, u"Acta Acuerdo con el Representante Técnico..."_s});
