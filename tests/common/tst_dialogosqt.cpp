// The real message and input boxes, as the user sees them: the whole caption of an input box, a box wide
// enough for a name, and a date's pattern never broken across two lines of a message. The real printer
// dialog: no choice of pages where the run prints every page, and the PDF file it is told to propose.

#include "common/base/DialogosQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs the step on the modal box once it shows, then lets the box be closed by the step.
template <class T> void AlAbrir(std::function<void(T&)> paso)
{
    QTimer::singleShot(0, [paso] {
        auto* caja = qobject_cast<T*>(QApplication::activeModalWidget());
        QVERIFY(caja);
        paso(*caja);
    });
}

// The places where the text may break a line.
QList<int> cortes(const QString& texto)
{
    QList<int> lista;
    QTextBoundaryFinder buscador(QTextBoundaryFinder::Line, texto);
    for (int i = buscador.toNextBoundary(); i > 0 && i < texto.size(); i = buscador.toNextBoundary())
        lista << i;
    return lista;
}

} // namespace

class TstDialogosQt : public QObject
{
    Q_OBJECT

private slots:
    void fechaSinCortes_data();
    void fechaSinCortes();
    void entradaAnchaConTituloEntero_data();
    void entradaAnchaConTituloEntero();
    void entradaDeCifraConComaTecleada_data();
    void entradaDeCifraConComaTecleada();
    void impresoraConPaginasSoloSiLasElige_data();
    void impresoraConPaginasSoloSiLasElige();
};

void TstDialogosQt::fechaSinCortes_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("fecha");
    QTest::addRow("formato") << u"La fecha de cierre de balance no es válida. Formato válido: dd/mm/yyyy"_s
                             << u"dd/mm/yyyy"_s;
    QTest::addRow("fecha") << u"El balance al 31/12/2025 ya existe."_s << u"31/12/2025"_s;
    QTest::addRow("ruta, que puede cortarse")
        << u"No se pudo escribir /tmp/Meridal/Presentaciones/a_b.txt"_s << QString();
}

void TstDialogosQt::fechaSinCortes()
{
    QFETCH(QString, texto);
    QFETCH(QString, fecha);
    QString mostrado;
    AlAbrir<QMessageBox>([&](QMessageBox& caja) {
        mostrado = caja.findChild<QLabel*>(u"qt_msgbox_label"_s)->text();
        caja.button(QMessageBox::Ok)->click();
    });
    QCOMPARE(DialogosQt().Informar(texto, QString()), Dialogos::Respuesta::Aceptar);

    // The same words, and no line break from the date's first character to its last.
    QCOMPARE(QString(mostrado).remove(QChar(0x2060)), texto);
    QCOMPARE(mostrado.count(QChar(0x2060)), fecha.isEmpty() ? 0 : 2);
    if (fecha.isEmpty())
        return;
    const int inicio = int(mostrado.indexOf(fecha.left(3)));
    const int fin = int(mostrado.indexOf(fecha.right(2), inicio)) + 2;
    QVERIFY(inicio >= 0 && fin > inicio);
    for (int corte : cortes(mostrado))
        QVERIFY2(corte <= inicio || corte >= fin, qPrintable(u"corte en %1"_s.arg(corte)));
}

void TstDialogosQt::entradaAnchaConTituloEntero_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addRow("titular") << u"Nombre del titular..."_s;
    QTest::addRow("teléfono") << u"Número de Teléfono..."_s;
    QTest::addRow("largo") << u"Fecha de apertura de la licitación a la que se presenta la empresa..."_s;
}

void TstDialogosQt::entradaAnchaConTituloEntero()
{
    QFETCH(QString, titulo);
    const QString nombre = u"COOPERATIVA DE TRABAJO CONSTRUCTORES UNIDOS LIMITADA"_s;
    QString caption;
    int ancho = 0, anchoCuadro = 0, anchoNombre = 0, anchoTitulo = 0;
    AlAbrir<QInputDialog>([&](QInputDialog& caja) {
        caption = caja.windowTitle();
        ancho = caja.width();
        QFont negrita = caja.font();
        negrita.setBold(true);
        anchoTitulo = QFontMetrics(negrita).horizontalAdvance(titulo);
        if (auto* cuadro = caja.findChild<QLineEdit*>()) {
            cuadro->setText(nombre);
            anchoCuadro = cuadro->width();
            anchoNombre = cuadro->fontMetrics().horizontalAdvance(nombre);
        }
        caja.accept();
    });
    QCOMPARE(DialogosQt().Entrada(u"Nombre:"_s, titulo, QString()), std::optional(nombre));
    QCOMPARE(caption, titulo);
    // The caption beside the window's picture and close button, and a company's name in the box.
    QVERIFY2(ancho >= anchoTitulo + 100, qPrintable(u"%1 < %2"_s.arg(ancho).arg(anchoTitulo + 100)));
    QVERIFY2(anchoCuadro >= anchoNombre, qPrintable(u"%1 < %2"_s.arg(anchoCuadro).arg(anchoNombre)));
}

// The input box of a figure follows the boxes' one rule: a typed "." is the decimal comma, a pasted text
// keeps its dots (thousands). An input box of a text keeps what is typed.
void TstDialogosQt::entradaDeCifraConComaTecleada_data()
{
    QTest::addColumn<bool>("cifra");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<QString>("respuesta");
    QTest::newRow("punto tecleado") << true << u"12.5"_s << QString() << u"12,5"_s;
    QTest::newRow("miles pegados") << true << QString() << u"1.000"_s << u"1.000"_s;
    QTest::newRow("pegado y tecleado") << true << u"5.25"_s << u"1.00"_s << u"1.005,25"_s;
    QTest::newRow("texto") << false << u"S.A."_s << QString() << u"S.A."_s;
}

void TstDialogosQt::entradaDeCifraConComaTecleada()
{
    QFETCH(bool, cifra);
    QFETCH(QString, tecleado);
    QFETCH(QString, pegado);
    QFETCH(QString, respuesta);
    AlAbrir<QInputDialog>([&](QInputDialog& caja) {
        auto* cuadro = caja.findChild<QLineEdit*>();
        QVERIFY(cuadro);
        if (!pegado.isEmpty()) {
            QApplication::clipboard()->setText(pegado);
            QTest::keyClick(cuadro, Qt::Key_V, Qt::ControlModifier);
        }
        QTest::keyClicks(cuadro, tecleado);
        caja.accept();
    });
    DialogosQt dialogos;
    const auto leido =
        cifra ? dialogos.EntradaCifra(u"Porcentaje:"_s, u"Porcentaje del Monto Presupuestado..."_s)
              : dialogos.Entrada(u"Nombre:"_s, u"Nombre del Grupo..."_s, QString());
    QCOMPARE(leido, std::optional(respuesta));
}

void TstDialogosQt::impresoraConPaginasSoloSiLasElige_data()
{
    QTest::addColumn<int>("opciones");
    QTest::addColumn<bool>("conPaginas");
    QTest::addRow("todo, el visor de informes") << int(Dialogos::OpcionesImpresora::Todas) << true;
    QTest::addRow("las corridas: impresora o PDF")
        << int(Dialogos::OpcionesImpresora::ImpresoraOPdf) << false;
    QTest::addRow("impresora sola") << int(Dialogos::OpcionesImpresora::SoloImpresora) << false;
}

void TstDialogosQt::impresoraConPaginasSoloSiLasElige()
{
    QFETCH(int, opciones);
    QFETCH(bool, conPaginas);
    const QString pdf = u"/tmp/Meridal/Presentaciones/20123456786_10042025_I.pdf"_s;
    QStringList ofrecidos;
    QString archivo;
    AlAbrir<QPrintDialog>([&](QPrintDialog& dialogo) {
        // Whatever "Opciones >>" shows, on each of its tabs.
        for (auto* boton : dialogo.findChildren<QPushButton*>()) {
            if (boton->text().endsWith(u">>"_s))
                boton->click();
        }
        auto* pestanas = dialogo.findChild<QTabWidget*>();
        QVERIFY(pestanas);
        for (int i = 0; i < pestanas->count(); ++i) {
            pestanas->setCurrentIndex(i);
            for (const QString& nombre : {u"printRange"_s, u"from"_s, u"to"_s, u"pagesRadioButton"_s,
                                          u"pagesLineEdit"_s, u"pageSetCombo"_s}) {
                auto* control = dialogo.findChild<QWidget*>(nombre);
                if (control && control->isVisibleTo(&dialogo) && !ofrecidos.contains(nombre))
                    ofrecidos << nombre;
            }
        }
        if (auto* campo = dialogo.findChild<QLineEdit*>(u"filename"_s))
            archivo = campo->text();
        dialogo.reject();
    });
    QPrinter impresora;
    QVERIFY(!DialogosQt().ElegirImpresora(impresora, Dialogos::OpcionesImpresora(opciones), pdf));
    QVERIFY2(ofrecidos.isEmpty() != conPaginas, qPrintable(ofrecidos.join(u", "_s)));
    QCOMPARE(archivo, pdf);
}

QTEST_MAIN(TstDialogosQt)
#include "tst_dialogosqt.moc"
