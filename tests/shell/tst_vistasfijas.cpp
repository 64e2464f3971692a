// The three fixed-text views of the main window: with the program's own windows each button, menu item
// and drop-down entry opens the preview of its form, with no company registered.

#include "printing/FRMViewForm.h"
#include "reports/visor/VisorInforme.h"
#include "shell/inicio/FRMInicio.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"

#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// One database serves all the rows, while each row builds its own main window and follows every
// route to one form.
class TstVistasFijas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        base_ = std::make_unique<Fixture::BaseDePrueba>(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    }
    void cleanupTestCase() { base_.reset(); }

    void vistas_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("documentación")
            << u"CMDDocAPresentar"_s << u"MNUDocAPresentar"_s << u"MNUDocumentacion"_s << u"CRDocAPresentar"_s
            << u"Documentación a presentar..."_s;
        QTest::newRow("condiciones") << u"CMDVerCondicionesGrales"_s << u"MNUCondGenerales"_s
                                     << u"MNUCondiciones"_s << u"CRCondicionesGrales"_s
                                     << u"Condiciones Generales..."_s;
        // No drop-down entry is tested for this form; the empty text makes vistas() expect two
        // previews and skip the bar.
        QTest::newRow("equipo mínimo") << u"CMDVerEquipoMinimo"_s << u"MNUEquipoMin"_s << QString()
                                       << u"CREquipoMin"_s << u"Equipo Mínimo por Especialidad..."_s;
    }

    void vistas()
    {
        QFETCH(QString, boton);
        QFETCH(QString, menu);
        QFETCH(QString, entrada);
        QFETCH(QString, diseno);
        QFETCH(QString, titulo);
        DialogosGuion guion;
        VentanasGuion ventanas;
        FRMInicio w;
        QVERIFY(w.Iniciar());
        QStringList disenos;
        // Runs on each expected preview: it notes the design's name for the comparison at the end,
        // checks that there is a document, and closes the window.
        const auto mirar = [&disenos](FRMViewForm& v) {
            disenos.append(v.diseno()->Nombre());
            QVERIFY(v.visor()->documento());
            v.close();
        };
        // One preview per route: button and menu item, plus the drop-down entry if given, so 3 for
        // "condiciones" and 2 for "equipo mínimo". They are queued before the first click.
        const int veces = entrada.isEmpty() ? 2 : 3;
        for (int i = 0; i < veces; ++i)
            ventanas.Esperar<FRMViewForm>(mirar);
        // click() does nothing on a disabled button, so this check shows the cause before the
        // preview count fails.
        QVERIFY(w.Boton(boton)->isEnabled());
        w.Boton(boton)->click();
        w.AccionMenu(menu)->trigger();
        if (!entrada.isEmpty())
            w.AccionBarra(entrada)->trigger();
        QCOMPARE(ventanas.Pendientes(), 0);
        // The same value must appear once per route, so a single route opening another form fails
        // the row.
        QCOMPARE(disenos, QStringList(veces, diseno));
        QCOMPARE(ventanas.Mostradas(), QStringList(veces, titulo));
    }

private:
    std::unique_ptr<Fixture::BaseDePrueba> base_;
};

QTEST_MAIN(TstVistasFijas)
#include "tst_vistasfijas.moc"
