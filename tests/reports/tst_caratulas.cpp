// The papers about single works and the request of corrections: the invoice cover with each month and
// the total reduced to the company's share, the technical-capacity covers with their rows numbered per
// group, the work rating with two decimals only for a fraction, and the request of corrections with
// the sections its switches choose and the folio it hands on.
#include "common/base/Conexion.h"
#include "printing/FRMViewForm.h"
#include "printing/ImpresionDiseno.h"
#include "reports/designs/CRSolCorrecciones.h"
#include "reports/designs/Catalogo.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VerificarDiseno.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

// Works of the tests, with invoices of 1000 and 500 in March 2023 and of 2250.5 in April 2023.
const QString kObraSinUte = u"1_000009001032023"_s;
// Two partners hold 50 each, so the share alone can't tell whose percentage the cover took; the
// 33.33 and 66.67 of the next work can.
const QString kObraMitad = u"1_000009101032023"_s;
const QString kObraTercio = u"1_000009201032023"_s;
// One invoice of one half; and one without invoices.
const QString kObraMedio = u"1_000009301032023"_s;
const QString kObraSinFacturas = u"1_000009401032023"_s;
// A third of the work, with a month of invoices each from January to April.
const QString kObraTercioMeses = u"1_000010201032023"_s;
// Ratings.
const QString kObraSiete = u"1_000009501032023"_s;
// Stored as 7.456, to show rounding to two decimals: 7,46.
const QString kObraSieteFraccion = u"1_000009601032023"_s;
const QString kObraSieteYMedio = u"1_000009701032023"_s;
const QString kObraSinCalificar = u"1_000009801032023"_s;
// A technical-capacity work of the natural person: three extensions of term, the second without data,
// and one of amount.
const QString kObraTecnicaFisica = u"2_000009901032023"_s;

// Partner ids that initTestCase stores in EMPRESAUTE before the OBRAUTE rows refer to them.
constexpr int kSocioMitad = 50;
constexpr int kSocioTercio = 51;

// The covers' default period is the whole of 2023. The invoice of 30 December 2022 in initTestCase
// falls just before it.
const QDate kDesde(2023, 1, 1);
const QDate kHasta(2023, 12, 31);

// Collects, in page order, the texts that the objects called nombre printed. An empty list means
// that nothing printed, so comparing with QStringList() checks for absence, and the size tells how
// often a text was repeated across pages.
QStringList textos(const Documento& d, const QString& nombre)
{
    QStringList r;
    for (const Pagina& p : d.paginas)
        r += p.TextosDe(nombre);
    return r;
}

// For objects where only their presence matters, such as a section or the draft mark; it stops at
// the first page that shows one.
bool muestra(const Documento& d, const QString& nombre)
{
    for (const Pagina& p : d.paginas) {
        if (p.Muestra(nombre))
            return true;
    }
    return false;
}

// A cover as the printing module prints it.
std::unique_ptr<Formulario> caratula(const QString& obra, int numero, const QDate& desde = kDesde,
                                     const QDate& hasta = kHasta, int empresa = Fixture::kJuridica)
{
    std::unique_ptr<Formulario> d = CrearFormulario(u"CRFacturas"_s);
    // The number goes in twice, as the form's member and as its second parameter.
    d->numero = numero;
    // The order is the order of the design's parameters: work, cover number, start, end and
    // company. Positions count from 1, hence the i + 1 below; moving a value here sends it to
    // another parameter.
    const QVariantList valores{obra, numero, desde, hasta, empresa};
    for (int i = 0; i < valores.size(); ++i)
        d->ParametroPorPosicion(i + 1).AgregarValorActual(valores[i]);
    return d;
}

// A rating form ready to paginate. The caller owns it and must keep it alive while using its
// document.
std::unique_ptr<Formulario> calificacion(const QString& obra)
{
    std::unique_ptr<Formulario> d = CrearFormulario(u"CRCalificacionObra"_s);
    d->ParametroPorNombre(u"Empresa"_s).AgregarValorActual(Fixture::kJuridica);
    d->ParametroPorNombre(u"IDObra"_s).AgregarValorActual(obra);
    // The subreport has its own parameter for the work, so the id is given a second time here.
    // calificacionEnVistaPrevia checks that the preview window fills this same parameter.
    d->AbrirSubinforme(u"Obra"_s).ParametroPorPosicion(1).AgregarValorActual(obra);
    return d;
}

// Stores a work and its link to the company in OBRAEMP. Without the last argument the rating is an
// empty QVariant, which is the unrated case. Like the two helpers below, it leaves Confirmar to
// the caller, who calls it once after a batch of rows.
void obra(Fixture::BaseDePrueba& b, const QString& id, int empresa, const QVariant& calificacion = {})
{
    b.Insertar(u"OBRA"_s, {{u"ID"_s, id},
                           {u"DESIGNACION"_s, QString(u"OBRA DE PRUEBA "_s + id)},
                           {u"TIPOOBRA"_s, u"P"_s},
                           {u"CONTRATANTE"_s, Fixture::kComitenteVialidad},
                           {u"PROVINCIA"_s, 1},
                           {u"LOCALIDAD"_s, 1},
                           {u"FECHACONTRATO"_s, QDate(2023, 3, 1)},
                           {u"MONTOCONTRACTUALORIGN"_s, 5000000.0},
                           {u"PLAZOSCONTRATO"_s, 6.0},
                           {u"CALIFICACION"_s, calificacion}});
    b.Insertar(u"OBRAEMP"_s, {{u"IDOBRA"_s, id}, {u"EMPRESA"_s, empresa}});
}

// The printed number is built from the id, padded with zeros to eight digits: id 2 gives
// 0003-00000002. The amount is a double, so a test that needs text in MONTO has to insert its row
// directly.
void factura(Fixture::BaseDePrueba& b, const QString& obra, int id, const QDate& fecha, double monto)
{
    b.Insertar(u"FACTURASOBRA"_s, {{u"OBRA"_s, obra},
                                   {u"ID"_s, id},
                                   {u"NUMERO"_s, u"0003-%1"_s.arg(id, 8, 10, QChar(u'0'))},
                                   {u"FECHA"_s, fecha},
                                   {u"MONTO"_s, monto}});
}

// The type decides the group on the cover: "P" rows print under "Ampliaciones de plazo" and "M"
// rows under "Ampliaciones de monto". Date, term and amount are QVariant so that each can be left
// empty.
void ampliacion(Fixture::BaseDePrueba& b, int id, const QString& obra, const QString& tipo,
                const QVariant& fecha, const QVariant& plazo, const QVariant& monto)
{
    b.Insertar(u"AMPLIACION"_s, {{u"IDAMPL"_s, id},
                                 {u"OBRA"_s, obra},
                                 {u"TIPOAMPL"_s, tipo},
                                 {u"FECHAAMPL"_s, fecha},
                                 {u"PLAZOAMPL"_s, plazo},
                                 {u"MONTOAMPL"_s, monto},
                                 {u"FECHAMONTO"_s, QVariant()}});
}

// The request of corrections with the switches on, in the order of the design.
std::unique_ptr<CRSolCorrecciones> solicitud(const QList<bool>& partes)
{
    // Kept as the concrete type, since the section switches are members of CRSolCorrecciones and
    // not reachable through a Formulario pointer.
    auto d = std::make_unique<CRSolCorrecciones>();
    d->ParametroPorPosicion(1).AgregarValorActual(Fixture::kJuridica);
    d->ParametroPorPosicion(2).AgregarValorActual(QDate(2024, 6, 3));
    // Pointers to the switches, so that a list of bools can drive them by index. The order must
    // match kSecciones below, because solicitudCorrecciones pairs both by position.
    const QList<void (CRSolCorrecciones::*)(bool)> interruptores{
        &CRSolCorrecciones::MostrarEstadoSituacionPatrimonial,
        &CRSolCorrecciones::MostrarEstadoResultados,
        &CRSolCorrecciones::MostrarEquipos,
        &CRSolCorrecciones::MostrarInmuebles,
        &CRSolCorrecciones::MostrarDatosCapTecnica,
        &CRSolCorrecciones::MostrarDatosProduccion,
        &CRSolCorrecciones::MostrarObrasEjec};
    // Runs over partes, not over the switches: a short list leaves the remaining switches
    // uncalled, which is how the tests reach the design's initial state. {false, true} calls two
    // and leaves five alone. The list may hold at most seven values.
    for (int i = 0; i < partes.size(); ++i)
        ((*d).*interruptores[i])(partes[i]);
    return d;
}

// Section names in the order of the switches in solicitud. Adding "Parte" to one gives the object
// whose presence shows that the section printed, for example DSEquiposParte.
const QStringList kSecciones{
    u"DSSituacionPatrimonial"_s, u"DsResultados"_s,  u"DSEquipos"_s,   u"DSInmuebles"_s,
    u"DSCapTecnica"_s,           u"DTSProduccion"_s, u"DTSObrasEjec"_s};

} // namespace

// All tests share one database, filled once, and run in the order of their declaration. Rows that
// a test adds stay for the later ones unless it deletes them, so a new test should use its own
// work ids, or remove what it adds when a later page count or list could change.
class TstCaratulas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        base_ = std::make_unique<Fixture::BaseDePrueba>();
        auto& b = *base_;
        for (const auto& [id, nombre] : {std::pair{kSocioMitad, u"SOCIO A PARTES IGUALES S.A."_s},
                                         std::pair{kSocioTercio, u"SOCIO MAYORITARIO S.A."_s}})
            b.Insertar(u"EMPRESAUTE"_s, {{u"ID"_s, id}, {u"RAZONSOCIAL"_s, nombre}});
        // The three works get identical invoices, so any difference between their covers comes
        // from the share alone. March adds up to 1500 and April to 2250.5.
        for (const QString& id : {kObraSinUte, kObraMitad, kObraTercio}) {
            obra(b, id, Fixture::kJuridica);
            factura(b, id, 1, QDate(2023, 3, 10), 1000.0);
            factura(b, id, 2, QDate(2023, 3, 28), 500.0);
            factura(b, id, 3, QDate(2023, 4, 15), 2250.5);
            // Outside the period: not on the cover.
            factura(b, id, 4, QDate(2022, 12, 30), 777.0);
        }
        // The company's own share is the kUtePropia row; the other partner's row is there to be
        // left out. For kObraTercio, taking the wrong row would reduce March to about 1000 in
        // place of 499,95.
        const QList<std::tuple<QString, int, double>> partes{{kObraMitad, Fixture::kUtePropia, 50.0},
                                                             {kObraMitad, kSocioMitad, 50.0},
                                                             {kObraTercio, Fixture::kUtePropia, 33.33},
                                                             {kObraTercio, kSocioTercio, 66.67}};
        for (const auto& [id, socio, porcentaje] : partes)
            b.Insertar(u"OBRAUTE"_s,
                       {{u"IDOBRA"_s, id}, {u"EMPRESA"_s, socio}, {u"PORCENTAJE"_s, porcentaje}});
        obra(b, kObraTercioMeses, Fixture::kJuridica);
        // The amounts grow by 0.03 a month, so each share grows by about 0.01 and every line
        // rounds down by a little: 333322.6644, 333322.6744, 333322.6844 and 333322.6944. The lost
        // fractions add up to almost two cents, enough to separate the two ways of totalling.
        for (int mes = 1; mes <= 4; ++mes)
            factura(b, kObraTercioMeses, mes, QDate(2023, mes, 5), 1000068.0 + 0.03 * (mes - 1));
        b.Insertar(
            u"OBRAUTE"_s,
            {{u"IDOBRA"_s, kObraTercioMeses}, {u"EMPRESA"_s, Fixture::kUtePropia}, {u"PORCENTAJE"_s, 33.33}});
        obra(b, kObraMedio, Fixture::kJuridica);
        // An amount below one shows whether a format prints the zero before the decimal comma.
        factura(b, kObraMedio, 1, QDate(2023, 5, 2), 0.5);
        obra(b, kObraSinFacturas, Fixture::kJuridica);
        obra(b, kObraSiete, Fixture::kJuridica, 7.0);
        obra(b, kObraSieteFraccion, Fixture::kJuridica, 7.456);
        obra(b, kObraSieteYMedio, Fixture::kJuridica, 7.5);
        // No rating argument, so CALIFICACION stays empty and the form should print no rating
        // text.
        obra(b, kObraSinCalificar, Fixture::kJuridica);

        obra(b, kObraTecnicaFisica, Fixture::kFisica);
        b.Insertar(u"ESPECOBRA"_s,
                   {{u"OBRA"_s, kObraTecnicaFisica}, {u"ESPECIALIDAD"_s, 4}, {u"PORCENTAJE"_s, 100}});
        // The row in OBRATECNICA is what gives the work a cover; caratulaSinAmpliaciones adds one
        // for another work and gets one more page.
        b.Insertar(u"OBRATECNICA"_s, {{u"IDOBRA"_s, kObraTecnicaFisica}, {u"CALCULO"_s, u"T"_s}});
        ampliacion(b, 90, kObraTecnicaFisica, u"P"_s, QDate(2023, 5, 1), 2.0, QVariant());
        // Without date, term or amount this row prints nothing, yet it takes number 2 in its
        // group: the terms are numbered 1 and 3.
        ampliacion(b, 91, kObraTecnicaFisica, u"P"_s, QVariant(), QVariant(), QVariant());
        ampliacion(b, 92, kObraTecnicaFisica, u"P"_s, QDate(2023, 8, 1), 1.0, QVariant());
        // Stored last and with the latest date, but it prints first, because the amounts' group
        // comes before the terms' group. Its number is 1, as the count starts again in each group.
        ampliacion(b, 93, kObraTecnicaFisica, u"M"_s, QDate(2023, 9, 1), QVariant(), 400000.0);
        // The natural person's finished work, chosen too: it has extensions of both term and amount.
        b.Insertar(u"OBRATECNICA"_s, {{u"IDOBRA"_s, Fixture::kObraTerminadaFisica}, {u"CALCULO"_s, u"T"_s}});
        b.Confirmar();
    }

    // Releases the database when the last test has run, without waiting for the test object to be
    // destroyed.
    void cleanupTestCase() { base_.reset(); }

    // The designs that papers of the presentation print, as the fixture's legal person has them.
    void formularios_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<QString>("clave");
        QTest::newRow("CRFacturas") << u"CRFacturas"_s << 1 << QString();
        QTest::newRow("CRCaratulasObrasTecnica") << u"CRCaratulasObrasTecnica"_s << 1 << QString();
        QTest::newRow("CRCalificacionObra") << u"CRCalificacionObra"_s << 1 << u"Calificacion"_s;
        QTest::newRow("CRSolCorrecciones") << u"CRSolCorrecciones"_s << 1 << QString();
    }

    void formularios()
    {
        QFETCH(QString, nombre);
        QFETCH(int, paginas);
        QFETCH(QString, clave);
        // Only the rating has a preview key; the others are printed only.
        const DisenoRegistrado* registro = BuscarDiseno(nombre);
        // Stops here if the design is not registered, since the next line reads through the
        // pointer.
        QVERIFY(registro);
        // A design without a preview key has a null clave; it is compared as an empty string,
        // which is what the data rows give for it.
        QCOMPARE(registro->clave ? registro->clave->clave : QString(), clave);
        std::unique_ptr<Formulario> d;
        // Each design needs its own parameters before it can be paginated. The last branch serves
        // CRCaratulasObrasTecnica, which takes only the company.
        if (nombre == u"CRFacturas"_s) {
            d = caratula(Fixture::kObraEnEjecucionJuridica, 1);
        } else if (nombre == u"CRCalificacionObra"_s) {
            d = calificacion(Fixture::kObraTerminadaJuridica);
        } else if (nombre == u"CRSolCorrecciones"_s) {
            // With every section on, the request must still fit on one page, as the data row
            // expects.
            d = solicitud({true, true, true, true, true, true, true});
            d->EstablecerCodigo(u"*30712345671030620241*"_s);
        } else {
            d = CrearFormulario(nombre);
            d->ParametroPorPosicion(1).AgregarValorActual(Fixture::kJuridica);
        }
        VerificarDiseno(nombre, d->Paginar(), paginas);
    }

    void facturas_data()
    {
        QTest::addColumn<QString>("obra");
        QTest::addColumn<QStringList>("participacion");
        QTest::addColumn<QStringList>("meses");
        QTest::addColumn<QStringList>("partes");
        QTest::addColumn<QString>("total");
        // Outside a joint venture no participation prints, and each share equals the month's full
        // amount.
        QTest::newRow("sin UTE") << kObraSinUte << QStringList() << QStringList{u"1.500,00"_s, u"2.250,50"_s}
                                 << QStringList{u"1.500,00"_s, u"2.250,50"_s} << u"3.750,50"_s;
        // Half of 1500 is 750, half of 2250.5 is 1125.25, and half of the sum 3750.5 is 1875.25.
        QTest::newRow("mitad") << kObraMitad << QStringList{u"50"_s}
                               << QStringList{u"1.500,00"_s, u"2.250,50"_s}
                               << QStringList{u"750,00"_s, u"1.125,25"_s} << u"1.875,25"_s;
        // 1500 × 0.3333 is 499.95 exactly; 2250.5 × 0.3333 is 750.09165, printed as 750,09; the
        // total 3750.5 × 0.3333 is 1250.04165, printed as 1.250,04.
        QTest::newRow("tercio con decimales")
            << kObraTercio << QStringList{u"33,33"_s} << QStringList{u"1.500,00"_s, u"2.250,50"_s}
            << QStringList{u"499,95"_s, u"750,09"_s} << u"1.250,04"_s;
        // The total is the share of the exact sum, rounded once: not the sum of the rounded lines (,70).
        QTest::newRow("tercio de cuatro meses")
            << kObraTercioMeses << QStringList{u"33,33"_s}
            << QStringList{u"1.000.068,00"_s, u"1.000.068,03"_s, u"1.000.068,06"_s, u"1.000.068,09"_s}
            << QStringList{u"333.322,66"_s, u"333.322,67"_s, u"333.322,68"_s, u"333.322,69"_s}
            << u"1.333.290,72"_s;
        // The month's amount keeps its leading zero (0,50), while the share and the total use the
        // pattern that drops it (,50).
        QTest::newRow("media unidad")
            << kObraMedio << QStringList() << QStringList{u"0,50"_s} << QStringList{u",50"_s} << u",50"_s;
        // No month lines print, but the total still does, as ,00.
        QTest::newRow("sin facturas")
            << kObraSinFacturas << QStringList() << QStringList() << QStringList() << u",00"_s;
    }

    // Each month of invoices in the period, its amount reduced to the company's share, and their total in
    // the pattern "###,###,###.00".
    void facturas()
    {
        QFETCH(QString, obra);
        QFETCH(QStringList, participacion);
        QFETCH(QStringList, meses);
        QFETCH(QStringList, partes);
        QFETCH(QString, total);
        auto d = caratula(obra, 2);
        const Documento& doc = d->Paginar();
        QCOMPARE(textos(doc, u"Participacion"_s), participacion);
        QCOMPARE(textos(doc, u"MontoMes"_s), meses);
        QCOMPARE(textos(doc, u"ParteMes"_s), partes);
        QCOMPARE(textos(doc, u"Total"_s), QStringList{total});
        // A single entry also means a single page, because the designation is repeated on each
        // page.
        QCOMPARE(textos(doc, u"Designacion"_s), QStringList{u"OBRA DE PRUEBA "_s + obra});
        QCOMPARE(textos(doc, u"NumeroCaratula"_s), QStringList{u"CARÁTULA Nº 2"_s});
        QVERIFY(!textos(doc, u"FacturaMonto"_s).contains(u"777,00"_s));
        // Paginating a cover leaves its number as it was, unlike the request of corrections, which
        // moves numero on to the next page.
        QCOMPARE(d->numero, 2);
    }

    // An invoice whose amount is no number stops the cover with the message that names the invoice: no
    // cover goes out, and the next print starts afresh.
    void facturaQueNoEsNumero_data()
    {
        // A QVariant column, so that the rows can put text as well as a number into MONTO.
        QTest::addColumn<QVariant>("monto");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("texto") << QVariant(u"abc"_s) << u"no es un número válido: «abc»."_s;
        QTest::newRow("con coma decimal")
            << QVariant(u"1500,25"_s) << u"no es un número válido: «1500,25»."_s;
        // A number, but beyond the accepted range, so the message differs from that of the text
        // rows and states the limits.
        QTest::newRow("fuera de rango")
            << QVariant(1e300)
            << u"está fuera de rango: «1e+300». Debe ser un número de -9.999.999.999.999,99 a "
               u"9.999.999.999.999,99."_s;
    }

    void facturaQueNoEsNumero()
    {
        QFETCH(QVariant, monto);
        QFETCH(QString, mostrado);
        auto& b = *base_;
        const QString id = u"1_000020001012023"_s;
        // The test runs once per data row with the same work id, so the previous run's rows are
        // removed first: invoices and company link, then the work itself.
        b.conexion().Ejecutar(u"DELETE FROM FACTURASOBRA WHERE OBRA = ?"_s, {id});
        b.conexion().Ejecutar(u"DELETE FROM OBRAEMP WHERE IDOBRA = ?"_s, {id});
        b.conexion().Ejecutar(u"DELETE FROM OBRA WHERE ID = ?"_s, {id});
        obra(b, id, Fixture::kJuridica);
        factura(b, id, 1, QDate(2023, 3, 10), 1000.0);
        // Inserted directly because factura only takes a double. The valid invoice before it shows
        // that one bad amount is enough to stop the whole cover.
        b.Insertar(u"FACTURASOBRA"_s, {{u"OBRA"_s, id},
                                       {u"ID"_s, 2},
                                       {u"NUMERO"_s, u"0003-00000002"_s},
                                       {u"FECHA"_s, QDate(2023, 3, 20)},
                                       {u"MONTO"_s, monto}});
        b.Confirmar();
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath(u"caratula.pdf"_s);
        auto d = caratula(id, 1);
        try {
            ImprimirDisenoPdf(*d, pdf);
            QFAIL("the cover was printed");
        } catch (const ErrorBaseDatos& e) {
            // The expected message names the invoice by its printed number; the data row supplies
            // the part that tells what is wrong with the value.
            QCOMPARE(e.Mensaje(), u"El valor del importe guardado para la factura Nº 0003-00000002 %1 "
                                  "Corríjalo antes de continuar."_s.arg(mostrado));
        }
        // The error must come before any output: not even an empty or partial PDF may remain.
        QVERIFY(!QFile::exists(pdf));
        // Corrected, the cover prints the month's exact sum.
        b.conexion().Ejecutar(u"UPDATE FACTURASOBRA SET MONTO = ? WHERE OBRA = ? AND ID = 2"_s, {0.01, id});
        b.Confirmar();
        // A new form is built for the second print. 1000 + 0.01 gives 1.000,01, which shows that
        // the cent survives the sum. The temporary form lives until textos has returned its own
        // list.
        QCOMPARE(textos(caratula(id, 1)->Paginar(), u"MontoMes"_s), QStringList{u"1.000,01"_s});
    }

    // A work id without a row: the cover prints with an empty designation.
    void facturasObraInexistente()
    {
        const auto d = caratula(u"1_999999901012000"_s, 1);
        const Documento& doc = d->Paginar();
        QCOMPARE(doc.CantidadPaginas(), 1);
        // An empty list, not a list with one empty string: the designation leaves no text on the
        // page at all.
        QCOMPARE(textos(doc, u"Designacion"_s), QStringList());
        QCOMPARE(textos(doc, u"Total"_s), QStringList{u",00"_s});
        QCOMPARE(textos(doc, u"SinFacturas"_s), QStringList{u"La obra no tiene facturas en el período."_s});
    }

    // Many invoices run over several pages: each page repeats the designation, every invoice prints.
    void facturasLargas()
    {
        auto& b = *base_;
        const QString id = u"1_000010001012023"_s;
        obra(b, id, Fixture::kJuridica);
        // Eight invoices a month, on days 1 to 8: i = 9 falls on 1 February and i = 90 on 2
        // December. Eleven full months hold 88 and December the last two, so all twelve months
        // appear and every date lies within the covers' period.
        for (int i = 1; i <= 90; ++i)
            factura(b, id, i, QDate(2023, 1 + (i - 1) / 8, 1 + (i - 1) % 8), 1000.0);
        b.Confirmar();
        const auto d = caratula(id, 1);
        const Documento& doc = d->Paginar();
        // Only a minimum, so that a change of spacing in the design doesn't break the test; the
        // next check ties the designations to the real page count.
        QVERIFY(doc.CantidadPaginas() >= 2);
        QCOMPARE(textos(doc, u"Designacion"_s).size(), doc.CantidadPaginas());
        QCOMPARE(textos(doc, u"FacturaNumero"_s).size(), 90);
        QCOMPARE(textos(doc, u"ParteMes"_s).size(), 12);
        QCOMPARE(textos(doc, u"Total"_s), QStringList{u"90.000,00"_s});
    }

    // The covers of the technical-capacity works: one page each, the extensions numbered within their
    // kind; a row without data prints no number nor its texts but still uses one.
    void caratulasTecnicas()
    {
        std::unique_ptr<Formulario> d = CrearFormulario(u"CRCaratulasObrasTecnica"_s);
        d->ParametroPorPosicion(1).AgregarValorActual(Fixture::kFisica);
        const Documento& doc = d->Paginar();
        QCOMPARE(doc.CantidadPaginas(), 2);
        // ARQUITECTURA (the finished work, one extension of both) before INGENIERÍA SANITARIA.
        QCOMPARE(doc.paginas[0].TextosDe(u"CaratulaEspecialidad"_s), QStringList{u"ARQUITECTURA"_s});
        // The finished work has one extension with both a term and an amount, and it is numbered
        // once.
        QCOMPARE(doc.paginas[0].TextosDe(u"Numero"_s), QStringList{u"1"_s});
        const Pagina& tecnica = doc.paginas[1];
        QCOMPARE(tecnica.TextosDe(u"CaratulaDesignacion"_s),
                 QStringList{u"OBRA DE PRUEBA "_s + kObraTecnicaFisica});
        QCOMPARE(tecnica.TextosDe(u"TipoAmpliacion"_s),
                 (QStringList{u"Ampliaciones de monto"_s, u"Ampliaciones de plazo"_s}));
        // The first 1 belongs to the amounts; the terms follow with 1 and 3, the gap being the row
        // without data.
        QCOMPARE(tecnica.TextosDe(u"Numero"_s), (QStringList{u"1"_s, u"1"_s, u"3"_s}));
        QCOMPARE(tecnica.TextosDe(u"RotuloNumero"_s).size(), 3);
        QCOMPARE(tecnica.TextosDe(u"Separador"_s).size(), 3);
        // The unit agrees with the number: 2.0 prints as "2 meses" and 1.0 as "1 mes". Amounts
        // print with their currency sign and two decimals.
        QCOMPARE(tecnica.TextosDe(u"Ampliacion"_s),
                 (QStringList{u"01/09/2023 - $ 400.000,00"_s, u"01/05/2023 - 2 meses"_s,
                              u"01/08/2023 - 1 mes"_s}));
    }

    // A work without extensions says so and numbers nothing.
    void caratulaSinAmpliaciones()
    {
        std::unique_ptr<Formulario> d = CrearFormulario(u"CRCaratulasObrasTecnica"_s);
        d->ParametroPorPosicion(1).AgregarValorActual(Fixture::kJuridica);
        auto& b = *base_;
        // The work borrowed here has no extensions. The form was created before this insert and
        // still prints the work, since it reads its rows when it is paginated.
        b.Insertar(u"OBRATECNICA"_s, {{u"IDOBRA"_s, kObraSiete}, {u"CALCULO"_s, u"T"_s}});
        b.Confirmar();
        const Documento& doc = d->Paginar();
        // Removed before the checks, because a failing QCOMPARE returns from the test at once and
        // would leave the row behind for the tests that follow.
        b.conexion().Ejecutar(u"DELETE FROM OBRATECNICA WHERE IDOBRA = ?"_s, {kObraSiete});
        b.Confirmar();
        // The legal person already has one technical work, so the added one makes two; its cover
        // comes first.
        QCOMPARE(doc.CantidadPaginas(), 2);
        const Pagina& sinAmpliaciones = doc.paginas[0];
        QCOMPARE(sinAmpliaciones.TextosDe(u"TipoAmpliacion"_s),
                 QStringList{u"La obra no registra ampliaciones."_s});
        QVERIFY(!sinAmpliaciones.Muestra(u"Numero"_s));
        QVERIFY(!sinAmpliaciones.Muestra(u"RotuloNumero"_s));
    }

    void calificaciones_data()
    {
        QTest::addColumn<QString>("obra");
        QTest::addColumn<QStringList>("texto");
        // A whole rating prints without decimals, but 7.5 below prints as 7,50: once there is a
        // fraction, both decimals appear.
        QTest::newRow("entera") << kObraSiete << QStringList{u"7"_s};
        QTest::newRow("con fracción") << kObraSieteFraccion << QStringList{u"7,46"_s};
        QTest::newRow("media") << kObraSieteYMedio << QStringList{u"7,50"_s};
        QTest::newRow("sin calificar") << kObraSinCalificar << QStringList();
    }

    void calificaciones()
    {
        QFETCH(QString, obra);
        QFETCH(QStringList, texto);
        QCOMPARE(textos(calificacion(obra)->Paginar(), u"Calificacion"_s), texto);
    }

    // The preview shows the rating as it prints: the work's parameters set, no draft switch called.
    void calificacionEnVistaPrevia()
    {
        // Created before the window, so that it is already in place if loading the form raises a
        // dialog; the last check requires that none was shown.
        DialogosGuion guion;
        FRMViewForm ventana;
        ventana.CargarIdentificadorObra(kObraSieteFraccion);
        ventana.CargarDatos(QString::number(Fixture::kJuridica));
        ventana.EstablecerFormulario(u"Calificacion"_s);
        Formulario* d = ventana.diseno();
        // The next lines read through the pointer, so the test stops here if the window made no
        // form.
        QVERIFY(d);
        QCOMPARE(d->Nombre(), u"CRCalificacionObra"_s);
        QCOMPARE(ventana.windowTitle(), u"Calificación de la empresa..."_s);
        QCOMPARE(d->AbrirSubinforme(u"Obra"_s).ParametroPorPosicion(1).ValorActual(),
                 QVariant(kObraSieteFraccion));
        const Documento& doc = d->Paginar();
        QCOMPARE(textos(doc, u"Calificacion"_s), QStringList{u"7,46"_s});
        QCOMPARE(textos(doc, u"EncabezadoAutoridad"_s).size(), 1);
        QVERIFY(!muestra(doc, u"MarcaBorrador"_s));
        QVERIFY(guion.Mostrados().isEmpty());
    }

    void solicitudCorrecciones_data()
    {
        QTest::addColumn<QList<bool>>("partes");
        QTest::newRow("ninguna") << QList<bool>{false, false, false, false, false, false, false};
        QTest::newRow("solo resultados") << QList<bool>{false, true, false, false, false, false, false};
        QTest::newRow("equipos y obras en ejecución")
            << QList<bool>{false, false, true, false, false, false, true};
        QTest::newRow("todas") << QList<bool>{true, true, true, true, true, true, true};
        // An empty list calls no switch at all. The expected result is the same as with all seven
        // off, so the sections must start hidden.
        QTest::newRow("interruptores sin llamar") << QList<bool>();
    }

    // Only the sections whose switch is on print, in the layout's order; the request starts at page 1 by
    // itself and hands on the page after its last.
    void solicitudCorrecciones()
    {
        QFETCH(QList<bool>, partes);
        auto d = solicitud(partes);
        d->EstablecerCodigo(u"*30712345671030620241*"_s);
        const Documento& doc = d->Paginar();
        QStringList esperadas;
        QStringList impresas;
        // Both lists are filled in the order of kSecciones, so comparing them tells which sections
        // printed and which did not.
        for (int i = 0; i < kSecciones.size(); ++i) {
            // value(i) returns false beyond the end of the list, so a switch that was not called
            // counts as off.
            if (partes.value(i))
                esperadas << kSecciones[i];
            if (muestra(doc, kSecciones[i] + u"Parte"_s))
                impresas << kSecciones[i];
        }
        QCOMPARE(impresas, esperadas);
        QCOMPARE(textos(doc, u"NumeroPagina"_s).first(), u"1"_s);
        // The request starts at 1, so after one page numero is 2 and after two pages it is 3.
        QCOMPARE(d->numero, 1 + doc.CantidadPaginas());
        // The legal address prints once per request, however many pages it takes.
        QCOMPARE(textos(doc, u"DirLegalDireccion"_s).size(), 1);
        QCOMPARE(textos(doc, u"FechaPresentacion"_s), QStringList{u"Fecha de presentación: 03/06/2024"_s});
    }

    // Printed out, a one-page request hands back 2: the corrected forms begin there.
    void solicitudImpresa()
    {
        QTemporaryDir dir;
        // Only the results section is on, which keeps the request to one page; the other five
        // switches are not called.
        auto d = solicitud({false, true});
        d->EstablecerCodigo(u"*30712345671030620241*"_s);
        // The print function returns the next free page number, and the form holds the same value
        // in numero, so a caller can take it from either.
        QCOMPARE(ImprimirDisenoPdf(*d, dir.filePath(u"solicitud.pdf"_s)), 2);
        QCOMPARE(d->numero, 2);
    }

    // Its draft switch hides the folio; the request has no presentation-date switch.
    void solicitudBorrador()
    {
        auto d = solicitud({true});
        // Both calls must come before Paginar, which lays out the pages with the state the form
        // has by then.
        d->NoMostrarFolio();
        d->NoMostrarFechaPres();
        const Documento& doc = d->Paginar();
        QVERIFY(muestra(doc, u"MarcaBorrador"_s));
        QVERIFY(!muestra(doc, u"NumeroPagina"_s));
        // The date still prints although NoMostrarFechaPres was called above: on this design that
        // call has no effect.
        QVERIFY(muestra(doc, u"FechaPresentacion"_s));
    }

private:
    // Empty until initTestCase creates it and again after cleanupTestCase. The tests in between
    // use it without checking.
    std::unique_ptr<Fixture::BaseDePrueba> base_;
};

// The preview test opens a window, so the program needs the application object that this macro
// creates. The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstCaratulas)
#include "tst_caratulas.moc"
