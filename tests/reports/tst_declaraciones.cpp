// The sworn statements, the agreement with a technical representative and the fixed-text annexes: who
// signs each statement, where the authority heading stands, the folios, the paragraph of the
// representative's specialities, the draft marks of the preview, and the preview keys that show them.
#include "printing/FRMViewForm.h"
#include "printing/ReglasVistaPrevia.h"
#include "reports/designs/CRActaAcuerdoRepTec.h"
#include "reports/designs/CRDecJurada.h"
#include "reports/designs/Catalogo.h"
#include "reports/designs/PiezasDeclaracion.h"
#include "reports/engine/Salida.h"
#include "reports/visor/VisorInforme.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VerificarDiseno.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

// A third company of the tests: a legal person with enough accountants for two pages of their statement
// and a technical representative without specialities.
constexpr int kMuchosContadores = 9;
// A representative who gets a DIRTECNICO row and a link to company 9 in initTestCase, but no
// DIRTECNICOEMPESPEC row. That gap makes his list of specialities empty in the deed, so adding
// such a row would break actaDeUnRepresentanteSinEspecialidades.
const Fixture::Documento kRepSinEspecialidades{u"DNI"_s, u"31000111"_s};

// The ObjetosMarco names are UTF-16 constants, while the page model is asked by QString. The
// conversion reads up to the terminating zero.
QString objeto(const char16_t* n)
{
    return QString::fromUtf16(n);
}

// What an object left on every page, in page order.
QStringList textos(const Documento& d, const QString& nombre)
{
    // The lists of the pages are appended one after another, so a page without the object adds
    // nothing. An entry is a printed line, not an object: a value that wraps gives several
    // entries, which is why callers join long texts with a blank before searching in them.
    QStringList r;
    for (const Pagina& p : d.paginas)
        r += p.TextosDe(nombre);
    return r;
}

QStringList folios(const Documento& d)
{
    // One entry per page, whatever the page shows, unlike textos. Comparing the result with two
    // folios therefore also fixes the number of pages at two.
    QStringList r;
    for (const Pagina& p : d.paginas)
        r.append(p.TextoDe(objeto(ObjetosMarco::kNumeroPagina)));
    return r;
}

// The inputs a caller gives a statement: the company as parameter field 1, the person by name.
struct Entrada
{
    // Zero means no company and an empty document type means no person. crear then leaves the
    // matching parameters untouched, which the fixed-text papers need because they are given
    // neither.
    int empresa = 0;
    Fixture::Documento persona;
};

// Builds the design by name and hands it only the inputs that are present. An unknown name gives a
// null pointer, returned before any parameter is touched, so the caller can check it.
std::unique_ptr<Formulario> crear(const QString& diseno, const Entrada& e)
{
    std::unique_ptr<Formulario> d = CrearFormulario(diseno);
    if (!d)
        return d;
    // The company goes by position because it is parameter field 1, counted from one. The guard
    // matters for designs such as CRDecJurada, whose parameter list is empty.
    if (e.empresa != 0)
        d->ParametroPorPosicion(1).AgregarValorActual(e.empresa);
    // Only the type decides whether there is a person. A number without a type would be dropped,
    // so the two have to be filled in together.
    if (!e.persona.tipo.isEmpty()) {
        d->ParametroPorNombre(u"TipoDoc"_s).AgregarValorActual(e.persona.tipo);
        d->ParametroPorNombre(u"NroDoc"_s).AgregarValorActual(e.persona.numero);
    }
    return d;
}

// What the preview window hands the design for the same inputs.
ReglasVistaPrevia::Datos datosVista(const Entrada& e)
{
    // The preview takes the company as text. An entry without a company therefore passes "0", not
    // an empty string, along with an empty person.
    ReglasVistaPrevia::Datos datos;
    datos.empresa = QString::number(e.empresa);
    datos.tipoDoc = e.persona.tipo;
    datos.numeroDoc = e.persona.numero;
    return datos;
}

} // namespace

// Lets Entrada be a column type of the test tables and be read back with QFETCH. It stands outside
// the anonymous namespace because the macro specialises a Qt template, which has to happen at
// global scope.
Q_DECLARE_METATYPE(Entrada)

class TstDeclaraciones : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once, before the first test, and all the tests then read the same base. A
    // test that changes a row has to put it back, and rows added here can alter the signers or
    // golden texts of the companies they touch.
    void initTestCase()
    {
        base_ = std::make_unique<Fixture::BaseDePrueba>();
        auto& b = *base_;
        // Company 9 needs both rows: the general one with its type and the EMPRESAIND one that
        // holds the name printed in the headings. SOCIEDAD "S" makes it a legal person, so its
        // accountants and its representative are its own links and not an owner's.
        b.Insertar(u"EMPRESAS"_s, {{u"CODIGO"_s, kMuchosContadores}, {u"TIPO"_s, u"I"_s}});
        b.Insertar(u"EMPRESAIND"_s, {{u"CODIGO"_s, kMuchosContadores},
                                     {u"SOCIEDAD"_s, u"S"_s},
                                     {u"RAZONSOCIAL"_s, u"ESTUDIO DE OBRAS S.R.L."_s},
                                     {u"CUIT"_s, u"30700000018"_s}});
        // Fourteen accountants are what pushes the statement onto a second page.
        // declaracionDeDosPaginas counts exactly 14 signers and 2 pages, so this limit and that
        // test change together.
        for (int i = 0; i < 14; ++i) {
            // Numbers run from 33000100 to 33000113 and names from CONTADOR 10 to CONTADOR 23.
            // Starting at 10 keeps two digits in each name, so sorting them as text gives the same
            // order as sorting them by number.
            const QString numero = QString::number(33000100 + i);
            b.Insertar(u"PERSONA"_s, {{u"TIPODOC"_s, u"DNI"_s},
                                      {u"NUMERODOC"_s, numero},
                                      {u"NOMBRE"_s, u"CONTADOR %1"_s.arg(i + 10)},
                                      {u"APELLIDO"_s, u"LÓPEZ"_s}});
            // The link repeats the type and number of the person inserted just before. Without it
            // the person would exist but belong to no company.
            b.Insertar(
                u"CONTADORESEMP"_s,
                {{u"TIPODOC"_s, u"DNI"_s}, {u"NUMERODOC"_s, numero}, {u"EMPRESA"_s, kMuchosContadores}});
        }
        // His surname and first name are what the signer line prints as "AGÜERO, PABLO".
        b.Insertar(u"DIRTECNICO"_s, {{u"TIPODOC"_s, kRepSinEspecialidades.tipo},
                                     {u"NUMERODOC"_s, kRepSinEspecialidades.numero},
                                     {u"NOMBRE"_s, u"PABLO"_s},
                                     {u"APELLIDO"_s, u"AGÜERO"_s},
                                     {u"TITULO"_s, u"INGENIERO EN CONSTRUCCIONES"_s}});
        // DUEÑO is left null, neither yes nor no. The row "representante sin marca de dueño"
        // relies on it: a null mark must not leave him out of the signers, as the owner's mark
        // does.
        b.Insertar(u"DIRTECNICOEMP"_s, {{u"TIPODOC"_s, kRepSinEspecialidades.tipo},
                                        {u"NUMERODOC"_s, kRepSinEspecialidades.numero},
                                        {u"EMPRESA"_s, kMuchosContadores},
                                        {u"DUEÑO"_s, QVariant()}});
        // The engineer covers two of his specialities for a second company too.
        for (int especialidad : {2, 3})
            b.Insertar(u"DIRTECNICOEMPESPEC"_s, {{u"ESPECIALIDAD"_s, especialidad},
                                                 {u"EMPRESA"_s, Fixture::kAsociada},
                                                 {u"TIPODOC"_s, Fixture::kIngenieroJuridica.tipo},
                                                 {u"NUMERODOC"_s, Fixture::kIngenieroJuridica.numero}});
        b.Confirmar();
    }

    void cleanupTestCase() { base_.reset(); }

    // Each row gives a design, its inputs and what must be printed: the title, the company and the
    // signers in printing order. An empty list of signers is a valid outcome, in which the paper
    // still carries its title, company, declaration and place-and-date line.
    void firmantes_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<Entrada>("entrada");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QStringList>("firmantes");
        const QString juridica = Fixture::kRazonSocialJuridica;
        const QString fisica = Fixture::kRazonSocialFisica;
        QTest::newRow("integrantes") << u"CRDecJuradaInteg"_s << Entrada{Fixture::kJuridica}
                                     << u"Declaración Jurada de los Integrantes de la Sociedad."_s << juridica
                                     << QStringList{u"GÓMEZ, SILVIA BEATRIZ"_s, u"MARTÍNEZ, JORGE ALBERTO"_s};
        QTest::newRow("dueño") << u"CRDecJuradaDueño"_s << Entrada{Fixture::kFisica}
                               << u"Declaración Jurada del dueño de la empresa."_s << fisica
                               << QStringList{u"PEREYRA, RAÚL ALBERTO"_s};
        // A company with partners has no owner, so nobody signs. The row shows that the owner's
        // statement does not fall back on the partners.
        QTest::newRow("dueño de una sociedad: ninguno")
            << u"CRDecJuradaDueño"_s << Entrada{Fixture::kJuridica}
            << u"Declaración Jurada del dueño de la empresa."_s << juridica << QStringList{};
        // The spouse appears because the owner is recorded as married.
        // conyugeSoloSiElDuenoEstaCasado changes that mark for a moment and must restore it for
        // this row to hold in whatever order the tests run.
        QTest::newRow("cónyuge del dueño casado")
            << u"CRDecJuradaConyuge"_s << Entrada{Fixture::kFisica}
            << u"Declaración Jurada del Cónyuge del dueño de la empresa."_s << fisica
            << QStringList{u"SOSA, NORMA ELENA"_s};
        QTest::newRow("contador de la sociedad") << u"CRDecJuradaContador"_s << Entrada{Fixture::kJuridica}
                                                 << u"Declaración Jurada del Contador de la empresa."_s
                                                 << juridica << QStringList{u"FERNÁNDEZ, LUIS"_s};
        // The same design has to find the accountant of an individual's business as well as that
        // of a legal person, which the row before covers.
        QTest::newRow("contadora del dueño") << u"CRDecJuradaContador"_s << Entrada{Fixture::kFisica}
                                             << u"Declaración Jurada del Contador de la empresa."_s << fisica
                                             << QStringList{u"DÍAZ, ESTELA"_s};
        QTest::newRow("representantes técnicos")
            << u"CRDecJuradaRepTecTodas"_s << Entrada{Fixture::kJuridica}
            << u"Declaración Jurada del Representante Técnico"_s << juridica
            << QStringList{u"OLIVERA, MARÍA INÉS"_s, u"ROMERO, CARLOS EDUARDO"_s};
        QTest::newRow("el dueño no firma como representante")
            << u"CRDecJuradaRepTecTodas"_s << Entrada{Fixture::kFisica}
            << u"Declaración Jurada del Representante Técnico"_s << fisica << QStringList{};
        QTest::newRow("representante sin marca de dueño")
            << u"CRDecJuradaRepTecTodas"_s << Entrada{kMuchosContadores}
            << u"Declaración Jurada del Representante Técnico"_s << u"ESTUDIO DE OBRAS S.R.L."_s
            << QStringList{u"AGÜERO, PABLO"_s};
        // The company has two representatives, and the document given picks one of them, so ROMERO
        // must not appear.
        QTest::newRow("un representante")
            << u"CRDecJuradaRepTecInd"_s << Entrada{Fixture::kJuridica, Fixture::kArquitectaJuridica}
            << u"Declaración Jurada del Representante Técnico de la Empresa"_s << juridica
            << QStringList{u"OLIVERA, MARÍA INÉS"_s};
        // The architect exists but represents the other company. Nobody signs, which shows that
        // the person and the company must both match.
        QTest::newRow("representante de otra empresa")
            << u"CRDecJuradaRepTecInd"_s << Entrada{Fixture::kFisica, Fixture::kArquitectaJuridica}
            << u"Declaración Jurada del Representante Técnico de la Empresa"_s << fisica << QStringList{};
    }

    // Each statement: the heading, title and company on every page, the declaration once, and one signer
    // for each person it is about.
    void firmantes()
    {
        // The declaration and the signers are checked over the whole document, the heading, title
        // and company page by page. All the rows share these checks, including those without
        // signers.
        QFETCH(QString, diseno);
        QFETCH(Entrada, entrada);
        QFETCH(QString, titulo);
        QFETCH(QString, empresa);
        QFETCH(QStringList, firmantes);
        auto d = crear(diseno, entrada);
        QVERIFY(d);
        QCOMPARE(d->Marco(), TipoMarco::Declaracion);
        const Documento& doc = d->Paginar();
        for (const Pagina& p : doc.paginas) {
            QCOMPARE(p.TextoDe(objeto(ObjetosMarco::kEncabezadoAutoridad)),
                     Formulario::TextoEncabezadoAutoridad());
            QCOMPARE(p.TextoDe(u"Titulo"_s), titulo);
            QCOMPARE(p.TextoDe(u"Empresa"_s), empresa);
        }
        // Comparing whole lists checks the names, their order and that nobody signs twice. The
        // expected names must fit on one line, since a wrapped one would count as two entries.
        QCOMPARE(textos(doc, u"Firmante"_s), firmantes);
        // There is one signature caption for each signer, so a statement nobody signs must print
        // none.
        QCOMPARE(textos(doc, u"LeyendaFirma"_s).size(), firmantes.size());
        // The opening can break over several lines, so they are joined with a blank before the
        // company's name is looked for. This also holds if the break falls between two words of
        // the name.
        QVERIFY(textos(doc, u"Apertura"_s).join(u' ').contains(empresa));
        // A list of exactly one element fails if the clause is missing and also if it is repeated
        // on a second page or for each signer.
        QCOMPARE(textos(doc, u"Clausula1Numero"_s), QStringList{u"1."_s});
        QCOMPARE(textos(doc, u"LugarYFecha"_s), QStringList{u"Lugar y fecha:"_s});
    }

    void datosDeCadaFirmante()
    {
        // The lists run in parallel with the signers of the firmantes rows. The first entries all
        // belong to GÓMEZ (DNI 22333444, VICEPRESIDENTE, 27-22333444-9) and the second ones to
        // MARTÍNEZ. A value printed beside the wrong person shows up as a swapped list.
        auto integ = crear(u"CRDecJuradaInteg"_s, {Fixture::kJuridica});
        const Documento& d = integ->Paginar();
        QCOMPARE(textos(d, u"Documento"_s), (QStringList{u"DNI 22333444"_s, u"DNI 20111222"_s}));
        QCOMPARE(textos(d, u"Caracter"_s), (QStringList{u"VICEPRESIDENTE"_s, u"PRESIDENTE"_s}));
        QCOMPARE(textos(d, u"Cuil"_s), (QStringList{u"27-22333444-9"_s, u"20-20111222-3"_s}));

        // The same pairing for the representatives: OLIVERA comes first with LC 6543210,
        // ARQUITECTA and E/T, then ROMERO with DNI 24123456, INGENIERO CIVIL and 1187. Here E/T
        // stands where the other has a registration number, so the field is text.
        auto representantes = crear(u"CRDecJuradaRepTecTodas"_s, {Fixture::kJuridica});
        const Documento& r = representantes->Paginar();
        QCOMPARE(textos(r, u"Documento"_s), (QStringList{u"LC 6543210"_s, u"DNI 24123456"_s}));
        QCOMPARE(textos(r, u"TituloProfesional"_s), (QStringList{u"ARQUITECTA"_s, u"INGENIERO CIVIL"_s}));
        QCOMPARE(textos(r, u"Matricula"_s), (QStringList{u"E/T"_s, u"1187"_s}));
    }

    void conyugeSoloSiElDuenoEstaCasado()
    {
        // Writes the owner's marital mark into the base that all the tests share. Each call with
        // "N" therefore needs a later one with "S".
        auto casado = [this](const QString& valor) {
            base_->conexion().Ejecutar(u"UPDATE EMPUNIPERSONAL SET CASADO = ? WHERE EMPRESA = ?"_s,
                                       {valor, Fixture::kFisica});
            base_->Confirmar();
        };
        casado(u"N"_s);
        auto soltero = crear(u"CRDecJuradaConyuge"_s, {Fixture::kFisica});
        const Documento& d = soltero->Paginar();
        // The mark goes back right after the layout and before the checks. A failed QVERIFY leaves
        // the function at once, and restoring it afterwards would leave the owner unmarried for
        // the later tests of the spouse's statement.
        casado(u"S"_s);
        QVERIFY(textos(d, u"Firmante"_s).isEmpty());
        // The paper is still laid out with its declaration. Only the signer is missing.
        QVERIFY(!textos(d, u"Apertura"_s).isEmpty());
    }

    // A statement over two pages: the heading on both, folios running from the first page given.
    void declaracionDeDosPaginas()
    {
        // The fourteen accountants of company 9 do not fit on one page, which gives a real page
        // break among the signers.
        auto d = crear(u"CRDecJuradaContador"_s, {kMuchosContadores});
        // The starting folio is set before the layout, which numbers the pages from it and leaves
        // the next free one behind: 7 in, pages 7 and 8, then 9 for the paper that follows.
        d->numero = 7;
        const Documento& doc = d->Paginar();
        QCOMPARE(doc.CantidadPaginas(), 2);
        QCOMPARE(folios(doc), (QStringList{u"7"_s, u"8"_s}));
        QCOMPARE(d->numero, 9);
        for (const Pagina& p : doc.paginas) {
            QCOMPARE(p.TextoDe(objeto(ObjetosMarco::kEncabezadoAutoridad)),
                     Formulario::TextoEncabezadoAutoridad());
            QVERIFY(!p.Muestra(objeto(ObjetosMarco::kMarcaBorrador)));
        }
        QCOMPARE(textos(doc, u"Firmante"_s).size(), 14);
        QCOMPARE(textos(doc, u"Apertura"_s).size() > 0, true);
        // The opening belongs to the first page alone and the place-and-date line to the last, so
        // neither is repeated along with the page heading.
        QVERIFY(doc.paginas[0].Muestra(u"Apertura"_s));
        QVERIFY(!doc.paginas[1].Muestra(u"Apertura"_s));
        QVERIFY(!doc.paginas[0].Muestra(u"LugarYFecha"_s));
        QVERIFY(doc.paginas[1].Muestra(u"LugarYFecha"_s));
    }

    // The general statement writes the heading in its report header: on the first page only.
    void declaracionGeneralEncabezadoSoloEnLaPrimera()
    {
        // With no data source given, the statement prints its own text and takes one page. It asks
        // for no parameters, so it can be built directly without crear.
        CRDecJurada d;
        QCOMPARE(d.Marco(), TipoMarco::DeclaracionSinMarca);
        QCOMPARE(d.ParameterFields().Cantidad(), 0);
        QCOMPARE(d.Paginar().CantidadPaginas(), 1);

        CRDecJurada larga;
        // Sixty numbered clauses replace the statement's own text to force a second page, where
        // the missing heading can be seen. The source has to be set before the layout.
        QList<PiezasDeclaracion::ParrafoFijo> parrafos;
        for (int i = 0; i < 60; ++i)
            parrafos.append(
                {PiezasDeclaracion::TipoParrafo::Item, u"Cláusula de prueba número %1."_s.arg(i + 1)});
        larga.EstablecerOrigenDatos(PiezasDeclaracion::FilasDeTexto(parrafos));
        larga.numero = 25;
        const Documento& doc = larga.Paginar();
        QCOMPARE(doc.CantidadPaginas(), 2);
        QCOMPARE(folios(doc), (QStringList{u"25"_s, u"26"_s}));
        // Two pages from folio 25 leave 27, the first number not yet used.
        QCOMPARE(larga.numero, 27);
        QCOMPARE(doc.paginas[0].TextoDe(objeto(ObjetosMarco::kEncabezadoAutoridad)),
                 Formulario::TextoEncabezadoAutoridad());
        QVERIFY(!doc.paginas[1].Muestra(objeto(ObjetosMarco::kEncabezadoAutoridad)));
        // The numbering runs on over the page break: the last item is 60, not a count that starts
        // again on the second page.
        QCOMPARE(textos(doc, u"ItemNumero"_s).last(), u"60."_s);
    }

    void anexosSinBaseDeDatos_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("condiciones") << u"CRCondicionesGrales"_s << u"Condiciones Generales"_s;
        QTest::newRow("documentación") << u"CRDocAPresentar"_s << u"Documentación a presentar"_s;
        QTest::newRow("declaración general") << u"CRDecJurada"_s << u"Declaración Jurada"_s;
    }

    // The fixed-text papers print with running folios and never open the database.
    void anexosSinBaseDeDatos()
    {
        // Three papers share these checks. They take no company or person, so the form is created
        // directly from its name.
        QFETCH(QString, diseno);
        QFETCH(QString, titulo);
        auto d = CrearFormulario(diseno);
        QCOMPARE(d->Marco(), TipoMarco::DeclaracionSinMarca);
        // The path points into a folder that should not exist, and it is set before the layout. A
        // paper that tried to read the database would have nothing to open there.
        d->EstablecerBaseDatos(base_->home() + u"/no existe/Registro.db"_s);
        d->numero = 30;
        const Documento& doc = d->Paginar();
        QCOMPARE(doc.paginas[0].TextoDe(u"Titulo"_s), titulo);
        QCOMPARE(folios(doc).first(), u"30"_s);
        // The next folio moves on by the number of pages: from 30, a paper of one page leaves 31
        // and one of two leaves 32.
        QCOMPARE(d->numero, 30 + doc.CantidadPaginas());
        // A lower bound, because an item that wraps adds one entry for each of its lines.
        QVERIFY(textos(doc, u"Item"_s).size() >= 8);
        QCOMPARE(textos(doc, u"ItemNumero"_s).first(), u"1."_s);
        // Of the three papers, only the general statement carries the authority heading.
        const bool encabezado = diseno == u"CRDecJurada"_s;
        QCOMPARE(doc.paginas[0].Muestra(objeto(ObjetosMarco::kEncabezadoAutoridad)), encabezado);
    }

    void itemsNumeradosPorSubtitulo()
    {
        using enum PiezasDeclaracion::TipoParrafo;
        // Only items get a number, and a subtitle sets the count back. Traced: the paragraph has
        // none, "a" is 1, "b" is 2, the subtitle has none and "c" is 1 again. The column holds the
        // bare number, while the printed ItemNumero adds a dot, as in "1.".
        const Filas f = PiezasDeclaracion::FilasDeTexto(
            {{Parrafo, u"p"_s}, {Item, u"a"_s}, {Item, u"b"_s}, {Subtitulo, u"s"_s}, {Item, u"c"_s}});
        QStringList numeros;
        for (int i = 0; i < f.Cantidad(); ++i)
            numeros.append(f.Valor(i, f.Columna(u"NUMERO"_s)).toString());
        QCOMPARE(numeros, (QStringList{{}, u"1"_s, u"2"_s, {}, u"1"_s}));
    }

    void parrafoDeEspecialidades()
    {
        // The names are joined with a comma and a blank inside a fixed sentence. The text ends
        // with a blank after ".-", which the deed's test has to trim before comparing it with
        // printed lines.
        QCOMPARE(CRActaAcuerdoRepTec::ParrafoEspecialidades({u"ARQUITECTURA"_s, u"INGENIERÍA VIAL"_s}),
                 u"las obras públicas de las especialidades ARQUITECTURA, INGENIERÍA VIAL, en los términos "
                 "del artículo de la Ley de Obras Públicas de la Provincia que rige la designación del "
                 "Representante Técnico, su reglamentación y normas concordantes, asumiendo en consecuencia "
                 "ante este Consejo y demás Organismos Públicos y Privados las obligaciones y "
                 "responsabilidades derivadas de tal carácter.- "_s);
        // An empty list leaves the sentence in place with nothing between "especialidades" and the
        // blank and comma that follow. The deed of a representative without specialities compares
        // against this same text.
        QVERIFY(CRActaAcuerdoRepTec::ParrafoEspecialidades({}).startsWith(
            u"las obras públicas de las especialidades , en los términos del artículo de la Ley"_s));
    }

    // The engineer's three specialities, two of them recorded for two companies, each named once, in the
    // order the database gives them.
    void actaConLasEspecialidadesDelRepresentante()
    {
        // The deed needs both inputs: the company for the parties and the term, the person for the
        // document, name and specialities.
        auto acta = crear(u"CRActaAcuerdoRepTec"_s, {Fixture::kJuridica, Fixture::kIngenieroJuridica});
        QCOMPARE(acta->Marco(), TipoMarco::DeclaracionSinMarca);
        const Documento& doc = acta->Paginar();
        QStringList esperadas;
        // The expected names are read from the same base without ORDER BY, so no fixed order is
        // written into the test. The query filters by person and not by company, so the two
        // specialities also recorded for the associated company would come twice without DISTINCT.
        QSqlQuery q = base_->conexion().Consulta(
            u"SELECT DISTINCT(NOMBRE) FROM DIRTECNICOEMPESPEC DT INNER JOIN ESPECIALIDAD E "
            "ON DT.ESPECIALIDAD = E.ID WHERE DT.TIPODOC = ? AND DT.NUMERODOC = ?"_s,
            {Fixture::kIngenieroJuridica.tipo, Fixture::kIngenieroJuridica.numero});
        while (q.next())
            esperadas.append(q.value(0).toString());
        // As a set, the names are checked without regard to order. A set would also hide a
        // repeated name, so the size of the list is compared as well.
        QCOMPARE(QSet<QString>(esperadas.begin(), esperadas.end()),
                 (QSet<QString>{u"INGENIERÍA VIAL"_s, u"INGENIERÍA HIDRÁULICA"_s,
                                u"PUENTES Y ESTRUCTURAS ESPECIALES"_s}));
        QCOMPARE(esperadas.size(), 3);
        QCOMPARE(acta->Texto(u"ParrafoEspecialidades"_s).Texto(),
                 CRActaAcuerdoRepTec::ParrafoEspecialidades(esperadas));
        // The first clause prints as one paragraph: the designation runs on into the specialities.
        QVERIFY(!doc.paginas[0].Muestra(u"ParrafoEspecialidades"_s));
        // The clause breaks over several printed lines, joined here with blanks to compare it as
        // one text. The trim removes the blank that closes the specialities paragraph, which no
        // printed line ends with.
        QCOMPARE(textos(doc, u"PrimeraClausula"_s).join(u' '),
                 QString(u"PRIMERA: LA EMPRESA designa a EL REPRESENTANTE TÉCNICO, quien acepta, como su "
                         "Representante Técnico para la ejecución de "_s +
                         CRActaAcuerdoRepTec::ParrafoEspecialidades(esperadas))
                     .trimmed());
        QCOMPARE(textos(doc, u"TipoDocRepTec"_s), QStringList{u"DNI"_s});
        QCOMPARE(textos(doc, u"NroDocRepTec"_s), QStringList{u"24123456"_s});
        QCOMPARE(textos(doc, u"RepTecnico"_s), QStringList{u"ROMERO, CARLOS EDUARDO"_s});
        QVERIFY(textos(doc, u"Partes"_s).join(u' ').contains(Fixture::kRazonSocialJuridica));
        // The start date and the number of months come from the representative's link with this
        // company. The other wording is checked in actaDeUnRepresentanteSinEspecialidades.
        QVERIFY(textos(doc, u"Plazo"_s)
                    .join(u' ')
                    .contains(u"a partir del 01/01/2022 por el plazo de 36 meses"_s));
        QVERIFY(!doc.paginas[0].Muestra(objeto(ObjetosMarco::kEncabezadoAutoridad)));
    }

    void actaDeUnRepresentanteSinEspecialidades()
    {
        // The link inserted in initTestCase sets no start date or term, so the deed runs from the
        // day of its signature. The form is laid out twice here, once for the paragraph and once
        // for the term, and the second layout has to give the full text again.
        auto acta = crear(u"CRActaAcuerdoRepTec"_s, {kMuchosContadores, kRepSinEspecialidades});
        acta->Paginar();
        QCOMPARE(acta->Texto(u"ParrafoEspecialidades"_s).Texto(),
                 CRActaAcuerdoRepTec::ParrafoEspecialidades({}));
        QVERIFY(
            textos(acta->Paginar(), u"Plazo"_s).join(u' ').contains(u"a partir de la fecha de su firma"_s));
    }

    // The document values reach the query as values: a quote in them finds nobody and breaks nothing.
    void documentoConApostrofe()
    {
        // Joined into the SQL text, this number would make the condition true for other people and
        // a name would be printed. Bound as a value, it is just a number nobody has, so the deed
        // prints without a representative.
        auto acta = crear(u"CRActaAcuerdoRepTec"_s, {Fixture::kJuridica, {u"DNI"_s, u"1' OR '1'='1"_s}});
        QVERIFY(textos(acta->Paginar(), u"RepTecnico"_s).isEmpty());
        // The query for the specialities is tried directly as well, since the deed could print no
        // name and still have read them. No match gives an empty list, not an error.
        QCOMPARE(CRActaAcuerdoRepTec::EspecialidadesDelRepresentante(base_->conexion(), u"DNI"_s,
                                                                     u"x' OR 'a'='a"_s),
                 QStringList{});
    }

    // The mark column tells whether the preview shows the draft mark. It is true for the five
    // statements about a company's people as a whole and false for one representative's statement,
    // the deed and the fixed-text papers.
    void borradorDeLaVistaPrevia_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<Entrada>("entrada");
        QTest::addColumn<bool>("marca");
        const Entrada juridica{Fixture::kJuridica};
        const Entrada representante{Fixture::kJuridica, Fixture::kIngenieroJuridica};
        QTest::newRow("integrantes") << u"CRDecJuradaInteg"_s << juridica << true;
        QTest::newRow("dueño") << u"CRDecJuradaDueño"_s << Entrada{Fixture::kFisica} << true;
        QTest::newRow("cónyuge") << u"CRDecJuradaConyuge"_s << Entrada{Fixture::kFisica} << true;
        QTest::newRow("contador") << u"CRDecJuradaContador"_s << juridica << true;
        QTest::newRow("representantes") << u"CRDecJuradaRepTecTodas"_s << juridica << true;
        QTest::newRow("un representante") << u"CRDecJuradaRepTecInd"_s << representante << false;
        QTest::newRow("acta acuerdo") << u"CRActaAcuerdoRepTec"_s << representante << false;
        QTest::newRow("declaración general") << u"CRDecJurada"_s << Entrada{} << false;
        QTest::newRow("condiciones") << u"CRCondicionesGrales"_s << Entrada{} << false;
        QTest::newRow("documentación") << u"CRDocAPresentar"_s << Entrada{} << false;
    }

    // Printed: the folio and no draft mark. Previewed: no folio; the draft mark only on the statements of
    // kind Declaracion, and not on one representative's statement either.
    void borradorDeLaVistaPrevia()
    {
        QFETCH(QString, diseno);
        QFETCH(Entrada, entrada);
        QFETCH(bool, marca);
        const QString folio = objeto(ObjetosMarco::kNumeroPagina);
        const QString borrador = objeto(ObjetosMarco::kMarcaBorrador);

        // The printed and the previewed papers are two separate forms of the same design, so
        // nothing the preview switches off can reach the printed one.
        auto impreso = crear(diseno, entrada);
        const Pagina& p = impreso->Paginar().paginas[0];
        QVERIFY(p.Muestra(folio));
        QVERIFY(p.Muestra(objeto(ObjetosMarco::kEtiquetaFolio)));
        QVERIFY(!p.Muestra(borrador));
        QVERIFY(!p.Muestra(objeto(ObjetosMarco::kCodigoControl)));
        QVERIFY(!p.Muestra(objeto(ObjetosMarco::kVersion)));

        // Created without crear, because Preparar itself hands over the company and the person
        // from datosVista. The same call hides the folio and sets the draft mark where it applies.
        auto vista = CrearFormulario(diseno);
        // No preview key shows the general statement: its switch is called as the preview would.
        if (diseno == u"CRDecJurada"_s)
            vista->NoMostrarFolio();
        else
            ReglasVistaPrevia::Preparar(*vista, datosVista(entrada));
        const Pagina& v = vista->Paginar().paginas[0];
        // The number, its label and its graphic are three objects, and all of them have to go.
        // Hiding the number alone would leave an empty folio box.
        QVERIFY(!v.Muestra(folio));
        QVERIFY(!v.Muestra(objeto(ObjetosMarco::kEtiquetaFolio)));
        QVERIFY(!v.Muestra(objeto(ObjetosMarco::kGraficoFolio)));
        QCOMPARE(v.Muestra(borrador), marca);
    }

    // Gives each design the inputs its golden text was made with. Changing a company or a person
    // here changes the text expected for that design.
    void disenos_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<Entrada>("entrada");
        const Entrada juridica{Fixture::kJuridica};
        QTest::newRow("CRDecJurada") << u"CRDecJurada"_s << Entrada{};
        QTest::newRow("CRDecJuradaInteg") << u"CRDecJuradaInteg"_s << juridica;
        QTest::newRow("CRDecJuradaDueño") << u"CRDecJuradaDueño"_s << Entrada{Fixture::kFisica};
        QTest::newRow("CRDecJuradaConyuge") << u"CRDecJuradaConyuge"_s << Entrada{Fixture::kFisica};
        QTest::newRow("CRDecJuradaContador") << u"CRDecJuradaContador"_s << juridica;
        QTest::newRow("CRDecJuradaRepTecTodas") << u"CRDecJuradaRepTecTodas"_s << juridica;
        QTest::newRow("CRDecJuradaRepTecInd")
            << u"CRDecJuradaRepTecInd"_s << Entrada{Fixture::kJuridica, Fixture::kIngenieroJuridica};
        QTest::newRow("CRActaAcuerdoRepTec")
            << u"CRActaAcuerdoRepTec"_s << Entrada{Fixture::kJuridica, Fixture::kArquitectaJuridica};
        QTest::newRow("CRCondicionesGrales") << u"CRCondicionesGrales"_s << Entrada{};
        QTest::newRow("CRDocAPresentar") << u"CRDocAPresentar"_s << Entrada{};
    }

    // Each design against its golden page text, and painted to a PDF.
    void disenos()
    {
        QFETCH(QString, diseno);
        QFETCH(Entrada, entrada);
        auto d = crear(diseno, entrada);
        // A fixed first folio keeps the golden texts stable, since the printed page numbers are
        // part of them.
        d->numero = 40;
        const Documento& doc = d->Paginar();
        // The golden text holds every page: its count is checked through it.
        VerificarDiseno(diseno, doc, doc.CantidadPaginas());
    }

    // An empty type means the window is not told the kind of company. The key DecJuradaInteg needs
    // it, because the same key opens the partners' statement for "S" and the owner's for "U". The
    // captions belong to the keys and differ from the titles printed on the papers.
    void clavesDeLaVistaPrevia_data()
    {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<Entrada>("entrada");
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("Documentacion") << u"Documentacion"_s << QString() << Entrada{} << u"CRDocAPresentar"_s
                                       << u"Documentación a presentar..."_s;
        QTest::newRow("Condiciones") << u"Condiciones"_s << QString() << Entrada{} << u"CRCondicionesGrales"_s
                                     << u"Condiciones Generales..."_s;
        QTest::newRow("DecJuradaInteg S")
            << u"DecJuradaInteg"_s << u"S"_s << Entrada{Fixture::kJuridica} << u"CRDecJuradaInteg"_s
            << u"Declaración Jurada de los Integrantes de la Sociedad..."_s;
        QTest::newRow("DecJuradaInteg U")
            << u"DecJuradaInteg"_s << u"U"_s << Entrada{Fixture::kFisica} << u"CRDecJuradaDueño"_s
            << u"Declaración Jurada del Dueño de la Empresa..."_s;
        QTest::newRow("12") << u"12"_s << QString()
                            << Entrada{Fixture::kJuridica, Fixture::kIngenieroJuridica}
                            << u"CRActaAcuerdoRepTec"_s << u"Acta Acuerdo con el Representante Técnico..."_s;
        QTest::newRow("DecJuradaRepTecInd")
            << u"DecJuradaRepTecInd"_s << QString()
            << Entrada{Fixture::kJuridica, Fixture::kIngenieroJuridica} << u"CRDecJuradaRepTecInd"_s
            << u"Declaración Jurada del Representante Técnico de la Empresa..."_s;
    }

    // The keys open their design in the preview window with the caption of the key, without any message.
    void clavesDeLaVistaPrevia()
    {
        QFETCH(QString, clave);
        QFETCH(QString, tipo);
        QFETCH(Entrada, entrada);
        QFETCH(QString, diseno);
        QFETCH(QString, titulo);
        // Declared before the window, so it is in place while the design opens and is still there
        // when the window is destroyed.
        DialogosGuion guion;
        FRMViewForm ventana;
        // The type, company and person are given before EstablecerFormulario, which picks the
        // design from the key and opens it with what the window holds by then. Entries left empty
        // are skipped.
        if (!tipo.isEmpty())
            ventana.EstablecerTipoEmpresa(tipo);
        if (entrada.empresa != 0)
            ventana.CargarDatos(QString::number(entrada.empresa));
        if (!entrada.persona.tipo.isEmpty())
            ventana.cargarDatosPersona(entrada.persona.tipo, entrada.persona.numero);
        ventana.EstablecerFormulario(clave);
        // Checked before the next lines use the pointer: a key that opens nothing fails here
        // instead of crashing the run. The viewer's document is checked in the same way below.
        QVERIFY(ventana.diseno());
        QCOMPARE(ventana.diseno()->Nombre(), diseno);
        QCOMPARE(ventana.windowTitle(), titulo);
        QVERIFY(ventana.visor()->documento());
        // Shows that the window really prepared the design as a preview, since the printed paper
        // would carry the folio.
        QVERIFY(!ventana.visor()->documento()->paginas[0].Muestra(objeto(ObjetosMarco::kNumeroPagina)));
        QCOMPARE(guion.Pendientes(), 0);
    }

private:
    // Created in initTestCase and released in cleanupTestCase, so it is null outside that span.
    // Tests reach it to change a row, to query expected values or to take its home folder.
    std::unique_ptr<Fixture::BaseDePrueba> base_;
};

// Supplies main with the application object that the preview window needs. The moc file is
// included below because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TstDeclaraciones)
#include "tst_declaraciones.moc"
