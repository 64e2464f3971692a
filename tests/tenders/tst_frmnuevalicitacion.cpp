/*
 * Exercises the dialog that identifies a tender by client, number, year and type, working its
 * widgets as a user would over a test database. The usual path is fixture, scripts of expected
 * messages and windows, dialog, filling, then "Aceptar". Modal windows run inside the click that
 * opens them, so their answers must be scripted before that click. The outcome is read twice: from
 * the dialog, where ModalResult is -1 when accepted and 0 when cancelled, and from row counts
 * taken through the fixture, which tell committed rows from those left in the dialog's
 * transaction.
 */
#include "common/base/Conexion.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/FRMNuevoLugar.h"
#include "support/BaseOcupada.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"
#include "tenders/FRMNuevaLicitacion.h"
#include "works/FRMNuevoComitente.h"
#include "works/SelectorLugar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// Expected before a tender that is not yet recorded is stored. Tests that accept and tests that
// cancel share it, so a change of wording in the dialog is followed here once.
const Dialogos::Mensaje kConfirmacion{u"Se realizará la carga de la nueva licitación. ¿Continúa?"_s,
                                      u"Confirmación!"_s, Dialogos::Icono::Ninguno,
                                      Dialogos::Botones::AceptarCancelar};

// The dialog's complaints about its fields are expected with an empty title, unlike the
// confirmation, which has one.
Dialogos::Mensaje informacion(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Informacion};
}

// Fills all but the client, which the dialog preselects. The type is a position in the list: 0
// gives 'P', 1 gives 'R' and 3 gives 'N'. A negative one leaves the list alone, which on a dialog
// just opened means no type chosen.
void completar(FRMNuevaLicitacion& d, const QString& numero, const QString& anio, int tipo)
{
    d.TXTNroLic->setText(numero);
    d.TXTAnioLic->setText(anio);
    if (tipo >= 0) {
        d.CBTipoObra->setCurrentIndex(tipo);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
        // sent by hand for whatever the dialog ties to it.
        emit d.CBTipoObra->activated(tipo);
    }
}

} // namespace

// Qt Test runs a slot once for each row of the slot that has the same name plus "_data". The
// fixture, scripts and dialog are locals of the test, so no row inherits another's state.
class TstFRMNuevaLicitacion : public QObject
{
    Q_OBJECT

private slots:
    void abreConElPrimerComitente();
    void nuevaLicitacionGuardaSoloLaClave_data();
    void nuevaLicitacionGuardaSoloLaClave();
    void licitacionExistenteSeAceptaSinPregunta();
    void cancelarLaPreguntaNoGuardaElComitenteAgregado();
    void nuevaLocalidadNoGuardaElComitenteAgregado();
    void datosFaltantesOInvalidos_data();
    void datosFaltantesOInvalidos();
    void modoDeclaracionSoloAceptaExistentes();
    void numeroNoNumericoAvisaUnaVez_data();
    void numeroNoNumericoAvisaUnaVez();
    void baseOcupadaConservaLaEdicion_data();
    void baseOcupadaConservaLaEdicion();
};

// The client comes preselected but the type does not: that is what lets "Aceptar" tell a type that
// was never chosen, as the "sin tipo" row further on needs.
void TstFRMNuevaLicitacion::abreConElPrimerComitente()
{
    BaseDePrueba base;
    FRMNuevaLicitacion d;
    d.EstablecerModo(0);
    QVERIFY(MostrarActiva(&d));
    QCOMPARE(d.windowTitle(), u"Datos de la Licitación..."_s);
    QCOMPARE(d.CBComitentes->currentText(), u"COOPERATIVA DE VIVIENDA LOS ANDES LTDA."_s);
    QVERIFY(d.CMDAgregarComitente->isVisible());
    QCOMPARE(d.CBTipoObra->count(), 4);
    QCOMPARE(d.CBTipoObra->currentIndex(), -1);
}

// The number as typed: 0 and below too, as whole numbers of 16 bits.
void TstFRMNuevaLicitacion::nuevaLicitacionGuardaSoloLaClave_data()
{
    QTest::addColumn<int>("numero");
    QTest::newRow("12") << 12;
    QTest::newRow("cero") << 0;
    QTest::newRow("negativo") << -3;
}

// The tender is not in the fixture, so the dialog has to ask, insert and commit. The key is then
// checked in the object handed back and in the table.
void TstFRMNuevaLicitacion::nuevaLicitacionGuardaSoloLaClave()
{
    QFETCH(int, numero);
    BaseDePrueba base;
    DialogosGuion guion;
    // Scripted ahead because the question opens inside the click on "Aceptar", which does not
    // return until it is answered.
    guion.Mensaje(kConfirmacion, Dialogos::Respuesta::Aceptar);
    FRMNuevaLicitacion d;
    d.EstablecerModo(0);
    QVERIFY(MostrarActiva(&d));
    // Another client than the preselected one, so the stored key proves that the choice in the
    // list is what gets used.
    d.CBComitentes->setCurrentIndex(d.CBComitentes->findText(u"MUNICIPALIDAD DE VALDORA"_s));
    completar(d, QString::number(numero), u"2025"_s, 3); // "Nac."
    QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    QCOMPARE(d.ModalResult(), -1);
    const CLSLicitacion l = d.Licitacion();
    QCOMPARE(l.TipoLic, u"N"_s);
    QCOMPARE(l.AnioLic, 2025);
    QCOMPARE(l.NroLic, numero);
    QCOMPARE(l.Comitente, QString::number(Fixture::kComitenteMunicipalidad));
    // Committed: the fixture's own connection sees it.
    QCOMPARE(base.Contar(u"OBRALICITACION"_s,
                         u"\"AÑO\" = 2025 AND NUMERO = ? AND COMITENTE = ? AND TIPOLIC = 'N' "
                         "AND PLAZO IS NULL AND MONTOPRES IS NULL AND TIPOPRESEMP IS NULL"_s,
                         {numero, Fixture::kComitenteMunicipalidad}),
             1);
}

// The key is already recorded, so "Aceptar" closes the dialog with it at once. No message is
// scripted because none is expected, and the row count has to stay as it was.
void TstFRMNuevaLicitacion::licitacionExistenteSeAceptaSinPregunta()
{
    BaseDePrueba base;
    const qint64 antes = base.Contar(u"OBRALICITACION"_s);
    FRMNuevaLicitacion d;
    d.EstablecerModo(0);
    QVERIFY(MostrarActiva(&d));
    d.CBComitentes->setCurrentIndex(d.CBComitentes->findText(u"DIRECCIÓN PROVINCIAL DE VIALIDAD"_s));
    // Index 0 is 'P', the type under which this number and year are recorded for the chosen
    // client; another type would make it a different tender.
    completar(d, QString::number(Fixture::kLicitacionJuridicaNumero),
              QString::number(Fixture::kLicitacionAnio), 0);
    QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    QCOMPARE(d.ModalResult(), -1);
    QCOMPARE(base.Contar(u"OBRALICITACION"_s), antes);
}

// A client added from this dialog is written within the dialog's transaction, which only accepting
// the tender commits. Refusing the question must therefore drop the client along with the tender.
void TstFRMNuevaLicitacion::cancelarLaPreguntaNoGuardaElComitenteAgregado()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    // Runs when the client window opens, inside the click on the add button further down. It has
    // to be registered first, or that click would open a window with nobody to answer it.
    ventanas.Esperar<FRMNuevoComitente>([](FRMNuevoComitente& c) {
        c.TXTNombre->setText(u"ENTE PORTUARIO"_s);
        c.TXTDomicilio->setText(u"COSTANERA 1"_s);
        c.TXTTelefono->setText(u"0380-154411"_s);
        QTest::mouseClick(c.BotonAceptar(), Qt::LeftButton);
    });
    DialogosGuion guion;
    FRMNuevaLicitacion d;
    d.EstablecerModo(0);
    QVERIFY(MostrarActiva(&d));
    QTest::mouseClick(d.CMDAgregarComitente, Qt::LeftButton);
    // The new client is selected in the list although it is not committed yet: the dialog reads it
    // through its own transaction.
    QCOMPARE(d.CBComitentes->currentText(), u"ENTE PORTUARIO"_s);
    completar(d, u"1"_s, u"2025"_s, 1);
    guion.Mensaje(kConfirmacion, Dialogos::Respuesta::Cancelar);
    QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    // Cancelling the question closes the whole dialog as cancelled; it does not go back to
    // editing.
    QCOMPARE(d.ModalResult(), 0);
    QVERIFY(!d.isVisible());
    // Counted while the dialog object still exists, so the result does not depend on its
    // destructor undoing anything.
    QCOMPARE(base.Contar(u"COMITENTE"_s, u"NOMBRE = 'ENTE PORTUARIO'"_s), 0);
    QCOMPARE(base.Contar(u"OBRALICITACION"_s, u"\"AÑO\" = 2025 AND NUMERO = 1"_s), 0);
}

// A locality added in a later client's dialog is committed on its own: the client added before waits for
// the tender, as ever.
void TstFRMNuevaLicitacion::nuevaLocalidadNoGuardaElComitenteAgregado()
{
    BaseDePrueba base;
    // The name is read from the fixture because the list is worked by its visible text, while the
    // final count goes by the province's code, 1.
    const QString provincia = base.Valor(u"SELECT NOMBRE FROM PROVINCIA WHERE CODIGOPROV = 1"_s).toString();
    VentanasGuion ventanas;
    // Handlers for the same window type are used up in the order they are registered: the first
    // click adds the client, the second opens another client window only to reach the locality.
    ventanas.Esperar<FRMNuevoComitente>([](FRMNuevoComitente& c) {
        Teclear(c.TXTNombre, u"ENTE PORTUARIO"_s);
        Teclear(c.TXTDomicilio, u"COSTANERA 1"_s);
        Pulsar(c.BotonAceptar());
    });
    ventanas.Esperar<FRMNuevoComitente>([&](FRMNuevoComitente& c) {
        ElegirConRaton(c.Lugar->DCProvincia, provincia);
        Pulsar(c.Lugar->CMDNuevaLoc);
        // Reached once the nested locality window has closed. What was typed as "tandil" must come
        // back in capitals and already selected.
        QCOMPARE(c.Lugar->DCLocalidad->currentText(), u"TANDIL"_s);
        // The second client is given up, and the locality has to outlive that.
        Pulsar(c.BotonCancelar());
    });
    ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& d) {
        Teclear(d.TXTNombre, u"tandil"_s);
        Pulsar(d.BotonAceptar());
    });
    DialogosGuion guion;
    // The order follows the clicks: the locality question comes up within the second client
    // window, the tender's confirmation at the end.
    guion
        .Mensaje({u"Ingresa una nueva localidad para la provincia "_s + provincia, u"Información..."_s,
                  Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo},
                 Dialogos::Respuesta::Si)
        .Mensaje(kConfirmacion, Dialogos::Respuesta::Cancelar);
    FRMNuevaLicitacion d;
    d.EstablecerModo(0);
    QVERIFY(MostrarActiva(&d));
    Pulsar(d.CMDAgregarComitente);
    Pulsar(d.CMDAgregarComitente);
    completar(d, u"1"_s, u"2025"_s, 1);
    Pulsar(d.BotonAceptar());
    // Nothing left pending proves that both client windows, the locality window and the two
    // messages really appeared; without it, a handler that never ran would pass unnoticed.
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(d.ModalResult(), 0);
    // The two counts together are the point: one locality committed, no client, though the client
    // was written first.
    QCOMPARE(base.Contar(u"LOCALIDAD"_s, u"PROVINCIA = 1 AND NOMBRE = 'TANDIL'"_s), 1);
    QCOMPARE(base.Contar(u"COMITENTE"_s, u"NOMBRE = 'ENTE PORTUARIO'"_s), 0);
}

// The limits come from 16-bit whole numbers, whose largest value is 32767: 32768 is the first one
// refused. "4,5" is refused for its decimal comma, not for its size. In each row only one field is
// wrong, so the message expected does not depend on the order of the checks.
void TstFRMNuevaLicitacion::datosFaltantesOInvalidos_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("anio");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("sin número") << QString() << u"2025"_s << 0
                                << u"Debe ingresar el número de la licitación."_s;
    QTest::newRow("sin año") << u"4"_s << QString() << 0 << u"Debe ingresar el año de la licitación."_s;
    QTest::newRow("sin tipo") << u"4"_s << u"2025"_s << -1 << u"Debe ingresar el tipo de licitacion."_s;
    QTest::newRow("número mayor que 32767")
        << u"32768"_s << u"2025"_s << 0 << u"El número de licitación no es válido."_s;
    QTest::newRow("número con decimales")
        << u"4,5"_s << u"2025"_s << 0 << u"El número de licitación no es válido."_s;
    QTest::newRow("año mayor que 32767")
        << u"4"_s << u"40000"_s << 0 << u"El año ingresado no es un número válido."_s;
}

// A refused field must leave the dialog open for correction and the table untouched; the single
// scripted message has to be used up.
void TstFRMNuevaLicitacion::datosFaltantesOInvalidos()
{
    QFETCH(QString, numero);
    QFETCH(QString, anio);
    QFETCH(int, tipo);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    const qint64 antes = base.Contar(u"OBRALICITACION"_s);
    DialogosGuion guion;
    guion.Mensaje(informacion(mensaje));
    FRMNuevaLicitacion d;
    d.EstablecerModo(0);
    QVERIFY(MostrarActiva(&d));
    completar(d, numero, anio, tipo);
    QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(d.isVisible());
    QCOMPARE(base.Contar(u"OBRALICITACION"_s), antes);
}

// In mode 1 the dialog only finds tenders: an unknown key gets a message instead of the offer to
// create it, and clients cannot be added.
void TstFRMNuevaLicitacion::modoDeclaracionSoloAceptaExistentes()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(informacion(u"No existe una licitación con los datos ingresados."_s));
    FRMNuevaLicitacion d;
    d.EstablecerModo(1);
    QVERIFY(MostrarActiva(&d));
    QVERIFY(!d.CMDAgregarComitente->isVisible());
    d.CBComitentes->setCurrentIndex(d.CBComitentes->findText(u"DIRECCIÓN PROVINCIAL DE VIALIDAD"_s));
    completar(d, QString::number(Fixture::kLicitacionJuridicaNumero),
              QString::number(Fixture::kLicitacionAnio), 1);
    QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton); // 'R' is not recorded for this client
    QVERIFY(d.isVisible());
    // Same number and year, only the type changes from 'R' to 'P'. The dialog that has just
    // refused must accept without being reopened, which also shows that the type is part of the
    // key.
    completar(d, QString::number(Fixture::kLicitacionJuridicaNumero),
              QString::number(Fixture::kLicitacionAnio), 0);
    QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    QCOMPARE(d.ModalResult(), -1);
    QCOMPARE(d.GetTipoLicitacion(), u"P"_s);
}

void TstFRMNuevaLicitacion::numeroNoNumericoAvisaUnaVez_data()
{
    QTest::addColumn<QString>("como");
    // The object name of the widget that should hold the focus afterwards.
    QTest::addColumn<QString>("foco");
    QTest::newRow("Enter") << u"Enter"_s << u"TXTNroLic"_s;
    QTest::newRow("clic en Aceptar") << u"clic"_s << u"TXTNroLic"_s;
    // A warning only: Tab goes on to the year.
    QTest::newRow("Tab") << u"Tab"_s << u"TXTAnioLic"_s;
}

// A number that is no number is told once when the box is left, however it is left; Enter, as a click on
// "Aceptar", goes no further and leaves the focus in the box.
void TstFRMNuevaLicitacion::numeroNoNumericoAvisaUnaVez()
{
    QFETCH(QString, como);
    QFETCH(QString, foco);
    BaseDePrueba base;
    FRMNuevaLicitacion d;
    d.EstablecerModo(0);
    QVERIFY(MostrarActiva(&d));
    // Year and type are valid and the number is still empty, so the text typed next is the only
    // thing left to complain about.
    completar(d, QString(), u"2024"_s, 0);
    Escribir(d.TXTNroLic, u"abc"_s);
    // Created after the typing: the warning belongs to leaving the box, not to the keys pressed in
    // it.
    DialogosGuion guion;
    guion.Mensaje(informacion(u"El número de licitación no es válido."_s));
    if (como == u"Enter"_s)
        QTest::keyClick(d.TXTNroLic, Qt::Key_Return);
    else if (como == u"clic"_s)
        Clic(d.BotonAceptar());
    else
        QTest::keyClick(d.TXTNroLic, Qt::Key_Tab);
    // Lets queued events run before the checks, so that a late second warning or a delayed change
    // of focus shows up here.
    QCoreApplication::processEvents();
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(d.isVisible());
    QCOMPARE(Foco(), foco);
}

void TstFRMNuevaLicitacion::baseOcupadaConservaLaEdicion_data()
{
    QTest::addColumn<bool>("comitente"); // the busy "Aceptar" is the new client's, else the tender's
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("comitente agregado") << true << u"No se pudo cargar el nuevo comitente."_s;
    QTest::newRow("licitación nueva") << false << u"No se pudo cargar la nueva licitación."_s;
}

// Another program holds the database: "Aceptar" of the new client, or of the new tender, tells it once and
// stays open with what was typed; accepted again once the database is free, the tender and its client are
// committed.
void TstFRMNuevaLicitacion::baseOcupadaConservaLaEdicion()
{
    QFETCH(bool, comitente);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    // Commits on the fixture's connection first, so that it holds no open write of its own when
    // the busy database is staged.
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    FRMNuevaLicitacion d;
    d.EstablecerModo(0);
    QVERIFY(MostrarActiva(&d));
    if (comitente) {
        guion.Mensaje(MensajeBaseOcupada(mensaje));
        ventanas.Esperar<FRMNuevoComitente>([](FRMNuevoComitente& c) {
            Escribir(c.TXTNombre, u"ENTE PORTUARIO"_s);
            Escribir(c.TXTDomicilio, u"COSTANERA 1"_s);
            // The check handed over looks at the box after the refused attempt: the typed name
            // must still be there for the second try.
            AceptarConBaseOcupada(c, [&] { QCOMPARE(c.TXTNombre->text(), u"ENTE PORTUARIO"_s); });
        });
        Clic(d.CMDAgregarComitente);
        QCOMPARE(d.CBComitentes->currentText(), u"ENTE PORTUARIO"_s);
    } else {
        // A client added here would hold the dialog's transaction, and so the database, already.
        d.CBComitentes->setCurrentIndex(d.CBComitentes->findText(u"MUNICIPALIDAD DE VALDORA"_s));
    }
    completar(d, u"1"_s, u"2025"_s, 1);
    // With a client added, this is the only question left: the busy spell was over before the
    // tender was accepted.
    guion.Mensaje(kConfirmacion, Dialogos::Respuesta::Aceptar);
    if (comitente) {
        Clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    } else {
        // Here the question comes twice, since each click on "Aceptar" asks again: confirmation,
        // busy message, confirmation.
        guion.Mensaje(MensajeBaseOcupada(mensaje)).Mensaje(kConfirmacion, Dialogos::Respuesta::Aceptar);
        AceptarConBaseOcupada(d, [&] {
            QCOMPARE(d.TXTNroLic->text(), u"1"_s);
            QCOMPARE(d.TXTAnioLic->text(), u"2025"_s);
        });
    }
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(d.ModalResult(), -1);
    // The client row exists only in the case that added one, and then it was committed together
    // with the tender.
    QCOMPARE(base.Contar(u"COMITENTE"_s, u"NOMBRE = 'ENTE PORTUARIO'"_s), comitente ? 1 : 0);
    QCOMPARE(base.Contar(u"OBRALICITACION"_s, u"\"AÑO\" = 2025 AND NUMERO = 1"_s), 1);
}

// The class is declared in this source file, so the code moc generates for it has to be included
// after it, as the next line does.
QTEST_MAIN(TstFRMNuevaLicitacion)
#include "tst_frmnuevalicitacion.moc"
