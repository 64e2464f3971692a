#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/GrillaConsulta.h"
#include "presentation/FRMPersonasTramitan.h"
#include "requests/FRMPresentaCuenta.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

const QString kJuridica = QString::number(Fixture::kJuridica);

Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion()};
}

// Opens the window as the main window does and runs the action on it.
void abrir(const std::function<void(FRMPresentaCuenta&)>& accion)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentaCuenta>(accion);
    VentanasDelPrograma().PresentaCuenta(kJuridica, u"CONSTRUCTORA"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
}

void fecha(FRMPresentaCuenta& v, const QString& texto)
{
    v.TXTFechaPres->setFocus();
    v.TXTFechaPres->selectAll();
    Teclear(v.TXTFechaPres, texto);
    v.CMDSeleccionar->setFocus();
    ComprobarSalidaPendiente();
}

// The company's communications, "FECHA|TIPODOC|NUMERODOC|CARACTER" by date, read as another window.
QStringList comunicaciones()
{
    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT FECHA, TIPODOC, NUMERODOC, CARACTER FROM PRESENTACUENTABANCARIA "
                                "WHERE EMPRESA = ? ORDER BY FECHA"_s,
                                {Fixture::kJuridica});
    QStringList r;
    while (q.next())
        r.append(QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString()}
                     .join(u'|'));
    return r;
}

const QString kGuardada = u"2023-04-20|DNI|20111222|PRESIDENTE"_s;

const Dialogos::Mensaje kPreguntaSalir{u"Se han modificado datos. ¿Desea guardarlos antes de salir?"_s,
                                       u"Advertencia!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo};

// "Seleccionar" with the person of that document picked in the persons window.
void elegirPersona(FRMPresentaCuenta& v, const QString& numeroDoc)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPersonasTramitan>([&](FRMPersonasTramitan& d) {
        QVERIFY(d.DGRDPersonas->IrA(u"NUMERODOC"_s, numeroDoc));
        Pulsar(d.ABTNGuardar);
    });
    Pulsar(v.CMDSeleccionar);
    QCOMPARE(ventanas.Pendientes(), 0);
}

} // namespace

class TstFRMPresentaCuenta : public QObject
{
    Q_OBJECT

private slots:
    void init() { Reloj::FijarAhora(QDateTime(QDate(2030, 6, 10), QTime(10, 0))); }
    void sinCuentaNoAbre();
    void muestraLaComunicacionGuardada();
    void laFilaNuevaSigueALaFecha();
    void fechaDeUnaComunicacionGuardada();
    void imprimir_data();
    void imprimir();
    void personaElegidaSeGuardaYSePregunta_data();
    void personaElegidaSeGuardaYSePregunta();
    void visualizarNoGuarda();
    void personaQueYaNoPresentaConservaSusNombres_data();
    void personaQueYaNoPresentaConservaSusNombres();
};

void TstFRMPresentaCuenta::sinCuentaNoAbre()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET IDCUENTA = NULL WHERE CODIGO = ?"_s,
                             {Fixture::kJuridica});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(
        aviso(u"No es posible continuar. Aún no ha registrado la información de la cuenta bancaria."_s));
    VentanasGuion ventanas; // the window is never shown
    VentanasDelPrograma().PresentaCuenta(kJuridica, u"CONSTRUCTORA"_s);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(comunicaciones(), QStringList{kGuardada});
}

void TstFRMPresentaCuenta::muestraLaComunicacionGuardada()
{
    BaseDePrueba base;
    abrir([](FRMPresentaCuenta& v) {
        QCOMPARE(v.LBLNombreEmpresa->text(), u"CONSTRUCTORA"_s);
        QCOMPARE(v.TXTFechaPres->text(), u"20/04/2023"_s);
        QCOMPARE(v.TXTTipoDoc->text(), u"DNI"_s);
        QCOMPARE(v.TXTDNIInsc->text(), Fixture::kPresidente.numero);
        QCOMPARE(v.TXTCaracterInsc->text(), u"PRESIDENTE"_s);
        QVERIFY(!v.TXTApellidoInsc->text().isEmpty());
        QVERIFY(v.TXTApellidoInsc->isReadOnly());
        QVERIFY(!v.Modificado());
        v.BTNSalir->click();
    });
}

void TstFRMPresentaCuenta::laFilaNuevaSigueALaFecha()
{
    BaseDePrueba base;
    DialogosGuion guion; // "Guardar" leaves the modified flag set
    guion.Mensaje(kPreguntaSalir, Dialogos::Respuesta::No);
    abrir([](FRMPresentaCuenta& v) {
        fecha(v, u"01/07/2030"_s);
        fecha(v, u"02/07/2030"_s);
        QTest::mouseClick(v.ABTNGuardar, Qt::LeftButton);
        // After "Guardar" the row still follows the date; the move is stored by the next save.
        fecha(v, u"03/07/2030"_s);
        QCOMPARE(comunicaciones(), (QStringList{kGuardada, u"2030-07-02|DNI|20111222|PRESIDENTE"_s}));
        QTest::mouseClick(v.ABTNGuardar, Qt::LeftButton);
        v.BTNSalir->click();
    });
    QCOMPARE(comunicaciones(), (QStringList{kGuardada, u"2030-07-03|DNI|20111222|PRESIDENTE"_s}));
}

void TstFRMPresentaCuenta::fechaDeUnaComunicacionGuardada()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(
        u"INSERT INTO PRESENTACUENTABANCARIA (IDCUENTA, EMPRESA, FECHA, TIPODOC, NUMERODOC, "
        "CARACTER) VALUES (?, ?, ?, ?, ?, 'VICEPRESIDENTE')"_s,
        {Fixture::kCuentaJuridica, Fixture::kJuridica, QDate(2030, 7, 1), Fixture::kVicepresidente.tipo,
         Fixture::kVicepresidente.numero});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(kPreguntaSalir, Dialogos::Respuesta::No);
    abrir([](FRMPresentaCuenta& v) {
        fecha(v, u"01/07/2030"_s);
        QCOMPARE(v.TXTDNIInsc->text(), Fixture::kVicepresidente.numero);
        QCOMPARE(v.TXTCaracterInsc->text(), u"VICEPRESIDENTE"_s);
        QVERIFY(!v.TXTApellidoInsc->isReadOnly());
        v.BTNSalir->click();
    });
    QCOMPARE(comunicaciones().size(), 2);
}

void TstFRMPresentaCuenta::imprimir_data()
{
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<bool>("aceptada");
    QTest::addColumn<QString>("pdf"); // empty: the printer dialog is cancelled
    QTest::newRow("hoy") << u"10/06/2030"_s << true << QString();
    QTest::newRow("ayer") << u"09/06/2030"_s << false << QString();
    QTest::newRow("PDF en una carpeta que no existe") << u"10/06/2030"_s << true << u"/no/existe/f11.pdf"_s;
}

void TstFRMPresentaCuenta::imprimir()
{
    QFETCH(QString, fecha);
    QFETCH(bool, aceptada);
    QFETCH(QString, pdf);
    BaseDePrueba base;
    DialogosGuion guion;
    if (aceptada && !pdf.isEmpty())
        guion.Impresora(true, pdf).Mensaje(
            {u"No se puede crear el archivo \"/no/existe/f11.pdf\". Compruebe que la "
             u"carpeta exista y que se pueda escribir en ella."_s,
             Dialogos::TituloAplicacion(), Dialogos::Icono::Critico});
    else if (aceptada)
        guion.Impresora(false).Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
    else
        guion.Mensaje(
            aviso(u"La fecha de presentación no es válida. Debe ser igual o posterior a la fecha actual."_s));
    guion.Mensaje(kPreguntaSalir, Dialogos::Respuesta::No);
    abrir([&](FRMPresentaCuenta& v) {
        ::fecha(v, fecha);
        QTest::mouseClick(v.ABTNImprimir, Qt::LeftButton);
        v.BTNSalir->click();
    });
    QCOMPARE(guion.Pendientes(), 0);
    // The printers and a PDF file, as in the presentation roads: no page range, no selection.
    if (aceptada)
        QCOMPARE(guion.opcionesImpresora, Dialogos::OpcionesImpresora::ImpresoraOPdf);
    // A modified window is saved before the date is checked.
    QCOMPARE(comunicaciones(),
             (QStringList{kGuardada, QDate::fromString(fecha, u"dd/MM/yyyy"_s).toString(Qt::ISODate) +
                                         u"|DNI|20111222|PRESIDENTE"_s}));
}

void TstFRMPresentaCuenta::personaElegidaSeGuardaYSePregunta_data()
{
    QTest::addColumn<bool>("otraFecha");
    QTest::addColumn<QStringList>("guardadas");
    const QString otra = u"|DNI|27777888|REPRESENTANTE LEGAL"_s;
    // A new date saved, then another person chosen and printed: the stored row is the printed one.
    QTest::newRow("tras guardar otra fecha") << true << QStringList{kGuardada, u"2030-06-10"_s + otra};
    // The stored communication as loaded: choosing alone is a change that "Salir" asks to save.
    QTest::newRow("comunicacion cargada") << false << QStringList{u"2023-04-20"_s + otra};
}

void TstFRMPresentaCuenta::personaElegidaSeGuardaYSePregunta()
{
    QFETCH(bool, otraFecha);
    QFETCH(QStringList, guardadas);
    BaseDePrueba base;
    DialogosGuion guion;
    if (otraFecha)
        guion.Impresora(false).Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
    guion.Mensaje(kPreguntaSalir, otraFecha ? Dialogos::Respuesta::No : Dialogos::Respuesta::Si);
    abrir([&](FRMPresentaCuenta& v) {
        if (otraFecha) {
            fecha(v, u"10/06/2030"_s);
            Pulsar(v.ABTNGuardar);
        }
        elegirPersona(v, Fixture::kRepLegalJuridica.numero);
        if (otraFecha)
            Pulsar(v.ABTNImprimir);
        Pulsar(v.BTNSalir);
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(comunicaciones(), guardadas);
}

void TstFRMPresentaCuenta::visualizarNoGuarda()
{
    BaseDePrueba base;
    GrabadorVistaPrevia grabador;
    DialogosGuion guion;
    guion.Mensaje(kPreguntaSalir, Dialogos::Respuesta::No);
    abrir([](FRMPresentaCuenta& v) {
        fecha(v, u"01/01/2020"_s);
        QTest::mouseClick(v.ABTNVisualizar, Qt::LeftButton);
        v.BTNSalir->click();
    });
    QCOMPARE(grabador.Pedidas().size(), 1);
    const SolicitudVistaPrevia& s = grabador.Pedidas().first();
    QCOMPARE(s.clave, u"11"_s);
    QCOMPARE(s.empresa, qint64(Fixture::kJuridica));
    QCOMPARE(s.fechaPresentacion, QDate(2020, 1, 1));
    QCOMPARE(s.numeroDoc, Fixture::kPresidente.numero);
    QCOMPARE(comunicaciones(), QStringList{kGuardada});
}

void TstFRMPresentaCuenta::personaQueYaNoPresentaConservaSusNombres_data()
{
    QTest::addColumn<QString>("sql"); // what takes the president off the company's presenters
    QTest::newRow("sin representación")
        << u"UPDATE INTEGRANTEEMP SET REPRESENTA = 'N' WHERE EMPRESA = 1 AND NUMERODOC = '20111222'"_s;
    QTest::newRow("integrante eliminado")
        << u"DELETE FROM INTEGRANTEEMP WHERE EMPRESA = 1 AND NUMERODOC = '20111222'"_s;
}

// The stored communication names the president, no longer among the company's presenters: the window shows
// his stored names, and "Guardar" untouched writes back what is stored.
void TstFRMPresentaCuenta::personaQueYaNoPresentaConservaSusNombres()
{
    QFETCH(QString, sql);
    BaseDePrueba base;
    base.conexion().Ejecutar(sql);
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    abrir([](FRMPresentaCuenta& v) {
        QCOMPARE(v.TXTDNIInsc->text(), Fixture::kPresidente.numero);
        QCOMPARE(v.TXTApellidoInsc->text() + u' ' + v.TXTNombreInsc->text(), u"MARTÍNEZ JORGE ALBERTO"_s);
        QTest::mouseClick(v.ABTNGuardar, Qt::LeftButton);
        v.BTNSalir->click();
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(comunicaciones(), QStringList{kGuardada});
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
}

QTEST_MAIN(TstFRMPresentaCuenta)
#include "tst_frmpresentacuenta.moc"
