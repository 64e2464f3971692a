/*
 * Checks the note a company presents, from its text pieces up to the finished Word document. The
 * address and file name are tested as plain functions, CLSGenNota is run directly with given data,
 * and the remaining tests drive the window with scripted dialogs and child windows. Documents go
 * under a temporary home set once in initTestCase(), where the opener is also replaced by one that
 * records paths in abiertos_. That list is cleared before each test and the documents folder is
 * removed after it, so counts and empty-folder checks concern one test only.
 */
#include "common/base/Conexion.h"
#include "common/base/Rutas.h"
#include "common/documentos/Escritorio.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/ModeloConsulta.h"
#include "presentation/FRMPersonasTramitan.h"
#include "requests/CLSGenNota.h"
#include "requests/FRMPresentaNota.h"
#include "requests/TextoNota.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/LecturaDocx.h"
#include "support/Referencias.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion()};
}

// Reads the main part of the .docx and joins its paragraphs with line breaks, so a phrase searched
// for with contains() must lie within a single paragraph.
QString textoDe(const QString& ruta)
{
    return LecturaDocx::Parrafos(LecturaDocx::Partes(ruta).value(u"word/document.xml"_s)).join(u'\n');
}

} // namespace

class TstNota : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void domicilio_data();
    void domicilio();
    void rutaNota_data();
    void rutaNota();
    void notaCompleta();
    void personaQueNoPresentaIgualGeneraLaNota();
    void personaElegida();
    void fechaRechazadaNoAbreLasPersonas_data();
    void fechaRechazadaNoAbreLasPersonas();
    void visualizarNotas();
    void notaDetenidaNoEscribe();

private:
    // Lasts for the whole run and is deleted with the test object.
    QTemporaryDir home_;
    // Paths handed to the replaced opener, in order; an empty list means no document was opened.
    QStringList abiertos_;
};

void TstNota::initTestCase()
{
    QVERIFY(home_.isValid());
    // Has to be set before a test asks Rutas for a folder, or the notes would be written outside
    // the temporary home.
    qputenv("VORANE_HOME", home_.path().toUtf8());
    // Captures this, which is sound because the test object lives as long as the tests that use
    // the opener. Returning true reports the document as opened without starting a viewer.
    Escritorio::EstablecerAbridor([this](const QUrl& documento) {
        abiertos_ << documento.toLocalFile();
        return true;
    });
}

void TstNota::init()
{
    abiertos_.clear();
}

// Runs after a failed test too, so a leftover note cannot reach the next one.
void TstNota::cleanup()
{
    QDir(Rutas::RaizDocumentos()).removeRecursively();
}

void TstNota::domicilio_data()
{
    QTest::addColumn<QVariant>("localidad");
    QTest::addColumn<QVariant>("provincia");
    QTest::addColumn<QVariant>("cp");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("provincia distinta") << QVariant(u"CHILECITO"_s) << QVariant(u"LA RIOJA"_s)
                                        << QVariant(u"5360"_s) << u"STREET-CHILECITO-LA RIOJA (CP 5360)"_s;
    // A locality with the same name as its province is written once: "STREET-LOCALITY", not
    // "STREET-LOCALITY-LOCALITY".
    QTest::newRow("localidad como la provincia") << QVariant(u"LOCALITY"_s) << QVariant(u"LOCALITY"_s)
                                                 << QVariant(u"1234"_s) << u"STREET-LOCALITY (CP 1234)"_s;
    // A null postal code drops the whole "(CP ...)" part, not just the number.
    QTest::newRow("sin código postal") << QVariant(u"CHILECITO"_s) << QVariant(u"LA RIOJA"_s) << QVariant()
                                       << u"STREET-CHILECITO-LA RIOJA"_s;
}

void TstNota::domicilio()
{
    QFETCH(QVariant, localidad);
    QFETCH(QVariant, provincia);
    QFETCH(QVariant, cp);
    QFETCH(QString, esperado);
    QCOMPARE(TextoNota::Domicilio(u"STREET"_s, localidad, provincia, cp), esperado);
}

// The name is the CUIT, the date as ddMMyyyy and the reference, joined by underscores. An empty
// reference still keeps its separator, and a space is left as it is.
void TstNota::rutaNota_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("simple") << u"Expte 12"_s << u"30-71234567-1_05032009_Expte 12.docx"_s;
    QTest::newRow("vacía") << QString() << u"30-71234567-1_05032009_.docx"_s;
    // The two dots and the slash become one underscore each; with the separator that makes four
    // before the x.
    QTest::newRow("sube de carpeta") << u"../x"_s << u"30-71234567-1_05032009____x.docx"_s;
    QTest::newRow("ruta absoluta") << u"/etc/passwd"_s << u"30-71234567-1_05032009__etc_passwd.docx"_s;
}

void TstNota::rutaNota()
{
    QFETCH(QString, referencia);
    QFETCH(QString, nombre);
    const QString carpeta = home_.filePath(u"Notas A QERN"_s);
    const QString ruta = TextoNota::RutaNota(carpeta, u"30-71234567-1"_s, QDate(2009, 3, 5), referencia);
    QCOMPARE(ruta, carpeta + u'/' + nombre);
    // Whatever the reference contains, the file must sit directly in the given folder.
    QCOMPARE(QFileInfo(ruta).absolutePath(), carpeta);
}

void TstNota::notaCompleta()
{
    // Nothing is scripted, as a complete note should raise no dialog.
    DialogosGuion guion;
    // A 600-character request that itself holds a placeholder: it comes out whole, and as typed.
    QString solicitud;
    // The phrase is 24 characters long, so the loop ends at 600; cutting to 590 and adding ten
    // digits gives exactly 600, with a tail that would be missing if the text were shortened.
    while (solicitud.size() < 590)
        solicitud += u"solicitar %CUIT la baja "_s;
    solicitud = solicitud.left(590) + u"0123456789"_s;
    QCOMPARE(solicitud.size(), 600);
    CLSGenNota nota;
    nota.CargarDatos(u"05/03/2009"_s, u"PÉREZ JUAN"_s, u"DNI"_s, u"20111222"_s, u"PRESIDENTE"_s,
                     u"CONSTRUCTORA DEL VALLE S.A."_s, u"AV. BELGRANO 845-LA RIOJA (CP 5300)"_s, u"../x"_s,
                     solicitud, u"1520"_s, u"30-71234567-1"_s);
    const QString ruta = nota.GenerarNota();
    QCOMPARE(ruta, Rutas::CarpetaNotas() + u"/30-71234567-1_05032009____x.docx"_s);
    QCOMPARE(abiertos_, QStringList{ruta});
    const QString texto = textoDe(ruta);
    QVERIFY(texto.contains(u"05 de marzo de 2009"_s));
    // The %CUIT inside the request must stay as typed, although the same mark is filled in
    // elsewhere in the note.
    QVERIFY(texto.contains(u"a fin de "_s + solicitud));
    QVERIFY(
        texto.contains(u"PÉREZ JUAN, DNI 20111222, en su carácter de PRESIDENTE de la empresa CONSTRUCTORA "
                       "DEL VALLE S.A., con domicilio legal en AV. BELGRANO 845-LA RIOJA (CP 5300)"_s));
    QVERIFY(texto.contains(u"Código QERN: 1520 - CUIT: 30-71234567-1"_s));
    // The reference is printed as typed; only the file name has its characters replaced.
    QVERIFY(texto.contains(u"Ref.: ../x"_s));
    // Particular marks are looked for, not any percent sign, because the request itself
    // legitimately keeps its %CUIT.
    QVERIFY(!texto.contains(u"%SOLICITUD"_s));
    QVERIFY(!texto.contains(u"%PRESENTA"_s));
}

void TstNota::personaQueNoPresentaIgualGeneraLaNota()
{
    BaseDePrueba base;
    DialogosGuion guion;
    // The first click on "Generar" gives the first two notices and the second click gives the
    // last. The one on representation only warns, while the missing date stops the note.
    guion
        .Mensaje(
            aviso(u"Debe presentar ante el QERN la documentación que avale la representación aludida."_s))
        .Mensaje(aviso(u"Debe ingresar la fecha en la que va a realizar la presentación."_s))
        .Mensaje(
            aviso(u"Debe presentar ante el QERN la documentación que avale la representación aludida."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentaNota>([](FRMPresentaNota& v) {
        // A person entitled to act for the company fills the names; another empties them.
        v.TXTTipoDoc->setText(Fixture::kPresidente.tipo);
        v.TXTDNIInsc->setText(Fixture::kPresidente.numero);
        v.BuscarPersona();
        QVERIFY(v.Habilitado());
        QVERIFY(!v.TXTApellidoInsc->text().isEmpty());
        // A number that is not among the company's presenters, so the lookup has to clear the
        // names left by the president.
        v.TXTDNIInsc->setText(u"99999999"_s);
        v.BuscarPersona();
        QVERIFY(!v.Habilitado());
        QCOMPARE(v.TXTApellidoInsc->text(), QString());
        QCOMPARE(v.TXTCaracterInsc->text(), QString());
        QTest::mouseClick(v.ABTNGenerar, Qt::LeftButton); // no date: nothing made
        // Typed by hand into the emptied box, which turns it into capitals. With no first name,
        // the note reads "OTRO , DNI 99999999".
        Teclear(v.TXTApellidoInsc, u"otro"_s);
        v.TXTFechaPres->setText(u"01/02/2020"_s);
        v.TXTSolicitud->setPlainText(u"informar"_s);
        QTest::mouseClick(v.ABTNGenerar, Qt::LeftButton);
        v.BTNSalir->click();
    });
    VentanasDelPrograma().PresentaNota(QString::number(Fixture::kJuridica), u"CONSTRUCTORA"_s, u"1520"_s,
                                       u"30-71234567-1"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Only the second click made a document; the first had no date.
    QCOMPARE(abiertos_.size(), 1);
    QCOMPARE(QFileInfo(abiertos_.first()).fileName(), u"30-71234567-1_01022020_.docx"_s);
    const QString texto = textoDe(abiertos_.first());
    QVERIFY(texto.contains(u"OTRO , DNI 99999999"_s));
    // The address was not passed to the window, so it has to come from the company's stored data.
    QVERIFY(texto.contains(u"con domicilio legal en AV. BELGRANO 845-"_s));
}

void TstNota::personaElegida()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    // Two windows are scripted: this one, and the picker that its first click opens while this
    // action is still running. Both steps are therefore registered before PresentaNota is called.
    ventanas.Esperar<FRMPresentaNota>([&](FRMPresentaNota& v) {
        Pulsar(v.CMDSeleccionar);
        // A picture is saved only when an artefacts folder is configured; the checks do not depend
        // on it.
        if (const QString artefactos = Referencias::CarpetaArtefactos(); !artefactos.isEmpty())
            v.grab().save(QDir(artefactos).filePath(u"FRMPresentaNota.png"_s));
        QVERIFY(v.Habilitado());
        QCOMPARE(v.TXTTipoDoc->text(), Fixture::kPresidente.tipo);
        QCOMPARE(v.TXTDNIInsc->text(), Fixture::kPresidente.numero);
        // Compared with the PRESENTADORES row of this same company, so the expected surname is not
        // repeated here.
        QCOMPARE(v.TXTApellidoInsc->text(),
                 base.Valor(u"SELECT APELLIDO FROM PRESENTADORES WHERE EMPRESA = ? AND NUMERODOC = ?"_s,
                            {Fixture::kJuridica, Fixture::kPresidente.numero})
                     .toString());
        QVERIFY(!v.TXTCaracterInsc->text().isEmpty());
        // The document stays open to typing: another number looks another person up.
        QVERIFY(!v.TXTTipoDoc->isReadOnly());
        QVERIFY(!v.TXTDNIInsc->isReadOnly());
        QVERIFY(!v.TXTApellidoInsc->isReadOnly());
        v.BTNSalir->click();
    });
    ventanas.Esperar<FRMPersonasTramitan>([](FRMPersonasTramitan& d) {
        const int fila = d.DGRDPersonas->Modelo()->BuscarFila(u"NUMERODOC"_s, Fixture::kPresidente.numero);
        // A failed search gives a negative row, which must not be made current.
        QVERIFY(fila >= 0);
        d.DGRDPersonas->EstablecerFilaActual(fila);
        Pulsar(d.ABTNGuardar);
    });
    VentanasDelPrograma().PresentaNota(QString::number(Fixture::kJuridica), u"CONSTRUCTORA"_s, u"1520"_s,
                                       u"30-71234567-1"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// The rejected date and the click compete for the same event loop, so the outcome is checked with
// the press handled before the release and with both handled together.
void TstNota::fechaRechazadaNoAbreLasPersonas_data()
{
    QTest::addColumn<bool>("presionAtendida");
    QTest::addRow("presión y suelta juntas") << false;
    QTest::addRow("presión atendida antes de la suelta") << true;
}

void TstNota::fechaRechazadaNoAbreLasPersonas()
{
    QFETCH(bool, presionAtendida);
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(aviso(u"La fecha de presentación ingresada no es válida."_s));
    VentanasGuion ventanas; // no step for the persons' picker: it must not open
    ventanas.Esperar<FRMPresentaNota>([&](FRMPresentaNota& v) {
        // February 31 does not exist, so the box is left holding a date that must be refused.
        Escribir(v.TXTFechaPres, u"31/02/2026"_s);
        // Press and release are sent apart, unlike a plain click, so that pending events can run
        // in between when the row asks for it.
        QTest::mousePress(v.CMDSeleccionar, Qt::LeftButton);
        if (presionAtendida)
            QCoreApplication::processEvents();
        QTest::mouseRelease(v.CMDSeleccionar, Qt::LeftButton);
        // Lets queued work finish, so a picker opening late would still be caught.
        QCoreApplication::processEvents();
        QCOMPARE(guion.Pendientes(), 0);
        // The focus must be back on the date for correction. The cast gives both sides the same
        // pointer type, which QCOMPARE needs.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v.TXTFechaPres));
        QVERIFY(!v.Habilitado());
        v.BTNSalir->click();
    });
    VentanasDelPrograma().PresentaNota(QString::number(Fixture::kJuridica), u"CONSTRUCTORA"_s, u"1520"_s,
                                       u"30-71234567-1"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Only the note window was shown, so the picker never opened.
    QCOMPARE(ventanas.Mostradas().size(), 1);
}

// A note stopped for want of its date writes nothing, neither a document nor a cell of the database, and
// keeps what was typed.
void TstNota::notaDetenidaNoEscribe()
{
    BaseDePrueba base;
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    guion
        .Mensaje(
            aviso(u"Debe presentar ante el QERN la documentación que avale la representación aludida."_s))
        .Mensaje(aviso(u"Debe ingresar la fecha en la que va a realizar la presentación."_s));
    // Copied out while the window is open, because it is checked after the window has been left.
    QString referencia;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentaNota>([&](FRMPresentaNota& v) {
        Escribir(v.TXTReferencia, u"EXPEDIENTE 1234"_s);
        Pulsar(v.ABTNGenerar);
        referencia = v.TXTReferencia->text();
        v.BTNSalir->click();
    });
    VentanasDelPrograma().PresentaNota(QString::number(Fixture::kJuridica), u"CONSTRUCTORA"_s, u"1520"_s,
                                       u"30-71234567-1"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(referencia, u"EXPEDIENTE 1234"_s);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
    // Meaningful because cleanup() removes the notes of earlier tests; a folder that was never
    // created also lists as empty.
    QVERIFY(QDir(Rutas::CarpetaNotas()).entryList(QDir::Files).isEmpty());
}

void TstNota::visualizarNotas()
{
    BaseDePrueba base;
    const QString cuit = u"30-71234567-1"_s;
    DialogosGuion guion;
    // Answers for two clicks: a file that does not exist, which brings the notice, and then a
    // cancelled dialog, which brings none.
    guion.Abrir(Rutas::CarpetaNotas() + u"/no-esta.docx"_s)
        .Mensaje(aviso(u"El archivo indicado no existe."_s))
        .Abrir(std::nullopt);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentaNota>([](FRMPresentaNota& v) {
        QTest::mouseClick(v.ABTNVisualizar, Qt::LeftButton);
        QTest::mouseClick(v.ABTNVisualizar, Qt::LeftButton);
        v.BTNSalir->click();
    });
    VentanasDelPrograma().PresentaNota(QString::number(Fixture::kJuridica), u"CONSTRUCTORA"_s, u"1520"_s,
                                       cuit);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(guion.Archivos().size(), 2);
    // The filter begins with the company's CUIT, matching how RutaNota starts a file name, so the
    // dialog offers that company's notes.
    QCOMPARE(guion.Archivos().first().filtro, u"Documentos de Word (30-71234567-1*.docx)"_s);
    // Neither the missing file nor the cancelled choice may reach the opener.
    QVERIFY(abiertos_.isEmpty());
}

QTEST_MAIN(TstNota)
#include "tst_nota.moc"
