// The preview window with the real company forms: the keys "1", "2", "2B", "3", "Holdings" and "11" give
// their designs filled with what the caller stored, as drafts (draft mark, no folio, no presentation date),
// and closing Form 2A shows the matching Form 2B.
#include "printing/FRMViewForm.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

// The names of the frame's objects are char16_t constants, while the page functions take a
// QString.
QString marco(const char16_t* objeto)
{
    return QString::fromUtf16(objeto);
}

// Every page is a draft: the mark shown, no folio, no presentation date.
void comprobarBorrador(const Documento& d)
{
    // Without this check a document with no pages would skip the loop and pass as a draft. A
    // failed check here marks the test as failed but returns only from this function, so the
    // caller goes on to its next line.
    QVERIFY(d.CantidadPaginas() > 0);
    for (const Pagina& p : d.paginas) {
        QCOMPARE(p.TextoDe(marco(ObjetosMarco::kMarcaBorrador)), u"BORRADOR"_s);
        QVERIFY(!p.Muestra(marco(ObjetosMarco::kNumeroPagina)));
        QVERIFY(!p.Muestra(marco(ObjetosMarco::kEtiquetaFolio)));
        QVERIFY(!p.Muestra(marco(ObjetosMarco::kFechaPresentacion)));
    }
}

// Gathers the texts of one object from all pages, in page order, because the line a test looks for
// may fall on any page. An object that is printed nowhere gives an empty list.
QStringList textos(const Documento& d, const QString& objeto)
{
    QStringList r;
    for (const Pagina& p : d.paginas)
        r += p.TextosDe(objeto);
    return r;
}

} // namespace

// Each test opens a window on a company from the full test database and follows it from key to
// printed text. The database is built once and shared by the tests, while windows and dialog
// scripts belong to each test.
class TstVistaPreviaEmpresa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { base_ = std::make_unique<Fixture::BaseDePrueba>(); }
    void cleanupTestCase() { base_.reset(); }

    // Each row names one object of the form and a text it must print, so a form that opens with
    // the right title but without its data still fails. The type is left empty for the keys whose
    // rows do not depend on it here.
    void claves_data()
    {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("objeto"); // a text the form prints from the company's data
        QTest::addColumn<QString>("texto");
        QTest::newRow("1") << u"1"_s << Fixture::kJuridica << QString() << u"CRForm1"_s << u"Solicitud..."_s
                           << u"RazonSocial"_s << Fixture::kRazonSocialJuridica;
        QTest::newRow("2 sociedad") << u"2"_s << Fixture::kJuridica << u"S"_s << u"CRForm2ASoc"_s
                                    << u"Datos Sociales y Fiscales de la Empresa..."_s
                                    << u"EmpresaProvincia"_s << u"EMPRESA VALDORINA"_s;
        QTest::newRow("2 física") << u"2"_s << Fixture::kFisica << u"U"_s << u"CRForm2AUnip"_s
                                  << u"Datos Sociales y Fiscales de la Empresa..."_s << u"DuenoNroDoc"_s
                                  << Fixture::kDueno.numero;
        QTest::newRow("2B sociedad") << u"2B"_s << Fixture::kJuridica << u"S"_s << u"CRForm2BSoc"_s
                                     << u"Datos Sociales y Fiscales de la Empresa..."_s
                                     << u"IntegranteNroDoc"_s << Fixture::kPresidente.numero;
        // Both initials of the technical representative are expected in one text, joined by a
        // comma.
        QTest::newRow("2B física") << u"2B"_s << Fixture::kFisica << u"U"_s << u"CRForm2BUnip"_s
                                   << u"Datos Sociales y Fiscales de la Empresa..."_s << u"RepTecnicoSiglas"_s
                                   << u"ARQ, SAN"_s;
        QTest::newRow("3") << u"3"_s << Fixture::kFisica << QString() << u"CRForm3"_s
                           << u"Referencias de la Empresa..."_s << u"ReferenciaNombre"_s
                           << u"BANCO RIOJA S.A.U."_s;
        QTest::newRow("Holdings") << u"Holdings"_s << Fixture::kFisica << QString() << u"CRFormHoldings"_s
                                  << u"Participación en Grupos de Empresas..."_s << u"OtroGrupo"_s
                                  << u"GRUPO PEREYRA"_s;
        QTest::newRow("11") << u"11"_s << Fixture::kJuridica << QString() << u"CRForm11"_s
                            << u"Comunicación de Cuenta Bancaria..."_s << u"Presentante"_s
                            << u"MARTÍNEZ, JORGE ALBERTO"_s;
    }

    // Every form gets company, type, date and person, whether it uses them or not; the person is
    // what Form 11 needs to name who presents it. All of it must be set before
    // EstablecerFormulario, which loads the form with what it finds stored.
    void claves()
    {
        QFETCH(QString, clave);
        QFETCH(int, empresa);
        QFETCH(QString, tipo);
        QFETCH(QString, diseno);
        QFETCH(QString, titulo);
        QFETCH(QString, objeto);
        QFETCH(QString, texto);
        DialogosGuion guion; // no message may come
        FRMViewForm ventana;
        ventana.CargarDatos(QString::number(empresa));
        ventana.EstablecerTipoEmpresa(tipo);
        // A date is given on purpose of the draft check: it must stay off the page even though the
        // window has one.
        ventana.CargarFecha(u"20/04/2023"_s);
        ventana.cargarDatosPersona(Fixture::kPresidente.tipo, Fixture::kPresidente.numero);
        ventana.EstablecerFormulario(clave);
        QVERIFY(ventana.diseno());
        QCOMPARE(ventana.diseno()->Nombre(), diseno);
        QCOMPARE(ventana.windowTitle(), titulo);
        const Documento& doc = ventana.diseno()->Paginar();
        comprobarBorrador(doc);
        // Looks for the text among all those found, since objects such as the members' documents
        // print once for each record. On failure the message shows what was printed instead.
        QVERIFY2(textos(doc, objeto).contains(texto), qPrintable(textos(doc, objeto).join(u" | "_s)));
    }

    void alCerrarElForm2aSigueElForm2b_data()
    {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("form2b");
        QTest::newRow("sociedad") << Fixture::kJuridica << u"S"_s << u"CRForm2BSoc"_s;
        QTest::newRow("física") << Fixture::kFisica << u"U"_s << u"CRForm2BUnip"_s;
    }

    // The type chosen for Form 2A has to carry over to Form 2B, because nothing is set again
    // between the two.
    void alCerrarElForm2aSigueElForm2b()
    {
        QFETCH(int, empresa);
        QFETCH(QString, tipo);
        QFETCH(QString, form2b);
        DialogosGuion guion;
        FRMViewForm ventana;
        ventana.CargarDatos(QString::number(empresa));
        ventana.EstablecerTipoEmpresa(tipo);
        ventana.EstablecerFormulario(u"2"_s);
        // Closes through done without ever showing the window, so the step to the next form must
        // not depend on its being visible.
        ventana.done(QDialog::Rejected);
        QCOMPARE(ventana.diseno()->Nombre(), form2b);
        const Documento& doc = ventana.diseno()->Paginar();
        // Form 2B is expected in landscape, so the page setup must come from the new design.
        QCOMPARE(doc.orientacion, QPageLayout::Landscape);
        comprobarBorrador(doc);
    }

private:
    std::unique_ptr<Fixture::BaseDePrueba> base_;
};

QTEST_MAIN(TstVistaPreviaEmpresa)
#include "tst_vistaprevia_empresa.moc"
