// The frame every form shares: folios handed from form to form, the control code as a barcode, the
// version, the draft mark and the preview's switches, for each kind of frame.
#include "DisenosDePrueba.h"
#include "reports/engine/Salida.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

// The ObjetosMarco names are UTF-16 character constants, while the page look-ups here take a
// QString, so every frame object goes through this conversion first.
QString nombre(const char16_t* n)
{
    return QString::fromUtf16(n);
}

// Gives one entry per page in page order, so comparing the whole list checks the number of pages
// and their folios at once.
QStringList folios(const Documento& d)
{
    QStringList r;
    for (const Pagina& p : d.paginas)
        r.append(p.TextoDe(nombre(ObjetosMarco::kNumeroPagina)));
    return r;
}

} // namespace

// Qt Test runs each slot by itself and feeds it the rows of the slot with the same name plus
// _data. Each test builds its own form, so no folio or switch passes from one to another.
class TstMarco : public QObject
{
    Q_OBJECT

private slots:
    // The expected values follow from three rows to a page: 9 rows from folio 7 fill pages 7, 8
    // and 9 and leave 10 for the next form.
    void foliosImpresos_data()
    {
        QTest::addColumn<int>("filas");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<QStringList>("impresos");
        QTest::addColumn<int>("siguiente");
        QTest::newRow("una página desde 7") << 3 << 7 << QStringList{u"7"_s} << 8;
        QTest::newRow("tres páginas desde 7") << 9 << 7 << QStringList{u"7"_s, u"8"_s, u"9"_s} << 10;
        // -1 is no folio but a mark for the test body, which then leaves numero untouched; the
        // form starts at its own 0.
        QTest::newRow("sin numero: desde 0") << 1 << -1 << QStringList{u"0"_s} << 1;
        // A form without rows still prints one page, and that page uses up folio 4, so the next
        // form must begin at 5.
        QTest::newRow("sin filas: una página") << 0 << 4 << QStringList{u"4"_s} << 5;
    }

    void foliosImpresos()
    {
        QFETCH(int, filas);
        QFETCH(int, inicio);
        QFETCH(QStringList, impresos);
        QFETCH(int, siguiente);
        FormularioDePrueba d(filas);
        if (inicio >= 0)
            d.numero = inicio;
        // Making the pages is what advances numero, so this has to run before the counter is
        // compared below.
        QCOMPARE(folios(d.Paginar()), impresos);
        QCOMPARE(d.numero, siguiente);
    }

    void reimpresionDeUnRangoConservaLosFolios()
    {
        // Twelve rows make four pages, with folios 12 to 15. Pages 2 and 3 become indices 1 and 2,
        // so the folios picked out are 13 and 14, not numbers restarted for the range.
        FormularioDePrueba d(12);
        d.numero = 12;
        const Documento& doc = d.Paginar();
        QCOMPARE(doc.CantidadPaginas(), 4);
        QStringList impresos;
        for (int i : RangoPaginas{2, 3}.Indices(doc.CantidadPaginas()))
            impresos.append(doc.paginas[i].TextoDe(nombre(ObjetosMarco::kNumeroPagina)));
        QCOMPARE(impresos, (QStringList{u"13"_s, u"14"_s}));
        // The counter moves by the whole document, 12 + 4 = 16, even though only two of its pages
        // were picked.
        QCOMPARE(d.numero, 16);
    }

    void impresionConCodigoYVersion()
    {
        FormularioDePrueba d(6);
        d.numero = 3;
        // The code must be given before Paginar, which lays it out on every page; six rows make
        // two pages, so the loop below also covers a page after the first.
        d.EstablecerCodigo(u"*20260315QX7*"_s);
        const Documento& doc = d.Paginar();
        QCOMPARE(doc.CantidadPaginas(), 2);
        for (const Pagina& p : doc.paginas) {
            const CodigoPagina* codigo = p.CodigoDe(nombre(ObjetosMarco::kCodigoControl));
            QVERIFY(codigo);
            // The asterisks are Code 39's start and stop marks. They are taken off the value to
            // encode but stay in the text that goes with the bars.
            QCOMPARE(codigo->valor, u"20260315QX7"_s);
            QCOMPARE(codigo->simbologia, Simbologia::Code39);
            QCOMPARE(codigo->texto, u"*20260315QX7*"_s);
            QCOMPARE(p.TextoDe(nombre(ObjetosMarco::kVersion)), u"Versión 1.0.0.10"_s);
            QCOMPARE(p.TextoDe(nombre(ObjetosMarco::kEtiquetaFolio)), u"Folio"_s);
            QVERIFY(p.Muestra(nombre(ObjetosMarco::kGraficoFolio)));
            QCOMPARE(p.TextoDe(nombre(ObjetosMarco::kFechaPresentacion)), u"15/03/2026"_s);
            QVERIFY(!p.Muestra(nombre(ObjetosMarco::kMarcaBorrador)));
        }
    }

    void codigoFueraDeCode39UsaAsciiCompleto()
    {
        FormularioDePrueba d(1);
        // Plain Code 39 has no lower-case letters, so "qx-7" needs the full ASCII variant, which
        // writes such a character as a pair of symbols.
        d.EstablecerCodigo(u"*qx-7*"_s);
        const CodigoPagina* codigo = d.Paginar().paginas[0].CodigoDe(nombre(ObjetosMarco::kCodigoControl));
        QVERIFY(codigo);
        QCOMPARE(codigo->valor, u"qx-7"_s);
        QCOMPARE(codigo->simbologia, Simbologia::Code39Completo);
    }

    void vistaPreviaComoBorrador()
    {
        // Four rows run onto a second page, so the switches are checked beyond the first page too.
        FormularioDePrueba d(4);
        d.NoMostrarFolio();
        d.NoMostrarFechaPres();
        for (const Pagina& p : d.Paginar().paginas) {
            QCOMPARE(p.TextoDe(nombre(ObjetosMarco::kMarcaBorrador)), u"BORRADOR"_s);
            QVERIFY(!p.Muestra(nombre(ObjetosMarco::kNumeroPagina)));
            QVERIFY(!p.Muestra(nombre(ObjetosMarco::kEtiquetaFolio)));
            QVERIFY(!p.Muestra(nombre(ObjetosMarco::kGraficoFolio)));
            QVERIFY(!p.Muestra(nombre(ObjetosMarco::kFechaPresentacion)));
            QVERIFY(!p.Muestra(nombre(ObjetosMarco::kCodigoControl))); // no code given: empty
            QVERIFY(p.Muestra(u"Titulo"_s));
        }
    }

    // Each kind of frame comes twice, printed and as a draft. The columns after borrador say which
    // objects must show, in the order in which the test body compares them.
    void tiposDeMarco_data()
    {
        QTest::addColumn<TipoMarco>("marco");
        QTest::addColumn<bool>("borrador"); // preview (NoMostrarFolio, NoMostrarFechaPres) or print-out
        QTest::addColumn<bool>("folio");
        QTest::addColumn<bool>("marca");
        QTest::addColumn<bool>("codigo");
        QTest::addColumn<bool>("version");
        QTest::addColumn<bool>("fecha");
        QTest::newRow("completo impreso")
            << TipoMarco::Completo << false << true << false << true << true << true;
        QTest::newRow("completo borrador")
            << TipoMarco::Completo << true << false << true << false << true << false;
        QTest::newRow("form 10 impreso")
            << TipoMarco::Form10 << false << true << false << true << true << true;
        // The only draft row that expects a code, because the test body gives Form10 its code even
        // for a preview.
        QTest::newRow("form 10 borrador")
            << TipoMarco::Form10 << true << false << true << true << true << false;
        QTest::newRow("declaración impresa")
            << TipoMarco::Declaracion << false << true << false << false << false << true;
        QTest::newRow("declaración borrador")
            << TipoMarco::Declaracion << true << false << true << false << false << false;
        // This kind hides the folio in a draft as Declaracion does, but puts no mark in its place.
        QTest::newRow("declaración sin marca impresa")
            << TipoMarco::DeclaracionSinMarca << false << true << false << false << false << true;
        QTest::newRow("declaración sin marca borrador")
            << TipoMarco::DeclaracionSinMarca << true << false << false << false << false << false;
        QTest::newRow("solo borrador impreso")
            << TipoMarco::SoloBorrador << false << false << false << false << false << true;
        QTest::newRow("solo borrador borrador")
            << TipoMarco::SoloBorrador << true << false << true << false << false << false;
        QTest::newRow("ninguno impreso")
            << TipoMarco::Ninguno << false << false << false << false << false << true;
        // The date is expected here although the body calls NoMostrarFechaPres: with Ninguno that
        // switch has no effect on it.
        QTest::newRow("ninguno borrador")
            << TipoMarco::Ninguno << true << false << false << false << false << true;
    }

    void tiposDeMarco()
    {
        QFETCH(TipoMarco, marco);
        QFETCH(bool, borrador);
        QFETCH(bool, folio);
        QFETCH(bool, marca);
        QFETCH(bool, codigo);
        QFETCH(bool, version);
        QFETCH(bool, fecha);
        // One row makes one page, so the counter below can only stay at 21 or go to 22.
        FormularioDePrueba d(1, marco);
        d.numero = 21;
        // A print-out gives the code; Form 10 writes it at once, so its preview shows it too.
        if (!borrador || marco == TipoMarco::Form10)
            d.EstablecerCodigo(u"*AB12*"_s);
        // The switches come before Paginar because the pages are made once; set later, they would
        // not reach the page examined here.
        if (borrador) {
            d.NoMostrarFolio();
            d.NoMostrarFechaPres();
        }
        const Pagina& p = d.Paginar().paginas[0];
        QCOMPARE(p.Muestra(nombre(ObjetosMarco::kNumeroPagina)), folio);
        QCOMPARE(p.Muestra(nombre(ObjetosMarco::kMarcaBorrador)), marca);
        QCOMPARE(p.Muestra(nombre(ObjetosMarco::kCodigoControl)), codigo);
        QCOMPARE(p.Muestra(nombre(ObjetosMarco::kVersion)), version);
        QCOMPARE(p.Muestra(nombre(ObjetosMarco::kFechaPresentacion)), fecha);
        if (folio)
            QCOMPARE(p.TextoDe(nombre(ObjetosMarco::kNumeroPagina)), u"21"_s);
        // Frames without a folio do not count pages.
        const bool cuenta = marco != TipoMarco::SoloBorrador && marco != TipoMarco::Ninguno;
        // Hiding the folio does not stop the count: a Completo draft prints no number yet still
        // moves from 21 to 22. Only the kind of frame decides.
        QCOMPARE(d.numero, cuenta ? 22 : 21);
    }

    void form10OcultaElCodigo()
    {
        FormularioDePrueba d(1, TipoMarco::Form10);
        d.EstablecerCodigo(u"*AB12*"_s);
        // Read before any page is made: with Form10 the text object already holds the code,
        // asterisks included, as soon as it is set.
        QCOMPARE(d.Texto(nombre(ObjetosMarco::kCodigoControl)).Texto(), u"*AB12*"_s);
        // Hiding the code also brings out the draft mark, though NoMostrarFolio is never called
        // here.
        d.NoMostrarCodigo();
        const Pagina& p = d.Paginar().paginas[0];
        QVERIFY(!p.Muestra(nombre(ObjetosMarco::kCodigoControl)));
        QVERIFY(p.Muestra(nombre(ObjetosMarco::kMarcaBorrador)));
    }

    void borradorYFolioOcultos()
    {
        FormularioDePrueba d(1, TipoMarco::Declaracion);
        // On its own this call would put the draft mark in place of the folio, as the Declaracion
        // draft row above expects. The next call must then take away both, so the mark has to be
        // due first for the test to mean anything.
        d.NoMostrarFolio();
        d.NoMostrarBorradorYFolio();
        const Pagina& p = d.Paginar().paginas[0];
        QVERIFY(!p.Muestra(nombre(ObjetosMarco::kNumeroPagina)));
        QVERIFY(!p.Muestra(nombre(ObjetosMarco::kMarcaBorrador)));
    }
};

QTEST_MAIN(TstMarco)
#include "tst_marco.moc"
