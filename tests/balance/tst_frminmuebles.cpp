/*
 * Drives the list of a company's real-estate properties, its property editor and its net-value
 * editor by clicks and keystrokes against a test database, then reads the stored rows back. Each
 * test builds its own BaseDePrueba and prepares any special data, then queues the window callbacks
 * and expected messages, and only then calls MostrarFormulario. The callbacks do their work during
 * that call, and a click inside one callback can open the next window, whose own callback then
 * runs nested in it. After the call returns, Pendientes() at 0 shows that the expected windows
 * really appeared, and the database checks follow.
 */
#include "PruebaBienes.h"
#include "balance/FRMInmuebles.h"
#include "balance/FRMNuevoInmueble.h"
#include "balance/FRMValorNetoAmortInmuebles.h"
#include "common/base/Conexion.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/GrillaEditable.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/BaseOcupada.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/VentanasGuion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Respuesta = Dialogos::Respuesta;

using namespace PruebaBienes;

namespace {

// Expected message for a required value that is missing: empty title and information icon, unlike
// the ones the tests build with Aviso.
Dialogos::Mensaje falta(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Informacion};
}

// Only the question as it must appear. The answer the test gives is passed separately to
// guion.Mensaje, so the same question serves for accepting and for cancelling.
Dialogos::Mensaje preguntaEliminar()
{
    return {u"¿Está seguro de la eliminación del inmueble seleccionado?"_s, u"Advertencia"_s,
            Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar, Respuesta::Cancelar};
}

// Joins both total boxes so that one comparison covers them and a failure shows the two together.
// With both boxes empty the result is " | ", not an empty string.
QString totales(const FRMInmuebles& v)
{
    return v.TXTTotalCostoBal->text() + u" | "_s + v.TXTTotalValorNetoAmort->text();
}

// A property in CHACO with the required values only.
void llenarRequeridos(FRMNuevoInmueble& d)
{
    d.DCProvincia->setCurrentText(u"CHACO"_s);
    // Keys are sent instead of setText so that the box handles each character: the point typed in
    // "12.5" shows as a comma, "12,5", and is stored as 12.5.
    QTest::keyClicks(d.TXTCtoSBal, u"12.5"_s);
    QTest::keyClicks(d.TXTValorAmort, u"10"_s);
    // The apostrophe is deliberate: the text must reach the table unchanged, which would fail if
    // the value were pasted into the SQL between quotes.
    QTest::keyClicks(d.TXTNomenclatura, u"C I - S'B"_s);
    d.CBXAfectadoAct->setCurrentText(u"NO"_s);
}

} // namespace

// QTest runs each private slot as a test, and a slot with the same name plus _data supplies its
// rows. No state is kept in the class, so the tests do not depend on their order.
class TstFRMInmuebles : public QObject
{
    Q_OBJECT

private slots:
    void listaTotalesYBorrador_data();
    void listaTotalesYBorrador();
    void sinInmuebles();
    void nuevoSinOpcionalesGuardaNulos();
    void aceptarCompruebaEnOrden();
    void valorNetoDejadoPorUnaLista();
    void tabulacionEnOrdenDeLectura();
    void modificarVaciaLosOpcionales();
    void aceptarSinEditarConservaLoGuardado();
    void aniosConFraccionRechazados();
    void cifraGuardadaQueNoEsNumero();
    void eliminar_data();
    void eliminar();
    void fallaDeEscrituraNoDejaNada_data();
    void fallaDeEscrituraNoDejaNada();
    void baseOcupadaConservaLaEdicion_data();
    void baseOcupadaConservaLaEdicion();
    void valorNeto();
    void valorNetoSinEditarQuedaComoGuardado();
};

void TstFRMInmuebles::listaTotalesYBorrador_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("clave");
    // The mode passed to the window decides the key of the draft preview: 1 gives "6|1" and 2
    // gives "6Reimp|1".
    QTest::newRow("ordinary") << 1 << u"6|1"_s;
    QTest::newRow("correction") << 2 << u"6Reimp|1"_s;
}

void TstFRMInmuebles::listaTotalesYBorrador()
{
    QFETCH(int, modo);
    QFETCH(QString, clave);
    BaseDePrueba base;
    SinMarca(base);
    GrabadorVistaPrevia grabador;
    VentanasGuion ventanas;
    // A QCOMPARE that fails in a callback returns from the callback, not from the test function,
    // so the clicks after it are skipped.
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        QCOMPARE(v.windowTitle(), u"Bienes Raíces de propiedad de la empresa..."_s);
        QCOMPARE(v.Grilla()->CantidadFilas(), 1);
        QCOMPARE(v.Grilla()->Valor(u"NOMBREPROVINCIA"_s).toString(), u"VALDORA"_s);
        QCOMPARE(totales(v), u"4.000.000,00 | 3.000.000,00"_s);
        Clic(v.BotonBorrador());
        Clic(v.BotonSalir());
    });
    // The window is opened through the program's registered function instead of being built here,
    // so the registration is tested too. It is verified before the call because an empty entry
    // could not be called.
    const VentanasRegistradas registradas = VentanasDelPrograma();
    QVERIFY(registradas.Inmuebles);
    registradas.Inmuebles(kJuridica, modo);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(grabador.Resumen(), QStringList{clave});
    QCOMPARE(Modificado(), u"N"_s); // saved with nothing changed
}

void TstFRMInmuebles::sinInmuebles()
{
    BaseDePrueba base;
    // Property 2 gets a cost of 0 so that a zero total can be told apart from no total: a company
    // without properties shows empty boxes, one whose costs add up to 0 shows "0".
    base.conexion().Ejecutar(u"UPDATE BIENESRAICES SET VALORCOSTO = 0 WHERE ID = 2"_s);
    // Confirmed before a window opens, so that the forms read the changed value.
    base.Confirmar();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        QCOMPARE(totales(v), u" | "_s);
        // With no row in the list there is nothing to edit or delete, so both buttons must be
        // disabled.
        QVERIFY(!v.BotonModificar()->isEnabled());
        QVERIFY(!v.BotonEliminar()->isEnabled());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        QCOMPARE(totales(v), u"0 | 700.000,00"_s);
        Clic(v.BotonSalir());
    });
    // The two callbacks wait for the same window type and are used in the order queued, so the
    // company without properties must be opened first.
    FRMInmuebles(nullptr).MostrarFormulario(QString::number(Fixture::kAsociada), 1);
    FRMInmuebles(nullptr).MostrarFormulario(QString::number(Fixture::kFisica), 1);
    QCOMPARE(ventanas.Pendientes(), 0);
}

void TstFRMInmuebles::nuevoSinOpcionalesGuardaNulos()
{
    BaseDePrueba base;
    SinMarca(base);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        Clic(v.BotonNuevo());
        QCOMPARE(v.Grilla()->CantidadFilas(), 2);
        QCOMPARE(v.Grilla()->Valor(u"ID"_s).toInt(), 3); // the table's highest id plus 1
        // The totals include the new row at once, before "Guardar": 4.000.000 + 12,50 and
        // 3.000.000 + 10.
        QCOMPARE(totales(v), u"4.000.012,50 | 3.000.010,00"_s);
        // Needed before "Salir", because leaving the list without saving undoes what was done in
        // it.
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoInmueble>([](FRMNuevoInmueble& d) {
        QCOMPARE(d.windowTitle(), u"Nuevo Inmueble..."_s);
        QCOMPARE(d.DCProvincia->currentIndex(), -1);
        llenarRequeridos(d);
        QCOMPARE(d.TXTCtoSBal->text(), u"12,5"_s);
        Clic(d.BotonAceptar());
    });
    FRMInmuebles v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);

    // A separate connection sees only committed data, so this proves that "Guardar" really
    // committed. The inner join returns a row only if both the property and its link to the
    // company were written.
    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT * FROM BIENESRAICES B JOIN BIENESRAICESEMP BE ON BE.IDBIEN = B.ID "
                                "WHERE B.ID = 3"_s);
    QVERIFY(q.next());
    QCOMPARE(q.value(u"EMPRESA"_s).toInt(), Fixture::kJuridica);
    // 5 is the stored code for CHACO; the editor shows the name and the table keeps the number.
    QCOMPARE(q.value(u"PROVINCIA"_s).toInt(), 5);
    QCOMPARE(q.value(u"VALORCOSTO"_s).toDouble(), 12.5);
    QCOMPARE(q.value(u"NOMENCLATURA"_s).toString(), u"C I - S'B"_s);
    QCOMPARE(q.value(u"AFECTADOACT"_s).toString(), u"N"_s);
    // An optional box left empty must be stored as NULL, not as 0 or ''. The column name is passed
    // to QVERIFY2 so that a failure says which one it was.
    for (const QString& columna : {u"ANIOADQ"_s, u"ANIOCONST"_s, u"SUPERFICIE"_s, u"SUPCUBIERTA"_s})
        QVERIFY2(q.value(columna).isNull(), qPrintable(columna));
    QCOMPARE(q.value(u"VALORNETOAMORT"_s).toDouble(), 10.0);
    // The check box was never touched, and unchecked is written as "N", not left NULL.
    QCOMPARE(q.value(u"PRENDADO"_s).toString(), u"N"_s);
    QCOMPARE(Modificado(), u"S"_s);
}

void TstFRMInmuebles::aceptarCompruebaEnOrden()
{
    BaseDePrueba base;
    DialogosGuion guion;
    // The order of this list is the order under test: one message for leaving the year box, then
    // one for each of the five clicks on "Aceptar". Each click stops at the first missing value,
    // so the test fills that one and clicks again to reach the next.
    guion.Mensaje(Aviso(u"El año de adquisición no es un número válido."_s))
        .Mensaje(falta(u"Debe ingresar el Valor de Costo del inmueble"_s))
        .Mensaje(falta(u"Debe seleccionar la provincia en la que se encuentra el inmueble"_s))
        .Mensaje(falta(u"Debe ingresar el Valor Neto de Amortización"_s))
        .Mensaje(falta(u"Debe ingresar la nomenclatura catastral del inmueble"_s))
        .Mensaje(falta(u"Debe indicar si el inmueble está o no afectado a la actividad."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        Clic(v.BotonNuevo());
        // A cancelled editor must leave the list with its single row and with nothing to save.
        QCOMPARE(v.Grilla()->CantidadFilas(), 1);
        QVERIFY(!v.Modificado());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoInmueble>([&guion](FRMNuevoInmueble& d) {
        d.TXTAnioAdq->setFocus();
        // The box accepts the letter while typing; the value is only judged when the focus leaves,
        // which is why Tab must bring the message and the focus must end up back here.
        QTest::keyClicks(d.TXTAnioAdq, u"19a55"_s);
        QCOMPARE(d.TXTAnioAdq->text(), u"19a5"_s); // four characters at most
        QTest::keyClick(d.TXTAnioAdq, Qt::Key_Tab);
        Asentar();
        QCOMPARE(QApplication::focusWidget(), d.TXTAnioAdq);
        // The year is optional, so emptying it removes the error and lets "Aceptar" go on to the
        // required values.
        d.TXTAnioAdq->clear();
        Clic(d.BotonAceptar());
        QTest::keyClicks(d.TXTCtoSBal, u"1"_s);
        Clic(d.BotonAceptar());
        d.DCProvincia->setCurrentText(u"SALTA"_s);
        Clic(d.BotonAceptar());
        QTest::keyClicks(d.TXTValorAmort, u"1"_s);
        Clic(d.BotonAceptar());
        QTest::keyClicks(d.TXTNomenclatura, u"X"_s);
        Clic(d.BotonAceptar());
        // Checked before "Cancelar", so all six messages came from the steps above and none is
        // left for closing the dialog.
        QCOMPARE(guion.Pendientes(), 0);
        Clic(d.BotonCancelar());
    });
    FRMInmuebles v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// A net value that is not a number, left for a drop-down list chosen with the mouse, is refused as when Tab
// leaves it, and so is "Aceptar"; mended, it is what the row stores.
void TstFRMInmuebles::valorNetoDejadoPorUnaLista()
{
    BaseDePrueba base;
    const auto noEsNumero = Aviso(u"El valor neto de amortización no es un número válido."_s);
    DialogosGuion guion;
    guion.Mensaje(noEsNumero).Mensaje(noEsNumero);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        Clic(v.BotonNuevo());
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoInmueble>([&guion](FRMNuevoInmueble& d) {
        d.DCProvincia->setCurrentText(u"CHACO"_s);
        Escribir(d.TXTNomenclatura, u"C I"_s);
        Escribir(d.TXTCtoSBal, u"7"_s);
        // Each typed point becomes a comma, so the thousands separator turns "1.500,005" into
        // "1,500,005", which has two commas and is no number.
        Escribir(d.TXTValorAmort, u"1.500,005"_s);
        QCOMPARE(d.TXTValorAmort->text(), u"1,500,005"_s);
        // Choosing with the mouse moves the focus off the bad value, which must give exactly one
        // message and return the focus. The choice itself survives: the row ends up with
        // AFECTADOACT "S".
        ElegirConRaton(d.CBXAfectadoAct, u"SI"_s);
        QCOMPARE(guion.Mostrados().size(), 1);
        QCOMPARE(QApplication::focusWidget(), d.TXTValorAmort);
        // Exactly one more message is expected, so the click must not report the same bad value
        // twice, once for the lost focus and once for "Aceptar".
        Clic(d.BotonAceptar());
        Asentar();
        QCOMPARE(guion.Mostrados().size(), 2);
        QCOMPARE(QApplication::focusWidget(), d.TXTValorAmort);
        QVERIFY(d.isVisible());
        // Escribir replaces the text of the box, while QTest::keyClicks adds to what is already
        // there.
        Escribir(d.TXTValorAmort, u"1500"_s);
        Clic(d.BotonAceptar());
    });
    FRMInmuebles v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT * FROM BIENESRAICES B JOIN BIENESRAICESEMP BE ON BE.IDBIEN = B.ID "
                                "WHERE B.ID = 3"_s);
    QVERIFY(q.next());
    QCOMPARE(q.value(u"AFECTADOACT"_s).toString(), u"S"_s);
    QCOMPARE(q.value(u"VALORCOSTO"_s).toDouble(), 7.0);
    QCOMPARE(q.value(u"VALORNETOAMORT"_s).toDouble(), 1500.0);
}

// The dialog opens in its first box, and Tab goes along its two columns row by row, buttons last.
void TstFRMInmuebles::tabulacionEnOrdenDeLectura()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        Clic(v.BotonNuevo());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoInmueble>([](FRMNuevoInmueble& d) {
        QCOMPARE(Foco(), u"DCProvincia"_s);
        // The start box is checked above, so 14 steps cover the other twelve boxes and the two
        // buttons. The list needs its outer parentheses because the macro would otherwise take the
        // commas inside the braces as argument separators.
        QCOMPARE(RecorridoTab(14),
                 (QStringList{u"CBXAfectadoAct"_s, u"TXTNomenclatura"_s, u"TXTNroInscr"_s, u"TXTDestino"_s,
                              u"TXTAnioAdq"_s, u"TXTSupTerreno"_s, u"TXTAnioConst"_s, u"TXTSupCubierta"_s,
                              u"TXTCtoSBal"_s, u"CHKPrendado"_s, u"TXTValorAmort"_s, u"TXTObservacion"_s,
                              u"Aceptar"_s, u"Cancelar"_s}));
        Clic(d.BotonCancelar());
    });
    FRMInmuebles v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
}

void TstFRMInmuebles::modificarVaciaLosOpcionales()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        Clic(v.BotonModificar());
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoInmueble>([](FRMNuevoInmueble& d) {
        QCOMPARE(d.windowTitle(), u"Editar Inmueble..."_s);
        QCOMPARE(d.DCProvincia->currentText(), u"VALDORA"_s);
        QCOMPARE(d.TXTAnioConst->text(), u"2011"_s);
        QCOMPARE(d.TXTSupCubierta->text(), u"850,5"_s);
        // The editor shows the plain figure, without the thousands separators and decimals the
        // list uses for the same amount ("4.000.000,00").
        QCOMPARE(d.TXTCtoSBal->text(), u"4000000"_s);
        QCOMPARE(d.CBXAfectadoAct->currentText(), u"SI"_s);
        // Two optional values are emptied and two are left alone, so the checks can tell that the
        // cleared ones become NULL while the acquisition year and covered area keep their values.
        d.TXTAnioConst->clear();
        d.TXTSupTerreno->clear();
        d.DCProvincia->setCurrentText(u"SALTA"_s);
        d.CHKPrendado->setChecked(true);
        Clic(d.BotonAceptar());
    });
    FRMInmuebles v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);

    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT * FROM BIENESRAICES B JOIN BIENESRAICESEMP BE ON BE.IDBIEN = B.ID "
                                "WHERE B.ID = 1"_s);
    QVERIFY(q.next());
    QVERIFY(q.value(u"ANIOCONST"_s).isNull());
    QVERIFY(q.value(u"SUPERFICIE"_s).isNull());
    QCOMPARE(q.value(u"ANIOADQ"_s).toInt(), 2010);
    QCOMPARE(q.value(u"SUPCUBIERTA"_s).toDouble(), 850.5);
    // 18 is the code of SALTA, chosen in the editor in place of VALDORA.
    QCOMPARE(q.value(u"PROVINCIA"_s).toInt(), 18);
    QCOMPARE(q.value(u"PRENDADO"_s).toString(), u"S"_s);
    QCOMPARE(q.value(u"FECHACIERREBAL"_s).toDate(), Fixture::kBalanceUltimo);
}

// A record accepted with no edit stays exactly as stored, column by column: a year 0 stays 0 (and shows
// "0"), a Null year stays Null (and shows empty), '' stays '', an area keeps every digit.
void TstFRMInmuebles::aceptarSinEditarConservaLoGuardado()
{
    // Holds the updates that prepare the row, the query that reads it and the id bound to the ? in
    // each. The query joins both tables so that a change in either one is noticed.
    const Guardado inmueble{
        {u"UPDATE BIENESRAICES SET ANIOADQ = 0, ANIOCONST = NULL, DESTINO = NULL, NUMEROINSCREGPROP = '', "
         u"SUPERFICIE = 123456789012.3456, SUPCUBIERTA = NULL WHERE ID = ?"_s,
         u"UPDATE BIENESRAICESEMP SET OBSERVACIONES = NULL, PRENDADO = NULL WHERE IDBIEN = ?"_s},
        u"SELECT * FROM BIENESRAICES B JOIN BIENESRAICESEMP BE ON BE.IDBIEN = B.ID WHERE B.ID = ?"_s,
        Fixture::kInmuebleJuridica};
    AceptarSinEditar<FRMInmuebles, FRMNuevoInmueble>(
        inmueble, [](FRMInmuebles& v) { Clic(v.BotonModificar()); },
        [](FRMNuevoInmueble& d) {
            QCOMPARE(d.TXTAnioAdq->text(), u"0"_s);
            QCOMPARE(d.TXTAnioConst->text(), QString());
            // Sixteen significant digits, close to what a double can hold: at this size
            // neighbouring values lie about 0.000015 apart, so the four decimals survive.
            // Formatting with 15 digits would already give 123456789012,346.
            QCOMPARE(d.TXTSupTerreno->text(), u"123456789012,3456"_s);
        });
}

// A year typed with a fraction is no year: each is refused with its message until it is a whole number.
void TstFRMInmuebles::aniosConFraccionRechazados()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(Aviso(u"El año de adquisición debe ser un número entero de -32.768 a 32.767."_s))
        .Mensaje(Aviso(u"El año de construcción debe ser un número entero de -32.768 a 32.767."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        Clic(v.BotonModificar());
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoInmueble>([](FRMNuevoInmueble& d) {
        Escribir(d.TXTAnioAdq, u"2,5"_s);
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        // With the first year mended, the next "Aceptar" gets as far as the second, so each
        // message appears once. A year as small as 2 is accepted: the rule is a whole number
        // within the range.
        Escribir(d.TXTAnioAdq, u"2"_s);
        Escribir(d.TXTAnioConst, u"3,5"_s);
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        Escribir(d.TXTAnioConst, u"4"_s);
        Clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    FRMInmuebles v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // In SQL, || gives NULL if either side is NULL, so this one comparison also fails when a year
    // was lost.
    QCOMPARE(Valor(u"SELECT ANIOADQ || '|' || ANIOCONST FROM BIENESRAICES WHERE ID = ?"_s,
                   {Fixture::kInmuebleJuridica})
                 .toString(),
             u"2|4"_s);
}

// A value another tool left as text opens the list all the same, with the cost's total empty: the
// property's editor shows it and refuses it with the message that names it until a figure is typed; an
// emptied box is refused too, so the stored value never becomes NULL unnoticed.
void TstFRMInmuebles::cifraGuardadaQueNoEsNumero()
{
    BaseDePrueba base;
    // SQLite lets a numeric column hold text that cannot be converted, so the row can really
    // contain 'abc'.
    base.conexion().Ejecutar(u"UPDATE BIENESRAICES SET VALORCOSTO = 'abc' WHERE ID = ?"_s,
                             {Fixture::kInmuebleJuridica});
    base.Confirmar();
    DialogosGuion guion;
    const Dialogos::Mensaje rechazo =
        Aviso(u"El valor de costo guardado para el inmueble C I - S A - M 45 - P 12 no es un "
              u"número válido: «abc». Corríjalo antes de continuar."_s);
    // The same message is expected twice, once for the untouched "abc" and once for the emptied
    // box: it quotes the stored value, not what the box holds at that moment.
    guion.Mensaje(rechazo).Mensaje(rechazo);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        // The total stays empty instead of showing a sum that leaves out the unreadable cost.
        QCOMPARE(v.TXTTotalCostoBal->text(), QString());
        Clic(v.BotonModificar());
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoInmueble>([](FRMNuevoInmueble& d) {
        QCOMPARE(d.TXTCtoSBal->text(), u"abc"_s);
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        Escribir(d.TXTCtoSBal, QString());
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        Escribir(d.TXTCtoSBal, u"1500"_s);
        Clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    FRMInmuebles v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(
        Valor(u"SELECT VALORCOSTO FROM BIENESRAICES WHERE ID = ?"_s, {Fixture::kInmuebleJuridica}).toString(),
        u"1500"_s);
}

void TstFRMInmuebles::eliminar_data()
{
    QTest::addColumn<bool>("compartido");
    QTest::newRow("only this company") << false;
    QTest::newRow("also another company") << true;
}

void TstFRMInmuebles::eliminar()
{
    QFETCH(bool, compartido);
    BaseDePrueba base;
    SinMarca(base);
    if (compartido) {
        // A link from a second company to the same property. Deleting it from the first company's
        // list must then remove only that company's link.
        base.Insertar(u"BIENESRAICESEMP"_s, {{u"IDBIEN"_s, Fixture::kInmuebleJuridica},
                                             {u"EMPRESA"_s, Fixture::kFisica},
                                             {u"VALORNETOAMORT"_s, 1.0}});
        base.Confirmar();
    }
    DialogosGuion guion;
    // One question for each of the two times the list is opened, both accepted.
    guion.Mensaje(preguntaEliminar(), Respuesta::Aceptar).Mensaje(preguntaEliminar(), Respuesta::Aceptar);
    VentanasGuion ventanas;
    // Left with "Salir", the deletion is undone; saved, it stays.
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        Clic(v.BotonEliminar());
        QCOMPARE(v.Grilla()->CantidadFilas(), 0);
        QCOMPARE(totales(v), u" | "_s);
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        // The row is back because the first window was left without saving.
        QCOMPARE(v.Grilla()->CantidadFilas(), 1);
        Clic(v.BotonEliminar());
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    FRMInmuebles(nullptr).MostrarFormulario(kJuridica, 1);
    FRMInmuebles(nullptr).MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(Contar(u"BIENESRAICESEMP"_s, u"EMPRESA = 1"_s), 0);
    // The property row itself goes only when no other company is linked to it.
    QCOMPARE(Contar(u"BIENESRAICES"_s, u"ID = ?"_s, {Fixture::kInmuebleJuridica}), compartido ? 1 : 0);
    QCOMPARE(Modificado(), u"S"_s);
}

void TstFRMInmuebles::fallaDeEscrituraNoDejaNada_data()
{
    QTest::addColumn<QString>("disparador");
    QTest::addColumn<bool>("nuevo");
    QTest::addColumn<QString>("mensaje");
    // Both rows make the write to the link table fail, because that is where a half-done save
    // could remain: the property is written first and its link second.
    QTest::newRow("link of a new property")
        << u"BEFORE INSERT ON BIENESRAICESEMP"_s << true << u"No pudo cargarse el inmueble."_s;
    QTest::newRow("link of an edited property") << u"BEFORE UPDATE ON BIENESRAICESEMP"_s << false
                                                << u"No pudo actualizarse los datos del inmueble."_s;
}

void TstFRMInmuebles::fallaDeEscrituraNoDejaNada()
{
    QFETCH(QString, disparador);
    QFETCH(bool, nuevo);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    // The event is joined into the text because a trigger definition cannot take bound values.
    // RAISE(ABORT) undoes only the statement that failed and leaves the transaction open, so the
    // property row written just before has to be undone by the program.
    base.conexion().Ejecutar(u"CREATE TRIGGER RECHAZO "_s + disparador +
                             u" BEGIN SELECT RAISE(ABORT, 'rechazado'); END"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(Aviso(mensaje));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInmuebles>([nuevo](FRMInmuebles& v) {
        Clic(nuevo ? v.BotonNuevo() : v.BotonModificar());
        QVERIFY(!v.Modificado());
        // Clicked although nothing should be pending: if the failed save had left the property row
        // behind, this would commit it and the counts below would show it.
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoInmueble>([nuevo](FRMNuevoInmueble& d) {
        if (nuevo)
            llenarRequeridos(d);
        else
            d.TXTNomenclatura->setText(u"OTRA"_s);
        Clic(d.BotonAceptar());
        // After a failed write the editor stays open, so the callback has to close it with
        // "Cancelar".
        QVERIFY(d.isVisible());
        Clic(d.BotonCancelar());
    });
    FRMInmuebles v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    // The property row written before the refused link was not kept.
    QCOMPARE(Contar(u"BIENESRAICES"_s), 2);
    QCOMPARE(Valor(u"SELECT NOMENCLATURA FROM BIENESRAICES WHERE ID = 1"_s).toString(),
             u"C I - S A - M 45 - P 12"_s);
}

void TstFRMInmuebles::baseOcupadaConservaLaEdicion_data()
{
    QTest::addColumn<bool>("nuevo");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("new property") << true << u"No pudo cargarse el inmueble."_s;
    QTest::newRow("edited property") << false << u"No pudo actualizarse los datos del inmueble."_s;
}

// Another program holds the database: "Aceptar" of the property's editor tells it and keeps the editor
// open with the user's edit, which is written once the database is free.
void TstFRMInmuebles::baseOcupadaConservaLaEdicion()
{
    QFETCH(bool, nuevo);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    DialogosGuion guion;
    // The usual failure text comes first and the reason on a second line, so the user can tell a
    // busy database from a rejected write.
    guion.Mensaje(Aviso(mensaje + u"\n"_s + kBaseOcupada));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInmuebles>([nuevo](FRMInmuebles& v) {
        Clic(nuevo ? v.BotonNuevo() : v.BotonModificar());
        QVERIFY(v.Modificado());
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoInmueble>([&](FRMNuevoInmueble& d) {
        if (nuevo)
            llenarRequeridos(d);
        // Replaces the text llenarRequeridos typed, so the new and the edited property can be
        // looked for by the same value afterwards.
        Escribir(d.TXTNomenclatura, u"C II - S B - M 7"_s);
        // The lambda checks that the typed text is still in the box after the refusal. Capturing
        // by reference is fine because it runs while this callback is still active.
        AceptarConBaseOcupada(d, [&] { QCOMPARE(d.TXTNomenclatura->text(), u"C II - S B - M 7"_s); });
    });
    FRMInmuebles v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(Contar(u"BIENESRAICES"_s, u"NOMENCLATURA = 'C II - S B - M 7'"_s), 1);
    // Three rows for a new property, not four: the refused attempt must not leave a second copy.
    // An edit keeps the two there were.
    QCOMPARE(Contar(u"BIENESRAICES"_s), nuevo ? 3 : 2);
}

void TstFRMInmuebles::valorNeto()
{
    BaseDePrueba base;
    SinMarca(base);
    DialogosGuion guion;
    // The first answer cancels a deletion, which must not count as a change; otherwise the
    // net-value editor would refuse to open. The second message comes from that editor when the
    // value is empty.
    guion.Mensaje(preguntaEliminar(), Respuesta::Cancelar)
        .Mensaje(Aviso(u"No es posible modificar el valor neto de amortización del inmueble VALDORA"_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInmuebles>([&guion](FRMInmuebles& v) {
        Clic(v.BotonEliminar()); // refused: nothing unsaved
        Clic(v.CMDModifValorNeto);
        QCOMPARE(guion.Pendientes(), 0);
        // The list shows the new net value as soon as the editor closes, without being reopened.
        QCOMPARE(totales(v), u"4.000.000,00 | 2.500.000,00"_s);
        // After a change, the editor waits for "Guardar".
        v.MarcarModificado();
        guion.Mensaje(
            Aviso(u"Primero debe guardar los datos antes de modificar el Valor Neto de Amortización."_s));
        Clic(v.CMDModifValorNeto);
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMValorNetoAmortInmuebles>([](FRMValorNetoAmortInmuebles& e) {
        QCOMPARE(e.windowTitle(), u"Valor Neto de Amortización de los Inmuebles..."_s);
        GrillaEditable* g = e.Grilla();
        QCOMPARE(g->CantidadFilas(), 1);
        QCOMPARE(
            (QStringList{g->Texto(0, 0), g->Texto(0, 1), g->Texto(0, 2), g->Texto(0, 3)}),
            (QStringList{u"C I - S A - M 45 - P 12"_s, u"VALDORA"_s, u"4.000.000,00"_s, u"3.000.000,00"_s}));
        g->IrACelda(0, 3);
        // Twelve presses because "3.000.000,00" has twelve characters.
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(g, Qt::Key_Backspace);
        QCOMPARE(g->Texto(0, 3), QString());
        Clic(e.BotonGuardar()); // an empty net value cannot be written
        // Typed without choosing the cell again: after the refused save the grid must still be on
        // the same cell, ready for the new figure.
        QTest::keyClicks(g, u"2500000"_s);
        Clic(e.BotonGuardar());
        Clic(e.BotonSalir());
    });
    FRMInmuebles v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(Valor(u"SELECT VALORNETOAMORT FROM BIENESRAICESEMP WHERE IDBIEN = 1"_s).toDouble(), 2500000.0);
    // "Guardar" of the list is never clicked in this test, so the net-value editor saves and sets
    // the mark by itself.
    QCOMPARE(Modificado(), u"S"_s);
}

// "Guardar" in the net-value editor with nothing typed keeps the stored net value with every decimal.
void TstFRMInmuebles::valorNetoSinEditarQuedaComoGuardado()
{
    BaseDePrueba base;
    // Three decimals, while the grid shows two: writing back the displayed "1.234,57" would turn
    // 1234.567 into 1234.57.
    base.conexion().Ejecutar(u"UPDATE BIENESRAICESEMP SET VALORNETOAMORT = 1234.567 WHERE IDBIEN = 1"_s);
    base.Confirmar();
    // Taken after the preparation is confirmed, so the comparison at the end covers only what the
    // editor did. An empty list of differences means no compared cell changed, not just the net
    // value.
    const QStringList antes = CeldasDeLaBase();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMValorNetoAmortInmuebles>([](FRMValorNetoAmortInmuebles& e) {
        QCOMPARE(e.Grilla()->Texto(0, 3), u"1.234,57"_s);
        Clic(e.BotonGuardar());
        Clic(e.BotonSalir());
    });
    FRMValorNetoAmortInmuebles e;
    e.MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
}

// Creates the application object the widgets need and runs the slots. The moc include must follow
// the class, because Q_OBJECT is used in a source file and not in a header.
QTEST_MAIN(TstFRMInmuebles)
#include "tst_frminmuebles.moc"
