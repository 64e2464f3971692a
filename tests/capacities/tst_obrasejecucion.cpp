/*
 * Tests the arithmetic that adds extensions to a work's amount and term, and the dialog that
 * records a certification against those totals. The arithmetic tests call ReglasEjecucion directly
 * and compare exact decimals. The dialog tests first script the messages they expect and register
 * a handler for the window. They then load the form and run it modally, so the handler types,
 * moves focus and clicks while the dialog is open. Results and leftover scripted steps are checked
 * once the modal call returns.
 */
#include "capacities/FRMNuevaCertificacion.h"
#include "common/base/Modal.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"
#include "works/ReglasEjecucion.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CLSAmpliacion ampliacion(const QString& tipo, const Decimal& monto, const Decimal& plazo)
{
    CLSAmpliacion a;
    a.Tipo = tipo;
    a.Monto = monto;
    a.plazo = plazo;
    return a;
}

// Extensions A(100, 2 months), M(50) and P(3 months); each type counts only its own figures.
const QList<CLSAmpliacion> kAmpliaciones{ampliacion(u"A"_s, 100, 2), ampliacion(u"M"_s, 50, 9),
                                         ampliacion(u"P"_s, 70, 3)};

} // namespace

// Qt Test runs each private slot as a test and pairs a slot with the one of the same name plus
// _data, which supplies its rows, so both names must change together.
class TstObrasEjecucion : public QObject
{
    Q_OBJECT

private slots:
    void montoYPlazoActuales_data();
    void montoYPlazoActuales();
    void restanteTrasCertificacion();
    void certificacionCalculaElRestante();
    void tiempoHastaElPlazo_data();
    void tiempoHastaElPlazo();
    void aceptarExigeLosTresCuadros();
    void restanteGuardadoSeCorrigeConElMonto();
};

void TstObrasEjecucion::montoYPlazoActuales_data()
{
    QTest::addColumn<QList<CLSAmpliacion>>("ampliaciones");
    QTest::addColumn<QString>("monto");
    QTest::addColumn<QString>("plazo");
    QTest::newRow("sin ampliaciones") << QList<CLSAmpliacion>{} << u"1000"_s << u"12"_s;
    // Amount: 1000 + 100 (A) + 50 (M) = 1150. Term: 12 + 2 (A) + 3 (P) = 17. The 9 months of M and
    // the 70 of P must not count.
    QTest::newRow("A, M y P") << kAmpliaciones << u"1150"_s << u"17"_s;
    QTest::newRow("con otra M de 200")
        << (kAmpliaciones + QList{ampliacion(u"M"_s, 200, 0)}) << u"1350"_s << u"17"_s;
    // A type other than A, M or P adds nothing, so the base figures come back unchanged.
    QTest::newRow("tipo desconocido") << QList{ampliacion(u"X"_s, 500, 5)} << u"1000"_s << u"12"_s;
    // Exact: 0,1 + 0,2 is 0,3, and cents of a large amount are kept.
    QTest::newRow("décimos de mes y centavos")
        << QList{ampliacion(u"A"_s, *Decimal::Leer(u"9.999.999.998.000,01"), *Decimal::Leer(u"0,1")),
                 ampliacion(u"P"_s, 0, *Decimal::Leer(u"0,2"))}
        << u"9.999.999.999.000,01"_s << u"12,3"_s;
}

void TstObrasEjecucion::montoYPlazoActuales()
{
    QFETCH(QList<CLSAmpliacion>, ampliaciones);
    QFETCH(QString, monto);
    QFETCH(QString, plazo);
    const auto c = ReglasEjecucion::Actual(1000, 12, ampliaciones);
    // Both sides go through TextoC, so the expected figure can be written with thousands points
    // and a decimal comma.
    QCOMPARE(c.monto.TextoC(), Decimal::Leer(monto)->TextoC());
    QCOMPARE(c.plazo.TextoC(), Decimal::Leer(plazo)->TextoC());
}

void TstObrasEjecucion::restanteTrasCertificacion()
{
    // From the extended totals 1150 and 17, certifying 400 and 5 leaves 750 and 12.
    const auto resto = ReglasEjecucion::Restante(ReglasEjecucion::Actual(1000, 12, kAmpliaciones), 400, 5);
    QCOMPARE(resto.monto, Decimal(750));
    QCOMPARE(resto.plazo, Decimal(12));
}

// Leaves a box for another, as a click elsewhere would.
bool salir(QWidget* caja, QWidget* otra)
{
    // The box must hold the focus first; otherwise moving to the other one would not count as
    // leaving it. The result is false when the exit check refuses the value.
    caja->setFocus();
    otra->setFocus();
    return ComprobarSalidaPendiente();
}

void TstObrasEjecucion::certificacionCalculaElRestante()
{
    DialogosGuion guion;
    // Answers the refusal of "12a" below; the other two amounts are accepted without a message.
    guion.Mensaje(
        {u"El monto certificado no es un número válido."_s, QString(), Dialogos::Icono::Informacion});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaCertificacion>([](FRMNuevaCertificacion& d) {
        QCOMPARE(d.windowTitle(), u"Nueva Certificación..."_s);
        QVERIFY(d.TXTMontoRestante->isReadOnly());
        Teclear(d.TXTMontoCert, u"1234.56"_s);
        // The typed point turns into a decimal comma. Leaving the box then works out 2000 -
        // 1234,56 = 765,44.
        QCOMPARE(d.TXTMontoCert->text(), u"1234,56"_s);
        QVERIFY(salir(d.TXTMontoCert, d.TXTTiempo));
        QCOMPARE(d.TXTMontoRestante->text(), u"765,44"_s);
        // Selecting everything makes the next keystrokes replace the old figure instead of adding
        // to it.
        d.TXTMontoCert->selectAll();
        Teclear(d.TXTMontoCert, u"12a"_s);
        QVERIFY(!salir(d.TXTMontoCert, d.TXTTiempo));
        d.TXTMontoCert->selectAll();
        Teclear(d.TXTMontoCert, u"2500"_s); // more than the amount: a negative remainder
        QVERIFY(salir(d.TXTMontoCert, d.TXTTiempo));
        QCOMPARE(d.TXTMontoRestante->text(), u"-500"_s);
        // Equal to the loaded term of 17, the highest value the dialog takes.
        d.TXTTiempo->setText(u"17"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    FRMNuevaCertificacion d;
    d.CargarDatosObra(2000, 17);
    EjecutarModal(d);
    QVERIFY(d.ModalResult());
    QCOMPARE(d.MontoCertificado(), Decimal(2500));
    QCOMPARE(d.MontoRestante(), Decimal(-500));
    QCOMPARE(d.TiempoTranscurrido(), Decimal(17));
}

void TstObrasEjecucion::tiempoHastaElPlazo_data()
{
    QTest::addColumn<QString>("tiempo");
    QTest::addColumn<QString>("mensaje");
    // An empty message means the value is accepted; the limit itself is allowed, and 17,5 is
    // already over it.
    QTest::newRow("igual al plazo") << u"17"_s << QString();
    QTest::newRow("mayor al plazo") << u"17,5"_s
                                    << u"El tiempo transcurrido no puede ser mayor al plazo de la obra."_s;
    QTest::newRow("no es número") << u"x"_s << u"El tiempo transcurrido no es un número válido."_s;
}

void TstObrasEjecucion::tiempoHastaElPlazo()
{
    QFETCH(QString, tiempo);
    QFETCH(QString, mensaje);
    DialogosGuion guion;
    // The two refusals differ in form: exceeding the term shows the application title and no icon,
    // while an unreadable number shows an empty title and the information icon.
    if (mensaje.startsWith(u"El tiempo transcurrido no puede"_s))
        guion.Mensaje({mensaje, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
    else if (!mensaje.isEmpty())
        guion.Mensaje({mensaje, QString(), Dialogos::Icono::Informacion});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaCertificacion>([&](FRMNuevaCertificacion& d) {
        d.TXTTiempo->setText(tiempo);
        // Leaving the box must succeed exactly when the row expects no message.
        QCOMPARE(salir(d.TXTTiempo, d.TXTMontoCert), mensaje.isEmpty());
        QTest::mouseClick(d.BotonCancelar(), Qt::LeftButton);
    });
    FRMNuevaCertificacion d;
    d.CargarDatosObra(1150, 17);
    EjecutarModal(d);
    // Zero pending shows that the scripted message really appeared, not just that the exit was
    // refused.
    QCOMPARE(guion.Pendientes(), 0);
}

void TstObrasEjecucion::aceptarExigeLosTresCuadros()
{
    DialogosGuion guion;
    guion
        .Mensaje(
            {u"Debe ingresar el monto certificado a la fecha."_s, QString(), Dialogos::Icono::Informacion})
        .Mensaje(
            {u"Debe ingresar el tiempo transcurrido a la fecha."_s, QString(), Dialogos::Icono::Informacion});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaCertificacion>([](FRMNuevaCertificacion& d) {
        // With both the amount and the time empty, the amount is asked for first. Once it is
        // filled in, the second click asks for the time, and the dialog stays open both times.
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        QVERIFY(d.isVisible());
        d.TXTMontoCert->setText(u"400"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        QVERIFY(d.isVisible());
        QTest::mouseClick(d.BotonCancelar(), Qt::LeftButton);
    });
    FRMNuevaCertificacion d;
    d.CargarDatosObra(1150, 17);
    // The remainder is preloaded, so only the amount and the time are left to be demanded.
    d.CargarDatosCertificacionActual({}, u"750"_s, {});
    EjecutarModal(d);
    QVERIFY(!d.ModalResult());
    QCOMPARE(guion.Pendientes(), 0);
}

// A remainder stored as no figure is not typed over (its box is read-only): "Aceptar" says that the
// certified amount typed again works it out, and so it does.
void TstObrasEjecucion::restanteGuardadoSeCorrigeConElMonto()
{
    DialogosGuion guion;
    guion.Mensaje({u"El monto restante no es un número válido. Ingrese nuevamente el monto certificado para "
                   u"calcularlo."_s,
                   QString(), Dialogos::Icono::Informacion});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaCertificacion>([&guion](FRMNuevaCertificacion& d) {
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        QVERIFY(d.isVisible());
        // Checked before anything is retyped, so the message must have come from the first click
        // on Aceptar.
        QCOMPARE(guion.Pendientes(), 0);
        // The same 400 is typed again: leaving the box recalculates 1150 - 400 = 750 and replaces
        // the unreadable text, which lets the second Aceptar close the dialog.
        Escribir(d.TXTMontoCert, u"400"_s);
        PasarA(d.TXTTiempo);
        QCOMPARE(d.TXTMontoRestante->text(), u"750"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    FRMNuevaCertificacion d;
    d.CargarDatosObra(1150, 17);
    // The amount 400 and the time 5 are valid, so "abc" is the only reason for Aceptar to refuse.
    d.CargarDatosCertificacionActual({Decimal(400), {}, {}}, u"abc"_s, {Decimal(5), {}, {}});
    EjecutarModal(d);
    // Confirms that the window handler ran, since the checks inside it count only if it was
    // called.
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(d.ModalResult());
    QCOMPARE(d.MontoRestante(), Decimal(750));
}

// Generates main for this class. The .moc include after it is needed because a Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(TstObrasEjecucion)
#include "tst_obrasejecucion.moc"
