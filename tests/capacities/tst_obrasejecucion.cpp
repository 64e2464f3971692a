#include "capacities/FRMNuevaCertificacion.h"
#include "capacities/ReglasEjecucion.h"
#include "common/base/Modal.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "support/DialogosGuion.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CLSAmpliacion ampliacion(const QString& tipo, double monto, double plazo)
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
};

void TstObrasEjecucion::montoYPlazoActuales_data()
{
    QTest::addColumn<QList<CLSAmpliacion>>("ampliaciones");
    QTest::addColumn<double>("monto");
    QTest::addColumn<double>("plazo");
    QTest::newRow("sin ampliaciones") << QList<CLSAmpliacion>{} << 1000.0 << 12.0;
    QTest::newRow("A, M y P") << kAmpliaciones << 1150.0 << 17.0;
    QTest::newRow("con otra M de 200")
        << (kAmpliaciones + QList{ampliacion(u"M"_s, 200, 0)}) << 1350.0 << 17.0;
    QTest::newRow("tipo desconocido") << QList{ampliacion(u"X"_s, 500, 5)} << 1000.0 << 12.0;
}

void TstObrasEjecucion::montoYPlazoActuales()
{
    QFETCH(QList<CLSAmpliacion>, ampliaciones);
    QFETCH(double, monto);
    QFETCH(double, plazo);
    const auto c = ReglasEjecucion::Actual(1000, 12, ampliaciones);
    QCOMPARE(c.monto, monto);
    QCOMPARE(c.plazo, plazo);
}

void TstObrasEjecucion::restanteTrasCertificacion()
{
    const auto resto = ReglasEjecucion::Restante(ReglasEjecucion::Actual(1000, 12, kAmpliaciones), 400, 5);
    QCOMPARE(resto.monto, 750.0);
    QCOMPARE(resto.plazo, 12.0);
}

// Leaves a box for another, as a click elsewhere would.
bool salir(QWidget* caja, QWidget* otra)
{
    caja->setFocus();
    otra->setFocus();
    return ComprobarSalidaPendiente();
}

void TstObrasEjecucion::certificacionCalculaElRestante()
{
    DialogosGuion guion;
    guion.Mensaje(
        {u"El monto certificado no es un número válido."_s, QString(), Dialogos::Icono::Informacion});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaCertificacion>([](FRMNuevaCertificacion& d) {
        QCOMPARE(d.windowTitle(), u"Nueva Certificación..."_s);
        QVERIFY(d.TXTMontoRestante->isReadOnly());
        Teclear(d.TXTMontoCert, u"1234.56"_s);
        QCOMPARE(d.TXTMontoCert->text(), u"1234,56"_s);
        QVERIFY(salir(d.TXTMontoCert, d.TXTTiempo));
        QCOMPARE(d.TXTMontoRestante->text(), u"765,44"_s);
        d.TXTMontoCert->setText(u"12a"_s);
        QVERIFY(!salir(d.TXTMontoCert, d.TXTTiempo));
        d.TXTMontoCert->setText(u"2500"_s); // more than the amount: a negative remainder
        QVERIFY(salir(d.TXTMontoCert, d.TXTTiempo));
        QCOMPARE(d.TXTMontoRestante->text(), u"-500"_s);
        d.TXTTiempo->setText(u"17"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    FRMNuevaCertificacion d;
    d.CargarDatosObra(2000, 17);
    EjecutarModal(d);
    QVERIFY(d.ModalResult());
    QCOMPARE(d.MontoCertificado(), 2500.0);
    QCOMPARE(d.MontoRestante(), -500.0);
    QCOMPARE(d.TiempoTranscurrido(), 17.0);
}

void TstObrasEjecucion::tiempoHastaElPlazo_data()
{
    QTest::addColumn<QString>("tiempo");
    QTest::addColumn<QString>("mensaje");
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
    if (mensaje.startsWith(u"El tiempo transcurrido no puede"_s))
        guion.Mensaje({mensaje, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
    else if (!mensaje.isEmpty())
        guion.Mensaje({mensaje, QString(), Dialogos::Icono::Informacion});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaCertificacion>([&](FRMNuevaCertificacion& d) {
        d.TXTTiempo->setText(tiempo);
        QCOMPARE(salir(d.TXTTiempo, d.TXTMontoCert), mensaje.isEmpty());
        QTest::mouseClick(d.BotonCancelar(), Qt::LeftButton);
    });
    FRMNuevaCertificacion d;
    d.CargarDatosObra(1150, 17);
    EjecutarModal(d);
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
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        QVERIFY(d.isVisible());
        d.TXTMontoCert->setText(u"400"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        QVERIFY(d.isVisible());
        QTest::mouseClick(d.BotonCancelar(), Qt::LeftButton);
    });
    FRMNuevaCertificacion d;
    d.CargarDatosObra(1150, 17);
    d.CargarDatosCertificacionActual(QString(), u"750"_s, QString());
    EjecutarModal(d);
    QVERIFY(!d.ModalResult());
    QCOMPARE(guion.Pendientes(), 0);
}

QTEST_MAIN(TstObrasEjecucion)
#include "tst_obrasejecucion.moc"
