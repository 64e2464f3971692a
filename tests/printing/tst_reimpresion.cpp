// The reprints of a presentation on stand-in designs of known length: which form and which folios each
// typed list or chosen form puts out, the messages of missing records and pages, the reprint window
// with its printer choice, and the list of forms to preview.
#include "common/base/Conexion.h"
#include "common/base/Modal.h"
#include "common/base/Rutas.h"
#include "printing/DestinoImpresion.h"
#include "printing/FRMReimpPresentacion.h"
#include "printing/FRMVisualizaPres.h"
#include "printing/PaginasRepo.h"
#include "printing/Reimpresion.h"
#include "reports/designs/Catalogo.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/LecturaPdf.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

// A design of two pages for Forms 2A and 2B, one page for the others; each page has the folio frame.
class Sustituto : public Formulario
{
public:
    // The name passed to the base class also decides the length below, so the length follows from
    // the design under test.
    explicit Sustituto(const QString& nombre) : Formulario(nombre, TipoMarco::Completo)
    {
        for (int p = 1; p <= 5; ++p)
            Parametro(u"P%1"_s.arg(p));
        Filas filas({u"N"_s});
        // CRForm2ASoc and CRForm2BSoc match the prefix and get two rows; any other name gets one.
        // The folio ranges in the tests depend on this: a record 2-3 needs a design of two pages.
        const int paginas = nombre.startsWith(u"CRForm2"_s) ? 2 : 1;
        for (int i = 1; i <= paginas; ++i)
            filas.Agregar({i});
        EstablecerOrigenDatos(filas);
        auto& d = Detalle(100);
        d.Campo(u"N"_s, {0, 0, 50, 12}, u"N"_s);
        // The page break after each detail row turns rows into pages, so two rows give two pages.
        // Without it both rows would share a page and the second folio would be lost.
        d.nuevaPaginaDespues = true;
    }
};

const QStringList kDisenos{u"CRForm1"_s,
                           u"CRForm2ASoc"_s,
                           u"CRForm2BSoc"_s,
                           u"CRFormHoldings"_s,
                           u"CRForm3"_s,
                           u"CRForm4A"_s,
                           u"CRForm4B"_s,
                           u"CRForm5"_s,
                           u"EquipoNoBalance"_s,
                           u"CRForm6"_s,
                           u"CRForm7"_s,
                           u"CRForm8A"_s,
                           u"CRForm8B"_s,
                           u"CRForm9"_s,
                           u"CRDecJuradaInteg"_s,
                           u"CRDecJuradaConyuge"_s,
                           u"CRDecJuradaContador"_s,
                           u"CRDecJuradaRepTecTodas"_s,
                           u"CRDecJurada"_s};

// Each print as "design:folio,folio".
class DestinoAnotado : public DestinoImpresion
{
public:
    // Nothing reaches a printer. The range is resolved against the document's page count, and the
    // folio is read from the text laid out on each page, so the tests compare what the page shows
    // and not a number worked out from its position.
    int Imprimir(const Documento& documento, const RangoPaginas& rango) override
    {
        QStringList folios;
        const QList<int> indices = rango.Indices(documento.CantidadPaginas());
        for (int i : indices)
            folios << documento.paginas[i].TextoDe(QString::fromUtf16(ObjetosMarco::kNumeroPagina));
        // Folios 4 and 5 of Form 2B become "CRForm2BSoc:4,5". A call whose range holds no page
        // would still add an entry, "CRForm1:" for instance, so an empty print shows up in the
        // comparison.
        impresos << documento.nombre + u':' + folios.join(u',');
        return int(indices.size());
    }
    // One entry for each call to Imprimir, in call order. The tests compare whole lists, so the
    // order in which forms are printed counts too.
    QStringList impresos;
};

// The same company appears as the text "9" in kDatos and in the CargarDatos calls of the windows;
// the values must change together.
constexpr int kEmpresa = 9;
// The order is code, company, date, whereas CargarDatos of the reprint window takes company, date,
// code.
const DatosReimpresion kDatos{u"*AB12-CD34*"_s, u"9"_s, u"31/05/2006"_s};

using Registros = QList<std::array<int, 3>>;

// Forms 1 (1-1), 2A (2-3), 2B (4-5), 3 (6-6), then one folio for each other form.
const Registros kPresentacion{{1, 1, 1},    {2, 2, 3},    {3, 4, 5},    {4, 6, 6},    {5, 7, 7},
                              {6, 8, 8},    {7, 9, 9},    {8, 10, 10},  {9, 11, 11},  {10, 12, 12},
                              {11, 13, 13}, {12, 14, 14}, {13, 15, 15}, {14, 16, 16}, {15, 17, 17},
                              {16, 18, 18}, {18, 19, 19}, {19, 20, 20}};

// Builds the expected message with the application title and no icon, so a test states all three
// parts and not just the text.
Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

// The two adjacent literals are joined by the compiler, and the prefix and suffix apply to the
// whole text.
const QString kSinRegistro = u"No es posible realizar la reimpresión. No se encuentra la información de la "
                             "presentación inicial."_s;

} // namespace

// Lets Registros be a column type in addColumn and QFETCH. The macro specialises a Qt template, so
// it has to stay at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Registros)

class TstReimpresion : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture::BaseDePrueba> base_;

    // Usable only between init and cleanup, while base_ holds a database.
    Conexion& conexion() { return base_->conexion(); }

    // Each triple is form id, first folio, last folio, in that order; three plain ints give no
    // help from the compiler if two are swapped. An empty list writes nothing, which the tests of
    // missing records use.
    void grabar(const Registros& registros)
    {
        for (const auto& [id, inicio, final] : registros)
            PaginasRepo::Grabar(conexion(), id, inicio, final);
    }

private slots:
    // Runs once, before the first test. Each factory captures its own copy of the name, because it
    // is called later, when a design is needed and the loop is over.
    void initTestCase()
    {
        for (const QString& nombre : kDisenos)
            RegistrarFormulario(nombre, [nombre] { return std::make_unique<Sustituto>(nombre); });
    }

    // Qt Test calls this before each test function and each data row, so the folios recorded by
    // one row cannot satisfy the next.
    void init()
    {
        base_ = std::make_unique<Fixture::BaseDePrueba>();
        // The company is of type S, and the expected results name the "Soc" designs for Forms 2A
        // and 2B.
        base_->Insertar(u"EMPRESAIND"_s, {{u"CODIGO"_s, kEmpresa}, {u"SOCIEDAD"_s, u"S"_s}});
    }

    // Also runs after a failed check. The windows are locals of the test functions, so they are
    // gone before the connection they were given.
    void cleanup() { base_.reset(); }

    // The rows assume the records written in porPaginas: folio 1 is Form 1, 2-3 Form 2A, 4-5 Form
    // 2B and 6 Form 3.
    void porPaginas_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QStringList>("impresos");
        QTest::addColumn<QStringList>("mensajes");
        const QStringList ninguno;
        QTest::newRow("página dentro de un formulario")
            << u"3"_s << QStringList{u"CRForm2ASoc:3"_s} << ninguno;
        // Folio 3 is the second page of Form 2A, and 4 and 5 are the whole of Form 2B, so one
        // interval gives two print calls, each with its own folios.
        QTest::newRow("intervalo que sigue en el formulario siguiente")
            << u"3-5"_s << QStringList{u"CRForm2ASoc:3"_s, u"CRForm2BSoc:4,5"_s} << ninguno;
        QTest::newRow("intervalo que toma un formulario entero")
            << u"5-6"_s << QStringList{u"CRForm2BSoc:5"_s, u"CRForm3:6"_s} << ninguno;
        // The last recorded folio is 6, so 40 gives a message, but the list goes on and folio 2 is
        // still printed.
        QTest::newRow("página inexistente y luego una válida")
            << u"40,2"_s << QStringList{u"CRForm2ASoc:2"_s} << QStringList{u"No existe la página 40"_s};
        QTest::newRow("el formulario 1 sale entero") << u"1"_s << QStringList{u"CRForm1:1"_s} << ninguno;
        // Blanks are accepted around commas and hyphens, and the typed order is kept: folio 6
        // comes out before 2 and 3.
        QTest::newRow("blancos y varios ítems")
            << u" 6 , 2 - 3"_s << QStringList{u"CRForm3:6"_s, u"CRForm2ASoc:2,3"_s} << ninguno;
        // The item fails as a whole: its text goes into the message and the valid 2 before the
        // hyphen is not printed.
        QTest::newRow("ítem que no es número")
            << u"2-x,6"_s << QStringList{u"CRForm3:6"_s} << QStringList{u"No existe la página 2-x"_s};
        QTest::newRow("lista vacía") << QString() << QStringList() << ninguno;
    }

    void porPaginas()
    {
        QFETCH(QString, lista);
        QFETCH(QStringList, impresos);
        QFETCH(QStringList, mensajes);
        grabar({{1, 1, 1}, {2, 2, 3}, {3, 4, 5}, {4, 6, 6}});
        DialogosGuion guion;
        // The expected messages are queued before the call, since the dialogs are answered while
        // PorPaginas runs.
        for (const QString& m : mensajes)
            guion.Mensaje(aviso(m));
        DestinoAnotado destino;
        Reimpresion::PorPaginas(destino, conexion(), kDatos, lista);
        QCOMPARE(destino.impresos, impresos);
        // A message that was expected but not shown would still be pending here.
        QCOMPARE(guion.Pendientes(), 0);
    }

    // The ids are those of the folio records, not the form numbers: 4 is Form 3 and 14 is Form 9.
    // Each expected folio is the one kPresentacion records for that id.
    void porFormulario_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("impresos");
        using L = QStringList;
        QTest::newRow("1") << 1 << L{u"CRForm1:1"_s};
        // One id covers two designs: choosing 2 also prints Form 2B, whose folios come from the
        // record with id 3.
        QTest::newRow("2: formularios 2A y 2B") << 2 << L{u"CRForm2ASoc:2,3"_s, u"CRForm2BSoc:4,5"_s};
        QTest::newRow("4") << 4 << L{u"CRForm3:6"_s};
        QTest::newRow("5") << 5 << L{u"CRFormHoldings:7"_s};
        QTest::newRow("6") << 6 << L{u"CRForm4A:8"_s};
        QTest::newRow("7") << 7 << L{u"CRForm4B:9"_s};
        QTest::newRow("8") << 8 << L{u"CRForm5:10"_s};
        QTest::newRow("9") << 9 << L{u"EquipoNoBalance:11"_s};
        QTest::newRow("10") << 10 << L{u"CRForm6:12"_s};
        QTest::newRow("11") << 11 << L{u"CRForm7:13"_s};
        QTest::newRow("12") << 12 << L{u"CRForm8A:14"_s};
        QTest::newRow("14") << 14 << L{u"CRForm9:16"_s};
        QTest::newRow("15") << 15 << L{u"CRDecJuradaInteg:17"_s};
        // Folio 18 is recorded for this id, but the test database holds no representative, so
        // nothing is printed. With no record the outcome differs: formularioSinRegistro expects a
        // message for the same id.
        QTest::newRow("16: sin representante no se imprime") << 16 << L{};
        QTest::newRow("18") << 18 << L{u"CRDecJuradaConyuge:19"_s};
        QTest::newRow("19") << 19 << L{u"CRDecJuradaContador:20"_s};
        QTest::newRow("20: carátulas sin obras") << 20 << L{};
    }

    void porFormulario()
    {
        QFETCH(int, id);
        QFETCH(QStringList, impresos);
        grabar(kPresentacion);
        DialogosGuion guion;
        DestinoAnotado destino;
        Reimpresion::PorFormulario(destino, conexion(), kDatos, id);
        QCOMPARE(destino.impresos, impresos);
    }

    // Form 1 over two folios: Form 2A starts at its recorded folio 3, not at 2.
    void formulario2ASegunSuRegistro()
    {
        grabar({{1, 1, 2}, {2, 3, 4}, {3, 5, 6}});
        DestinoAnotado destino;
        Reimpresion::PorFormulario(destino, conexion(), kDatos, PaginasRepo::kForm2A);
        QCOMPARE(destino.impresos, (QStringList{u"CRForm2ASoc:3,4"_s, u"CRForm2BSoc:5,6"_s}));
    }

    void formularioSinRegistro_data()
    {
        QTest::addColumn<Registros>("registros");
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("impresos");
        QTest::newRow("formulario 3") << Registros{} << 4 << QStringList{};
        // Form 2A is printed before the record of 2B is looked for, so the message arrives with
        // the first half already out.
        QTest::newRow("2B sin registro: 2A sale")
            << Registros{{2, 2, 3}} << 2 << QStringList{u"CRForm2ASoc:2,3"_s};
        // The missing record of 2A ends the reprint. Form 2B is not printed although its folios
        // 4-5 are recorded, and one message is expected, not two.
        QTest::newRow("2A sin registro: nada") << Registros{{3, 4, 5}} << 2 << QStringList{};
        QTest::newRow("representante técnico") << Registros{} << 16 << QStringList{};
    }

    void formularioSinRegistro()
    {
        QFETCH(Registros, registros);
        QFETCH(int, id);
        QFETCH(QStringList, impresos);
        grabar(registros);
        DialogosGuion guion;
        guion.Mensaje(aviso(kSinRegistro));
        DestinoAnotado destino;
        Reimpresion::PorFormulario(destino, conexion(), kDatos, id);
        QCOMPARE(destino.impresos, impresos);
        QCOMPARE(guion.Pendientes(), 0);
    }

    void listaValida_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<bool>("valida");
        QTest::newRow("ejemplo") << u"1,3,5-12,14"_s << true;
        QTest::newRow("blancos") << u"1, 3 - 5"_s << true;
        // An empty list passes the check, in line with PorPaginas, which prints nothing for it and
        // shows no message.
        QTest::newRow("vacía") << QString() << true;
        QTest::newRow("punto y coma") << u"1;3"_s << false;
        QTest::newRow("letra") << u"1a"_s << false;
        // This is the Arabic-Indic digit one, which Unicode classes as a decimal digit. A check
        // based on that class would accept it, so the list must be held to 0-9.
        QTest::newRow("dígito no latino") << u"١"_s << false;
    }

    void listaValida()
    {
        QFETCH(QString, lista);
        QFETCH(bool, valida);
        QCOMPARE(Reimpresion::ListaValida(lista), valida);
    }

    // --- The reprint window.

    void ventanaImprimeEnLaImpresoraElegida()
    {
        grabar(kPresentacion);
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath(u"reimpresion.pdf"_s);
        FRMReimpPresentacion ventana;
        ventana.CargarDatos(u"9"_s, u"31/05/2006"_s, u"*AB12-CD34*"_s);
        ventana.EstablecerConexion(conexion());
        ventana.show();
        QCOMPARE(ventana.CBFormularios->count(), 19);
        // No form is selected at the start, so the user has to choose one; printing without a
        // choice is tested in ventanaSinEleccionValida.
        QCOMPARE(ventana.CBFormularios->currentIndex(), -1);

        DialogosGuion guion;
        // The answer must be in place before the button is clicked, because click() runs the whole
        // print, printer dialog included, before it returns.
        guion.Impresora(true, pdf);
        ventana.OPPorPagina->click();
        ventana.TXTPaginas->setText(u"3-5"_s);
        ventana.ABTNImprimir->click();
        QCOMPARE(guion.Pendientes(), 0);
        // The file at the scripted path shows that the output went to the printer chosen in the
        // dialog.
        QVERIFY(QFile::exists(pdf));
        QVERIFY(ventana.isVisible());
    }

    // The two options are one choice: going back to "Formularios:" after typing pages prints the form
    // chosen, not the pages.
    void ventanaImprimeLaOpcionElegida()
    {
        grabar(kPresentacion);
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath(u"reimpresion.pdf"_s);
        FRMReimpPresentacion ventana;
        ventana.CargarDatos(u"9"_s, u"31/05/2006"_s, u"*AB12-CD34*"_s);
        ventana.EstablecerConexion(conexion());
        ventana.show();

        // True when exactly one option is checked; both on or both off makes the two sides equal
        // and the check fails.
        const auto una = [&] { return ventana.OPPorForm->isChecked() != ventana.OPPorPagina->isChecked(); };
        QTest::mouseClick(ventana.OPPorForm, Qt::LeftButton);
        QVERIFY(una());
        QTest::mouseClick(ventana.OPPorPagina, Qt::LeftButton);
        QVERIFY(una());
        // Leaves a rival choice in the page field: folio 3 belongs to Form 2A, so printing by
        // pages would give a different result from the form chosen below.
        QTest::keyClicks(ventana.TXTPaginas, u"3"_s);
        QTest::mouseClick(ventana.OPPorForm, Qt::LeftButton);
        QVERIFY(ventana.OPPorForm->isChecked());
        QVERIFY(!ventana.OPPorPagina->isChecked());
        ventana.CBFormularios->setCurrentIndex(
            ventana.CBFormularios->findText(u"Referencias de la Empresa"_s));

        DialogosGuion guion;
        guion.Impresora(true, pdf);
        QTest::mouseClick(ventana.ABTNImprimir, Qt::LeftButton);
        QCOMPARE(guion.Pendientes(), 0);
        // Form 3 alone, with its recorded folio 6.
        const QStringList paginas = TextoPaginasPdf(pdf);
        QCOMPARE(paginas.size(), 1);
        const QStringList palabras = paginas.first().split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
        QVERIFY2(palabras.contains(u"6"_s) && !palabras.contains(u"3"_s), qPrintable(paginas.first()));
    }

    void ventanaCancelada()
    {
        grabar(kPresentacion);
        FRMReimpPresentacion ventana;
        ventana.CargarDatos(u"9"_s, u"31/05/2006"_s, u"*AB12-CD34*"_s);
        ventana.EstablecerConexion(conexion());
        ventana.EstablecerArchivoPresentacion(u"20123456786_31052006_AO.txt"_s);
        ventana.show();
        ventana.CBFormularios->setCurrentIndex(1);
        DialogosGuion guion;
        // The order matters: the dialog is refused first, and the cancellation message follows.
        guion.Impresora(false).Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
        ventana.ABTNImprimir->click();
        QCOMPARE(guion.Pendientes(), 0);
        // The printer dialog offers the printers and a PDF file, no selection or page range: the window
        // chooses the pages. Its PDF is named after the presentation file, in the presentations folder.
        QCOMPARE(guion.opcionesImpresora, Dialogos::OpcionesImpresora::ImpresoraOPdf);
        QCOMPARE(guion.pdfPropuesto,
                 QDir(Rutas::CarpetaPresentaciones()).filePath(u"20123456786_31052006_AO.pdf"_s));
        // After a cancellation the window stays open with the form still selected, so the user can
        // try again without choosing it anew.
        QVERIFY(ventana.isVisible());
        QCOMPARE(ventana.CBFormularios->currentIndex(), 1);
    }

    // Nothing is asked of the printer while the choice is wrong.
    void ventanaSinEleccionValida_data()
    {
        QTest::addColumn<bool>("porPaginas");
        QTest::addColumn<QString>("paginas");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("caracteres no válidos")
            << true << u"1;3"_s << u"Ha ingresado caracteres no válidos como números de páginas."_s;
        QTest::newRow("ningún formulario")
            << false << QString() << u"Seleccione el formulario que desea reimprimir."_s;
    }

    void ventanaSinEleccionValida()
    {
        QFETCH(bool, porPaginas);
        QFETCH(QString, paginas);
        QFETCH(QString, mensaje);
        FRMReimpPresentacion ventana;
        ventana.EstablecerConexion(conexion());
        ventana.show();
        // In the other row neither option is clicked, so the window is tested as it opens, and it
        // asks for a form.
        if (porPaginas)
            ventana.OPPorPagina->click();
        ventana.TXTPaginas->setText(paginas);
        DialogosGuion guion;
        // The script holds the message alone and no printer answer, as the check of the choice
        // comes before the printer dialog.
        guion.Mensaje(aviso(mensaje));
        ventana.ABTNImprimir->click();
        QCOMPARE(guion.Pendientes(), 0);
    }

    void opcionesYCaratulas()
    {
        FRMReimpPresentacion ventana;
        ventana.show();
        // Until an option is picked both inputs are enabled; from the first click on, just the one
        // that belongs to the checked option is.
        QVERIFY(ventana.CBFormularios->isEnabled() && ventana.TXTPaginas->isEnabled());
        QVERIFY(!ventana.FRMCaratulas->isVisible());
        ventana.OPPorPagina->click();
        QVERIFY(!ventana.CBFormularios->isEnabled() && ventana.TXTPaginas->isEnabled());
        ventana.OPPorForm->click();
        QVERIFY(ventana.CBFormularios->isEnabled() && !ventana.TXTPaginas->isEnabled());

        const int caratulas = ventana.CBFormularios->findText(u"Carátulas de las obras"_s);
        // The entry carries its form id as item data, the same 20 that PorFormulario takes, so the
        // id does not depend on the position in the list.
        QCOMPARE(ventana.CBFormularios->itemData(caratulas).toInt(), 20);
        ventana.CBFormularios->setCurrentIndex(caratulas);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the test emits it to set off the window's reaction.
        emit ventana.CBFormularios->activated(caratulas);
        QVERIFY(ventana.FRMCaratulas->isVisible());
        // The frame of the covers replaces the page choice while that entry is selected; picking
        // another form brings the page field back.
        QVERIFY(!ventana.TXTPaginas->isVisible() && !ventana.OPPorPagina->isVisible());
        ventana.CBFormularios->setCurrentIndex(0);
        emit ventana.CBFormularios->activated(0);
        QVERIFY(!ventana.FRMCaratulas->isVisible());
        QVERIFY(ventana.TXTPaginas->isVisible());
    }

    // --- The forms list.

    void visualizar_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("fila");
        QTest::addColumn<QString>("texto");
        // The summary joins the request's parts with bars: form, company and, for some forms, the
        // company type, as in "2|9|F".
        QTest::addColumn<QString>("resumen");
        QTest::addColumn<QDate>("fecha");
        QTest::addColumn<QString>("documento");
        const QDate fecha(2006, 5, 31);
        QTest::newRow("formulario 1 con la fecha")
            << u"S"_s << 0 << u"Solicitud de Inscripción / Actualización"_s << u"1|9"_s << fecha << QString();
        QTest::newRow("formulario 2 con el tipo")
            << u"F"_s << 1 << u"Datos Sociales y Fiscales de la Empresa"_s << u"2|9|F"_s << QDate()
            << QString();
        QTest::newRow("cuenta bancaria con la persona")
            << u"S"_s << 10 << u"Comunicación de Cuenta Bancaria a la vista"_s << u"11|9"_s << fecha
            << u"DNI 20123456"_s;
        QTest::newRow("todos los representantes")
            << u"S"_s << 11 << u"Declaración Jurada del Representante Técnico"_s
            << u"DecJuradaRepTecTodas|9"_s << QDate() << QString();
        // Row 12 depends on the company type: S lists the members of the company and F its owner,
        // and the type also ends the summary.
        QTest::newRow("integrantes de la sociedad")
            << u"S"_s << 12 << u"Declaración Jurada de los Integrantes de la Sociedad."_s
            << u"DecJuradaInteg|9|S"_s << QDate() << QString();
        QTest::newRow("dueño de la empresa")
            << u"F"_s << 12 << u"Declaración Jurada del dueño de la empresa."_s << u"DecJuradaInteg|9|F"_s
            << QDate() << QString();
        QTest::newRow("grupos de empresas") << u"S"_s << 13 << u"Participación en Grupos de Empresas"_s
                                            << u"Holdings|9"_s << QDate() << QString();
    }

    void visualizar()
    {
        QFETCH(QString, tipo);
        QFETCH(int, fila);
        QFETCH(QString, texto);
        QFETCH(QString, resumen);
        QFETCH(QDate, fecha);
        QFETCH(QString, documento);
        // Created before the click so that the preview request is recorded, to be read through
        // Pedidas and Resumen.
        GrabadorVistaPrevia grabador;
        FRMVisualizaPres ventana;
        // The third argument here is the company type, while the reprint window takes the code in
        // that place.
        ventana.CargarDatos(u"9"_s, u"31/05/2006"_s, tipo);
        ventana.cargarDatosPersona(u"DNI"_s, u"20123456"_s);
        ventana.show();
        // The count is the same for both company types; the type changes the text of a row, not
        // the number of rows.
        QCOMPARE(ventana.LSTFormularios->count(), 14);
        QCOMPARE(ventana.LSTFormularios->item(fila)->text(), texto);

        ventana.ABTNVisualizar->click();
        QVERIFY(grabador.Pedidas().isEmpty()); // nothing selected yet
        ventana.LSTFormularios->setCurrentRow(fila);
        ventana.ABTNVisualizar->click();
        QCOMPARE(grabador.Resumen(), QStringList{resumen});
        // The comparison above returns from the test on failure, so at this point there is exactly
        // one request and constFirst has an element to return.
        const SolicitudVistaPrevia& s = grabador.Pedidas().constFirst();
        QCOMPARE(s.fechaPresentacion, fecha);
        // With no document both parts are empty and the joined text is a single blank; trimming
        // makes it equal to the empty value in the data row.
        QCOMPARE(QString(s.tipoDoc + u' ' + s.numeroDoc).trimmed(), documento);
    }
};

// The macro supplies main, and the moc file is included below because a class with Q_OBJECT
// defined in a .cpp needs its generated code in the same unit.
QTEST_MAIN(TstReimpresion)
#include "tst_reimpresion.moc"
