// Form 10 and its joint-venture variants: the design chosen by the way of bidding, the share and
// percentage mentions left out at 100, the whole-or-two-decimals figures, the control code written at
// once, the folios handed on to Form 9, a long bid printed whole, and the preview that shows Form 9 in its
// tender mode when Form 10 is closed.
#include "common/base/Conexion.h"
#include "printing/ClavesFormularios.h"
#include "printing/FRMViewForm.h"
#include "printing/ReglasVistaPrevia.h"
#include "reports/designs/Catalogo.h"
#include "reports/designs/Formulario10.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VerificarDiseno.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

// A tender of the tests, by its key.
struct Licitacion
{
    // With comitente and tipo this makes the tender's key; the year is left out because the tests
    // use Fixture::kLicitacionAnio throughout.
    int numero = 0;
    int comitente = 0;
    QString tipo;
    // The company the form is printed for. It is not part of the tender's key, so the row helpers
    // below don't read it.
    int empresa = 0;
};

// initTestCase inserts no rows for kIndividual and kUte: both must already be in the fixture's
// default contents. Tenders 31, 32 and 33 are added there.
const Licitacion kIndividual{Fixture::kLicitacionFisicaNumero, Fixture::kComitenteMunicipalidad, u"R"_s,
                             Fixture::kFisica};
const Licitacion kUte{Fixture::kLicitacionJuridicaNumero, Fixture::kComitenteVialidad, u"P"_s,
                      Fixture::kJuridica};
// A joint venture of the province with figures that have fractions and a speciality without percentage.
const Licitacion kValdorina{31, Fixture::kComitenteVialidad, u"P"_s, Fixture::kJuridica};
// A joint venture with many partners and specialities: more than a page.
const Licitacion kGrande{32, Fixture::kComitenteMunicipalidad, u"C"_s, Fixture::kJuridica};
// A tender whose speciality's share was stored as text by another tool.
const Licitacion kTexto{33, Fixture::kComitenteVialidad, u"P"_s, Fixture::kJuridica};
// Partners besides kJuridica, so the large bid has 41 companies in all.
constexpr int kSociosGrande = 40;
// Partner codes run from 100 to 139 and must not meet a company code of the fixture.
constexpr int kPrimerSocio = 100;

// The tests also write this date out as 10/05/2024, both as input to the preview and as expected
// text, so those must change with it.
const QDate kPresentacion(2024, 5, 10);
// The text object keeps the asterisks at both ends, while the code read from a printed page comes
// back without them; codigo checks both forms.
const QString kCodigo = u"*30712345671100520241234*"_s;

// The frame's object names are UTF-16 literals and the page lookups take a QString. Without a
// length, fromUtf16 reads up to the terminating zero, so n must be terminated.
QString objeto(const char16_t* n)
{
    return QString::fromUtf16(n);
}

// Gathers the object's texts page after page, so the result keeps the document's order and its
// size tells how often the object was printed. It is empty when no page has it.
QStringList textos(const Documento& d, const QString& nombre)
{
    QStringList r;
    for (const Pagina& p : d.paginas)
        r += p.TextosDe(nombre);
    return r;
}

// One page showing the object is enough for true, so a negated call states that no page of the
// document shows it.
bool muestra(const Documento& d, const QString& nombre)
{
    for (const Pagina& p : d.paginas) {
        if (p.Muestra(nombre))
            return true;
    }
    return false;
}

// The design with the inputs the request of a certificate to bid gives it.
std::unique_ptr<Formulario> crear(const QString& diseno, const Licitacion& l)
{
    // An empty pointer is passed on before any parameter is touched; formularios tests for it,
    // while the other callers use the form directly.
    std::unique_ptr<Formulario> d = CrearFormulario(diseno);
    if (!d)
        return d;
    // The order is the contract: positions 1 to 6 are number, year, client body, presentation
    // date, type and company. Positions count from 1 and the list from 0, hence i + 1 below.
    const QVariantList valores{l.numero, Fixture::kLicitacionAnio, l.comitente, kPresentacion, l.tipo,
                               l.empresa};
    for (int i = 0; i < valores.size(); ++i)
        d->ParametroPorPosicion(i + 1).AgregarValorActual(valores[i]);
    // The company has its own position in these two subreports, 3 here and 4 in the next;
    // vistaPrevia expects the preview to fill the same positions.
    d->AbrirSubinforme(u"CantidadEmpresas"_s).ParametroPorPosicion(3).AgregarValorActual(l.empresa);
    d->AbrirSubinforme(u"OtrasEmpLic"_s).ParametroPorPosicion(4).AgregarValorActual(l.empresa);
    Informe& repTec = d->AbrirSubinforme(u"RepTec"_s);
    // The subreport takes the tender's key without the date or the company, so the type is at
    // position 4 here and not at 5 as in the main form.
    const QVariantList clave{l.numero, Fixture::kLicitacionAnio, l.comitente, l.tipo};
    for (int i = 0; i < clave.size(); ++i)
        repTec.ParametroPorPosicion(i + 1).AgregarValorActual(clave[i]);
    return d;
}

// Adds a tender that differs from the others just in key, way of bidding, amount and term.
// tipoPres is the same letter that DisenoForm10 turns into a design. The row is committed later,
// by the single Confirmar in initTestCase.
void licitacion(Fixture::BaseDePrueba& b, const Licitacion& l, const QString& tipoPres, double monto,
                double plazo)
{
    b.Insertar(u"OBRALICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                     {u"NUMERO"_s, l.numero},
                                     {u"COMITENTE"_s, l.comitente},
                                     {u"TIPOLIC"_s, l.tipo},
                                     {u"PLAZO"_s, plazo},
                                     {u"MEDIDAPLAZO"_s, u"M"_s},
                                     {u"FECHAAPERTURA"_s, QDate(2024, 7, 1)},
                                     {u"HORAAPERTURA"_s, u"11:00"_s},
                                     {u"LUGARAPERTURA"_s, u"CASA DE GOBIERNO"_s},
                                     {u"DENOMINACION"_s, u"ACUEDUCTO DEL NORTE, SEGUNDA ETAPA"_s},
                                     {u"MONTOPRES"_s, monto},
                                     {u"TIPOPRESEMP"_s, tipoPres}});
}

// porcentaje is a QVariant so that a test can store a number, a null or a text that is no number;
// all three cases are used below.
void especialidad(Fixture::BaseDePrueba& b, const Licitacion& l, int id, const QVariant& porcentaje,
                  double tecnica, double libre)
{
    b.Insertar(u"ESPECOBRALIC"_s, {{u"COMITENTELIC"_s, l.comitente},
                                   {u"NROLIC"_s, l.numero},
                                   {u"AÑOLIC"_s, Fixture::kLicitacionAnio},
                                   {u"TIPOLIC"_s, l.tipo},
                                   {u"ESPECIALIDAD"_s, id},
                                   {u"PORCENTAJE"_s, porcentaje},
                                   {u"CAPTECNICA"_s, tecnica},
                                   {u"CAPLIBRE"_s, libre}});
}

// The company comes from codigo and not from l.empresa, so several partners can be added to one
// tender.
void empresa(Fixture::BaseDePrueba& b, const Licitacion& l, int codigo, double porcentaje,
             const QString& aporta)
{
    b.Insertar(u"EMPLICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                    {u"NUMERO"_s, l.numero},
                                    {u"COMITENTE"_s, l.comitente},
                                    {u"TIPOLIC"_s, l.tipo},
                                    {u"EMPRESA"_s, codigo},
                                    {u"PORCENTAJE"_s, porcentaje},
                                    {u"APORTACAPTEC"_s, aporta}});
}

} // namespace

Q_DECLARE_METATYPE(Licitacion)

class TstForm10 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        base_ = std::make_unique<Fixture::BaseDePrueba>();
        auto& b = *base_;
        // Three decimals in the amount and a half in the term make the rounding and the decimals
        // visible: 1234567.891 prints as 1.234.567,89 and 12.5 as 12,50.
        licitacion(b, kValdorina, u"N"_s, 1234567.891, 12.5);
        especialidad(b, kValdorina, 2, 60.0, 740740.734, 740740.734);
        // A null percentage, which must print as "Sin porcentaje" and not be taken for 100 or 0.
        especialidad(b, kValdorina, 10, QVariant(), 500000.0, 480000.0);
        empresa(b, kValdorina, Fixture::kJuridica, 55.0, u"S"_s);
        empresa(b, kValdorina, Fixture::kSocioLicitacion, 45.0, u"N"_s);
        // The tender's key goes under other column names in this table: type, number and year are
        // TIPOOBRA, NROOBRA and AÑOOBRA.
        b.Insertar(u"REPTECOBRALIC"_s, {{u"TIPODOC"_s, Fixture::kArquitectaJuridica.tipo},
                                        {u"NUMERODOC"_s, Fixture::kArquitectaJuridica.numero},
                                        {u"TIPOOBRA"_s, kValdorina.tipo},
                                        {u"NROOBRA"_s, kValdorina.numero},
                                        {u"AÑOOBRA"_s, Fixture::kLicitacionAnio},
                                        {u"COMITENTE"_s, kValdorina.comitente},
                                        {u"EMPRESA"_s, Fixture::kJuridica}});

        licitacion(b, kTexto, u"U"_s, 1000.0, 12.0);
        // This text makes the form stop, so it has a tender of its own and the other tests can
        // print theirs.
        especialidad(b, kTexto, 2, u"abc"_s, 250.0, 250.0);

        licitacion(b, kGrande, u"U"_s, 90000000.0, 24.0);
        // The figures add up: 16 times 6.25 is 100 %, and 16 times 5,625,000 is the tender's
        // 90,000,000. Specialities 1 to 16 must exist in the fixture.
        for (int id = 1; id <= 16; ++id)
            especialidad(b, kGrande, id, 6.25, 5625000.0, 2812500.0);
        // The main company's 20 and forty partners with 2 each make 100.
        empresa(b, kGrande, Fixture::kJuridica, 20.0, u"N"_s);
        for (int i = 0; i < kSociosGrande; ++i) {
            const int codigo = kPrimerSocio + i;
            b.Insertar(u"EMPRESAS"_s, {{u"CODIGO"_s, codigo}, {u"TIPO"_s, u"U"_s}});
            // The name counts from 1 and the code from 100: the last partner, i = 39, is NÚMERO 40
            // with code 139. Adding i to an eight-digit number keeps each CUIT at eleven digits
            // and different, from 30710000000 to 30710000039.
            b.Insertar(u"EMPRESAIND"_s,
                       {{u"CODIGO"_s, codigo},
                        {u"SOCIEDAD"_s, u"S"_s},
                        {u"TIPOLOC"_s, u"S"_s},
                        {u"RAZONSOCIAL"_s, u"CONSTRUCTORA ASOCIADA NÚMERO %1 S.A."_s.arg(i + 1)},
                        {u"CUIT"_s, u"307%1"_s.arg(10000000 + i)}});
            empresa(b, kGrande, codigo, 2.0, u"N"_s);
        }
        b.Confirmar();
        // A CRForm9 that is already registered is left in place; otherwise vistaPrevia would have
        // no form to go on to when Form 10 closes.
        if (!BuscarDiseno(u"CRForm9"_s)) {
            // Form 9 is another form's design: a stand-in that reads what the preview hands it.
            RegistrarFormulario(
                u"CRForm9"_s,
                [] {
                    class Form9 : public Formulario
                    {
                    public:
                        Form9() : Formulario(u"CRForm9"_s, TipoMarco::Completo)
                        {
                            // vistaPrevia reads this parameter by name to check that the date
                            // reached the second form.
                            Parametro(u"FECHAPRES"_s, TipoParametro::Fecha);
                            Parametro(u"Empresa"_s, TipoParametro::Numero);
                            Recibe(Dato::Empresa);
                            Recibe(Dato::Fecha);
                            Recibe(Dato::Modo);
                            // The subreport's name has to agree with the one listed in the
                            // ClaveDiseno below.
                            Detalle(20).Subinforme(u"ObrasEjec"_s, {0, 0, 100, 4});
                        }
                    };
                    // The base type is spelled out so that the lambda returns a pointer to
                    // Formulario and not to the local class.
                    return std::unique_ptr<Formulario>(new Form9());
                },
                ClaveDiseno{u"9"_s, u"Declaración Jurada de Obras en Ejecución..."_s, {u"ObrasEjec"_s}});
        }
    }

    // Ends the database while the test object still exists, instead of leaving it to the member's
    // destruction.
    void cleanupTestCase() { base_.reset(); }

    void disenoPorOferta_data()
    {
        QTest::addColumn<QString>("tipoPres");
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("clave");
        QTest::newRow("individual") << u"I"_s << u"CRForm10"_s << u"10"_s;
        QTest::newRow("en UTE") << u"U"_s << u"CRForm10Ute"_s << u"10Ute"_s;
        QTest::newRow("en UTE Valdorina") << u"N"_s << u"CRForm10UteVLD"_s << u"10UteVLD"_s;
        QTest::newRow("sin elegir") << QString() << u"CRForm10UteVLD"_s << u"10UteVLD"_s;
        QTest::newRow("minúscula") << u"u"_s << u"CRForm10UteVLD"_s << u"10UteVLD"_s;
    }

    // The way of bidding picks the design, and the preview key of that design is the one registered.
    void disenoPorOferta()
    {
        QFETCH(QString, tipoPres);
        QFETCH(QString, diseno);
        QFETCH(QString, clave);
        QCOMPARE(DisenoForm10(tipoPres), diseno);
        QCOMPARE(ClaveForm10(tipoPres), clave);
        const ClaveFormulario* fila = BuscarClave(clave);
        // BuscarClave returns a pointer, so it is checked before the fields are read.
        QVERIFY(fila);
        QCOMPARE(fila->diseno, diseno);
        QCOMPARE(fila->titulo, u"Pedido de Certificado para licitar..."_s);
        QCOMPARE(fila->subinformes, SubinformesForm10());
        QCOMPARE(CrearFormulario(diseno)->Marco(), TipoMarco::Form10);
    }

    void formularios_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<Licitacion>("lic");
        QTest::addColumn<int>("paginas");
        QTest::newRow("CRForm10") << u"CRForm10"_s << kIndividual << 1;
        QTest::newRow("CRForm10Ute") << u"CRForm10Ute"_s << kUte << 1;
        QTest::newRow("CRForm10UteVLD") << u"CRForm10UteVLD"_s << kValdorina << 1;
    }

    // Each design printed as the request of a certificate to bid prints it: from folio 1, the code at the
    // foot of every page, the folio handed on to Form 9.
    void formularios()
    {
        QFETCH(QString, diseno);
        QFETCH(Licitacion, lic);
        QFETCH(int, paginas);
        auto d = crear(diseno, lic);
        QVERIFY(d);
        d->EstablecerCodigo(kCodigo);
        // numero goes in as the first folio and comes out as the next free one: a one-page form
        // started at 1 leaves 2, which is where Form 9 goes on.
        d->numero = 1;
        const Documento& doc = d->Paginar();
        VerificarDiseno(diseno, doc, paginas);
        // A failed check inside a helper returns from the helper alone. Without this exit the test
        // would go on and call first() on lists that may be empty.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(d->numero, paginas + 1);
        QCOMPARE(textos(doc, objeto(ObjetosMarco::kNumeroPagina)).first(), u"1"_s);
        QCOMPARE(textos(doc, objeto(ObjetosMarco::kVersion)).first(), u"Versión 1.0.0.10"_s);
        QVERIFY(doc.paginas.first().CodigoDe(objeto(ObjetosMarco::kCodigoControl)));
        QVERIFY(!muestra(doc, objeto(ObjetosMarco::kMarcaBorrador)));
        // The list covers all pages, so a size of 1 means the authority heading is printed once in
        // the document.
        QCOMPARE(textos(doc, objeto(ObjetosMarco::kEncabezadoAutoridad)).size(), 1);
        QCOMPARE(textos(doc, objeto(ObjetosMarco::kFechaPresentacion)),
                 QStringList{u"Fecha de presentación: 10/05/2024"_s});
    }

    void menciones_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<Licitacion>("lic");
        QTest::addColumn<QStringList>("especialidades");
        QTest::addColumn<QStringList>("participacion");
        // The natural person bids alone for the whole; its one speciality is the whole work.
        QTest::newRow("todo al 100") << u"CRForm10"_s << kIndividual << QStringList() << QStringList();
        // A joint-venture tender printed with the individual design, which brings out the
        // company's 60 % share along with the 80 and 20 of its specialities.
        QTest::newRow("individual con parte")
            << u"CRForm10"_s << kUte << QStringList{u"80 % del total"_s, u"20 % del total"_s}
            << QStringList{u"Participa en la oferta con el 60 % de la obra."_s};
        // The company holds 55 % of this bid, yet no share mention is expected, because this
        // design doesn't print one.
        QTest::newRow("porcentaje nulo")
            << u"CRForm10UteVLD"_s << kValdorina << QStringList{u"60 % del total"_s, u"Sin porcentaje"_s}
            << QStringList();
    }

    // A percentage of 100 leaves its mention out; any other, or none, prints it. The company's share
    // mention is CRForm10's alone.
    void menciones()
    {
        QFETCH(QString, diseno);
        QFETCH(Licitacion, lic);
        QFETCH(QStringList, especialidades);
        QFETCH(QStringList, participacion);
        const auto d = crear(diseno, lic);
        const Documento& doc = d->Paginar();
        QStringList mencion = textos(doc, u"EspecLicMencion"_s);
        // Blanks around the mention are dropped so that the comparison rests on its words.
        for (QString& t : mencion)
            t = t.trimmed();
        QCOMPARE(mencion, especialidades);
        QCOMPARE(textos(doc, u"EmpresaMencionParticipacion"_s), participacion);
    }

    void cifras_data()
    {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<Licitacion>("lic");
        QTest::addColumn<QStringList>("esperado");
        // The tender amounts to 24,000,000 and its specialities take 80 % and 20 %: 19,200,000 and
        // 4,800,000. The next row expects the same figures from the other object.
        QTest::newRow("capacidad técnica entera")
            << u"CapTecnicaCifra"_s << kUte << QStringList{u"19.200.000,00"_s, u"4.800.000,00"_s};
        QTest::newRow("parte del presupuesto, la misma cifra")
            << u"EspecLicMonto"_s << kUte << QStringList{u"19.200.000,00"_s, u"4.800.000,00"_s};
        QTest::newRow("capacidad técnica con fracción")
            << u"CapTecnicaCifra"_s << kValdorina << QStringList{u"740.740,73"_s, u"500.000,00"_s};
        QTest::newRow("capacidad libre")
            << u"CapLibreCifra"_s << kValdorina << QStringList{u"740.740,73"_s, u"480.000,00"_s};
        QTest::newRow("presupuesto entero")
            << u"LicitacionMonto"_s << kUte << QStringList{u"24.000.000,00"_s};
        QTest::newRow("presupuesto con fracción")
            << u"LicitacionMonto"_s << kValdorina << QStringList{u"1.234.567,89"_s};
        // The stored 12.5 must show two decimals, while the whole term of 180 in the next row
        // shows none.
        QTest::newRow("plazo con fracción") << u"LicitacionPlazo"_s << kValdorina << QStringList{u"12,50"_s};
        QTest::newRow("plazo entero") << u"LicitacionPlazo"_s << kIndividual << QStringList{u"180"_s};
    }

    // Amounts in pesos with their cents, as the tender window shows them, the same figure the same way
    // wherever it stands; a term whole without decimals, otherwise with two.
    void cifras()
    {
        // This variable hides the function objeto within the test, so frame objects can't be
        // looked up by that function here.
        QFETCH(QString, objeto);
        QFETCH(Licitacion, lic);
        QFETCH(QStringList, esperado);
        // The form is a temporary that lives until the whole expression ends, long enough for
        // textos to copy the strings. If this is split up, keep the form in a variable while its
        // document is read.
        QCOMPARE(textos(crear(u"CRForm10Ute"_s, lic)->Paginar(), objeto), esperado);
    }

    // A share stored as text is never printed as 0: the form stops with the message that names it.
    void porcentajeQueNoEsNumero()
    {
        // Both creation and pagination are inside the try, and QFAIL marks the test as failed when
        // neither throws. An exception of another type is not caught here.
        try {
            crear(u"CRForm10Ute"_s, kTexto)->Paginar();
            QFAIL("a share that is no number was printed");
        } catch (const ErrorBaseDatos& e) {
            QCOMPARE(e.tipo(), ErrorBaseDatos::Tipo::CifraInvalida);
            // The message has to carry the speciality's name and the stored text as it is, so that
            // the user can find the row to correct.
            QCOMPARE(e.Mensaje(),
                     u"El valor del porcentaje guardado para la especialidad INGENIERÍA VIAL no es "
                     "un número válido: «abc». Corríjalo antes de continuar."_s);
        }
    }

    // The code is the control-code text as soon as it is given; the footer leaves it alone, and without
    // it (a preview) the text stays empty. NoMostrarCodigo hides it and shows the draft mark.
    void codigo()
    {
        auto d = crear(u"CRForm10"_s, kIndividual);
        // A null and an empty QString compare equal, so this accepts either as "no code yet".
        QCOMPARE(d->Texto(objeto(ObjetosMarco::kCodigoControl)).Texto(), QString());
        d->EstablecerCodigo(kCodigo);
        // Read before Paginar on purpose: the text must be there from the moment the code is
        // given, not from pagination.
        QCOMPARE(d->Texto(objeto(ObjetosMarco::kCodigoControl)).Texto(), kCodigo);
        QCOMPARE(d->Paginar().paginas.first().CodigoDe(objeto(ObjetosMarco::kCodigoControl))->valor,
                 u"30712345671100520241234"_s);

        // A second form, so that nothing set or paginated on the first one has a part in the
        // draft's result.
        auto sinCodigo = crear(u"CRForm10"_s, kIndividual);
        sinCodigo->EstablecerCodigo(kCodigo);
        sinCodigo->NoMostrarCodigo();
        const Documento& doc = sinCodigo->Paginar();
        QVERIFY(!muestra(doc, objeto(ObjetosMarco::kCodigoControl)));
        QVERIFY(muestra(doc, objeto(ObjetosMarco::kMarcaBorrador)));
        // numero was not set on this form, so the single page carries folio 0. The draft mark
        // alone doesn't hide the folio, unlike in the preview below.
        QCOMPARE(textos(doc, objeto(ObjetosMarco::kNumeroPagina)), QStringList{u"0"_s});
    }

    // A bid with forty partners and sixteen specialities: every partner and speciality printed, the
    // folios run from 1 and the next one goes to Form 9.
    void ofertaLarga()
    {
        auto d = crear(u"CRForm10Ute"_s, kGrande);
        d->numero = 1;
        const Documento& doc = d->Paginar();
        // A lower bound, so that a change of layout that moves the page breaks doesn't fail the
        // test; the folios expected below are built from the actual count.
        QVERIFY(doc.CantidadPaginas() >= 2);
        QStringList folios;
        for (int i = 1; i <= doc.CantidadPaginas(); ++i)
            folios << QString::number(i);
        QCOMPARE(textos(doc, objeto(ObjetosMarco::kNumeroPagina)), folios);
        QCOMPARE(d->numero, doc.CantidadPaginas() + 1);
        // This object lists the partners without the company the form is for: 40 names here,
        // against the 41 that OferenteCantidad gives further down.
        const QStringList socios = textos(doc, u"OtraRazonSocial"_s);
        QCOMPARE(socios.size(), kSociosGrande);
        QVERIFY(socios.contains(u"CONSTRUCTORA ASOCIADA NÚMERO 40 S.A."_s));
        QCOMPARE(textos(doc, u"EspecLicNombre"_s).size(), 16);
        QCOMPARE(textos(doc, u"CapLibreCifra"_s).size(), 16);
        QCOMPARE(textos(doc, u"OferenteCantidad"_s), QStringList{QString::number(kSociosGrande + 1)});
        // The signature must come out once however many pages the bid takes.
        QCOMPARE(textos(doc, u"FirmaRepresentante"_s).size(), 1);
    }

    // The three columns belong together: tipoPres must lead DisenoForm10 to the design that clave
    // opens, or the name check in the test fails.
    void vistaPrevia_data()
    {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<Licitacion>("lic");
        QTest::addColumn<QString>("tipoPres");
        QTest::newRow("10") << u"10"_s << kIndividual << u"I"_s;
        QTest::newRow("10Ute") << u"10Ute"_s << kUte << u"U"_s;
        QTest::newRow("10UteVLD") << u"10UteVLD"_s << kValdorina << u"N"_s;
    }

    // The preview fills every parameter from its setters, shows the draft without folio or date, and on
    // closing shows Form 9 in its tender mode with the same tender and date; closing that one closes.
    void vistaPrevia()
    {
        QFETCH(QString, clave);
        QFETCH(Licitacion, lic);
        QFETCH(QString, tipoPres);
        // Set up before the window so that it is in place for the whole exchange; the last check
        // asks it whether any dialog was shown.
        DialogosGuion guion;
        CLSLicitacion licitacion;
        licitacion.NroLic = lic.numero;
        licitacion.AnioLic = Fixture::kLicitacionAnio;
        // The client body travels as text in this structure, while the number and year are
        // assigned as they are.
        licitacion.Comitente = QString::number(lic.comitente);
        licitacion.TipoLic = lic.tipo;
        licitacion.TipoPres = tipoPres;
        FRMViewForm ventana;
        // Date, tender and company are loaded before the key chooses the form, so the parameters
        // can be checked right after EstablecerFormulario.
        ventana.CargarFecha(u"10/05/2024"_s);
        ventana.CargarLicitacion(licitacion);
        ventana.CargarDatos(QString::number(lic.empresa));
        ventana.EstablecerFormulario(clave);
        Formulario* form10 = ventana.diseno();
        QVERIFY(form10);
        QCOMPARE(form10->Nombre(), DisenoForm10(tipoPres));
        QCOMPARE(ventana.windowTitle(), u"Pedido de Certificado para licitar..."_s);
        QCOMPARE(form10->ParametroPorNombre(u"FECHAPRES"_s).ValorActual(), QVariant(kPresentacion));
        // The positions read here and in the subreports are those that crear fills by hand, so
        // preview and printing must agree on them.
        QCOMPARE(form10->ParametroPorPosicion(6).ValorActual(), QVariant(lic.empresa));
        QCOMPARE(form10->AbrirSubinforme(u"CantidadEmpresas"_s).ParametroPorPosicion(3).ValorActual(),
                 QVariant(lic.empresa));
        QCOMPARE(form10->AbrirSubinforme(u"OtrasEmpLic"_s).ParametroPorPosicion(4).ValorActual(),
                 QVariant(lic.empresa));
        QCOMPARE(form10->AbrirSubinforme(u"RepTec"_s).ParametroPorPosicion(3).ValorActual(),
                 QVariant(lic.comitente));
        const Documento& doc = form10->Paginar();
        QVERIFY(muestra(doc, objeto(ObjetosMarco::kMarcaBorrador)));
        QVERIFY(!muestra(doc, objeto(ObjetosMarco::kNumeroPagina)));
        QVERIFY(!muestra(doc, objeto(ObjetosMarco::kFechaPresentacion)));
        QCOMPARE(textos(doc, u"OferenteRazonSocial"_s).size(), 1);

        // The window has to be visible first, since the checks after closing tell the two steps
        // apart by isVisible.
        ventana.show();
        ventana.done(QDialog::Rejected);
        // The window is asked again because its design has changed; form10 and doc are not used
        // from here on.
        Formulario* form9 = ventana.diseno();
        QVERIFY(ventana.isVisible());
        QCOMPARE(form9->Nombre(), u"CRForm9"_s);
        QCOMPARE(ventana.windowTitle(), u"Declaración Jurada de Obras en Ejecución..."_s);
        QCOMPARE(form9->modo, u"Licitacion"_s);
        QCOMPARE(form9->DatosLicitacion().NroLic, lic.numero);
        QCOMPARE(form9->ParametroPorNombre(u"FECHAPRES"_s).ValorActual(), QVariant(kPresentacion));
        // The second closing has no further form to show, so this time the window really goes
        // away.
        ventana.done(QDialog::Rejected);
        QVERIFY(!ventana.isVisible());
        QVERIFY(guion.Mostrados().isEmpty());
    }

private:
    // Created in initTestCase and shared by the tests, which read its rows without adding more.
    std::unique_ptr<Fixture::BaseDePrueba> base_;
};

QTEST_MAIN(TstForm10)
#include "tst_form10.moc"
