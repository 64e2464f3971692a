/*
 * Checks that the installed application style hands out the icons of the style beneath it. The
 * icons are compared pixel by pixel with those of the base style, and a toolbar too narrow for its
 * buttons then shows that the arrow is really drawn. Everything depends on initTestCase having
 * installed the style first.
 */
#include "common/ventanas/EstiloPrograma.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The cast is unchecked: it holds only once InstalarEstiloPrograma has made a QProxyStyle the
// application's style.
const QStyle* estiloBase()
{
    return static_cast<const QProxyStyle*>(QApplication::style())->baseStyle();
}

// One pixel that is not fully transparent is enough. A null image has no pixels and gives false.
bool tieneDibujo(const QImage& imagen)
{
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (qAlpha(imagen.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

class TestEstiloPrograma : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstalarEstiloPrograma(); }

    // Read late or not, every icon is the platform style's own.
    void iconosDelEstiloBase_data()
    {
        // Passed as int and cast back in the test, which spares registering the enum as a
        // metatype.
        QTest::addColumn<int>("icono");
        QTest::newRow("flecha de una barra horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("flecha de una barra vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("cualquier otro") << int(QStyle::SP_DialogOkButton);
    }
    void iconosDelEstiloBase()
    {
        QFETCH(int, icono);
        const auto sp = QStyle::StandardPixmap(icono);
        const QIcon programa = QApplication::style()->standardIcon(sp);
        const QIcon base = estiloBase()->standardIcon(sp);
        QVERIFY(!programa.isNull());
        QCOMPARE(programa.availableSizes(), base.availableSizes());
        for (const int lado : {12, 16, 32}) {
            const QImage esperada = base.pixmap(lado).toImage();
            // Without this, two blank images would compare as equal and the test would pass with
            // no icon at all.
            QVERIFY(tieneDibujo(esperada));
            QCOMPARE(programa.pixmap(lado).toImage(), esperada);
        }
    }

    // A toolbar too narrow for its buttons draws the arrow that opens the rest.
    void barraAngostaDibujaSuFlecha()
    {
        // Twelve labelled buttons cannot fit in 120 pixels, which forces the extension button to
        // appear.
        QToolBar barra;
        for (int i = 1; i <= 12; ++i)
            barra.addAction(u"Acción %1"_s.arg(i));
        barra.resize(120, 40);
        barra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&barra));
        // The object name that Qt itself gives to a toolbar's extension button.
        auto* flecha = barra.findChild<QToolButton*>(u"qt_toolbar_ext_button"_s);
        QVERIFY(flecha);
        QVERIFY(flecha->isVisible());
        QVERIFY(tieneDibujo(flecha->icon().pixmap(flecha->iconSize()).toImage()));
    }
};

QTEST_MAIN(TestEstiloPrograma)
#include "tst_estiloprograma.moc"
