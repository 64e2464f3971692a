/*
 * Drives the window that lists a company's balances with real button clicks over a test database.
 * Each test builds its own BaseDePrueba, queues the messages, typed answers and child windows it
 * expects, and then clicks; the queued handlers run inside that click, so the script has to be
 * complete before it. Results are read back over a separate Conexion, which tells what was
 * committed from what the window still holds as pending. The clock is fixed around each test,
 * because the rules for a closing date depend on today.
 */
#include "balance/FRMBalance.h"
#include "balance/FRMBalancesExistentes.h"
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/GrillaEditable.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/BaseOcupada.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Respuesta = Dialogos::Respuesta;

namespace {

// The window takes the company as text, while the queries below write it as EMPRESA = 1, so both
// must go on naming the same fixture company.
const QString kJuridica = QString::number(Fixture::kJuridica);

Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion()};
}

// The final No belongs to the expected question and is not the test's reply; the reply is the
// second argument given to guion.Mensaje().
Dialogos::Mensaje preguntaEliminar()
{
    return {u"¿Confirma la eliminación del balance seleccionado?"_s, u"Advertencia!"_s,
            Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, Respuesta::No};
}

// Scripted right after preguntaEliminar() whenever the selected row is the presented balance; a No
// here cancels the deletion although the first question got a Yes.
Dialogos::Mensaje preguntaPresentado()
{
    return {u"El balance que va a eliminar es el que va presentar. ¿Continúa de todas formas?"_s,
            Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, Respuesta::No};
}

// Keeps the order of the rows shown, so comparing the result with a list also checks the sort,
// newest closing first.
QStringList fechas(FRMBalancesExistentes& v)
{
    QStringList r;
    for (int f = 0; f < v.Grilla()->CantidadFilas(); ++f)
        r << v.Grilla()->Modelo()->index(f, 0).data().toString();
    return r;
}

// Committed rows, as another window sees them.
qint64 contar(const QString& tabla, const QString& filtro, const QVariantList& valores = {})
{
    // tabla and filtro are joined into the SQL text and valores are bound, so filtro needs one ?
    // for each value, in the same order.
    Conexion otra;
    return otra.Valor(u"SELECT COUNT(*) FROM "_s + tabla + u" WHERE "_s + filtro, valores).toLongLong();
}

// The closing date marked as the presented balance. It turns null once the deletion of that
// balance is written, and is set again when a new newest balance takes its place.
QVariant presentada()
{
    Conexion otra;
    return otra.Valor(u"SELECT FECHACIERREEJER FROM DATOSEMP WHERE EMPRESA = 1 AND TIPOTRAMITE <> 'L'"_s);
}

} // namespace

class TstFRMBalancesExistentes : public QObject
{
    Q_OBJECT

private slots:
    // With today at 15/05/2024, 16/05/2024 is tomorrow and 30/04/2024 is already past, which the
    // rejected dates rely on. Qt Test runs cleanup() after a failed test too, so the fixed time
    // does not leak into the next one.
    void init() { Reloj::FijarAhora(QDateTime(QDate(2024, 5, 15), QTime(10, 0))); }
    void cleanup() { Reloj::FijarAhora({}); }
    void sinMesDeCierreNoAbre();
    void fechasRechazadas_data();
    void fechasRechazadas();
    void nuevoAbreElBalance();
    void baseOcupadaConservaLaFechaTecleada();
    void eliminacionEsperaAGuardar();
    void eliminacionSeEscribeConNuevo();
    void abreDesdeElMenu();
};

void TstFRMBalancesExistentes::sinMesDeCierreNoAbre()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET CIERREEJER = NULL WHERE CODIGO = 1"_s);
    // The window works on its own connection and would not see the missing closing month without
    // this commit.
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(
        aviso(u"Imposible continuar. Debe ingresar el mes de cierre de ejercicio en los datos sociales "
              u"de la empresa."_s));
    VentanasGuion ventanas; // never shown
    FRMBalancesExistentes v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Mostradas(), QStringList());
}

// Each date gets past the checks that the other rows aim at: 30/04/2024 is real and not in the
// future but closes in April instead of December, and 31/12/2023 has the right month but is taken.
void TstFRMBalancesExistentes::fechasRechazadas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("not a date") << u"31/02/2024"_s << u"La fecha ingresada no es válida."_s;
    QTest::newRow("tomorrow")
        << u"16/05/2024"_s
        << u"No es posible cargar un balance con fecha posterior a la fecha actual. Si la "
           u"fecha ingresada es correcta, revise la fecha de su PC."_s;
    // The month differs and the previous balance (31/12/2023) holds goods in use.
    QTest::newRow("closing month")
        << u"30/04/2024"_s
        << u"El mes de cierre de balance no coincide con el indicado en los datos sociales "
           u"de la empresa."_s;
    QTest::newRow("existing balance")
        << u"31/12/2023"_s << u"Ya existe un balance con fecha de cierre 31/12/2023."_s;
}

void TstFRMBalancesExistentes::fechasRechazadas()
{
    QFETCH(QString, texto);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Ingreso(u"Fecha: "_s, u"Fecha de cierre de Balance..."_s, texto).Mensaje(aviso(mensaje));
    guion.Ingreso(u"Fecha: "_s, u"Fecha de cierre de Balance..."_s,
                  u"dd/mm/yyyy"_s); // left as it was: nothing
    FRMBalancesExistentes v;
    // Abrir() loads the list and returns, so the test can click in line instead of from a window
    // handler.
    QVERIFY(v.Abrir(kJuridica, 1));
    // The first click consumes the rejected date and its notice, the second the untouched mask,
    // which must end without a message. Neither adds to the two balances of the fixture.
    v.BotonNuevo()->click();
    v.BotonNuevo()->click();
    QCOMPARE(contar(u"BALANCEEMP"_s, u"EMPRESA = 1"_s), 2);
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMBalancesExistentes::nuevoAbreElBalance()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Ingreso(u"Fecha: "_s, u"Fecha de cierre de Balance..."_s, u"31/12/2021"_s);
    VentanasGuion ventanas;
    // Queued before the click because the balance window opens, is checked and closes while
    // click() is still running.
    ventanas.Esperar<FRMBalance>([](FRMBalance& b) {
        // The new row was committed before the balance window opened on its own connection.
        QCOMPARE(b.TXTFechaBalance()->text(), u"31/12/2021"_s);
        // 31/12/2021 is older than the stored closings of 2022 and 2023, so the new balance is not
        // the last one.
        QVERIFY(!b.EsUltimoBalance());
        b.BotonSalir()->click();
    });
    FRMBalancesExistentes v;
    QVERIFY(v.Abrir(kJuridica, 2));
    v.BotonNuevo()->click();
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(fechas(v), (QStringList{u"31/12/2023"_s, u"31/12/2022"_s, u"31/12/2021"_s}));
    QCOMPARE(contar(u"BALANCEEMP"_s, u"EMPRESA = 1 AND FECHACIERREEJER = ?"_s, {QDate(2021, 12, 31)}), 1);
}

// A new balance's date met with the database held by another program is asked again as typed, and written
// once the database is free.
void TstFRMBalancesExistentes::baseOcupadaConservaLaFechaTecleada()
{
    BaseDePrueba base;
    // An optional lets the other program's lock end in the middle of the click, by destroying its
    // connection. The script takes it by reference and it is filled further down, after the list
    // has loaded on a free database.
    std::optional<Conexion> otroPrograma;
    QString mostrado;
    DialogosGuion guion;
    IngresoConBaseOcupada(guion, u"Fecha: "_s, u"Fecha de cierre de Balance..."_s, u"31/12/2021"_s,
                          MensajeBaseOcupada(u"No se pudo cargar el nuevo balance."_s), otroPrograma,
                          mostrado);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMBalance>([](FRMBalance& b) {
        QCOMPARE(b.TXTFechaBalance()->text(), u"31/12/2021"_s);
        Clic(b.BotonSalir());
    });
    FRMBalancesExistentes v;
    QVERIFY(v.Abrir(kJuridica, 2));
    otroPrograma.emplace();
    otroPrograma->IniciarEscritura();
    Clic(v.BotonNuevo());
    // Empty by now, which shows that the script let go of the database while the click was
    // running.
    QVERIFY(!otroPrograma);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The second input box offered the date typed before, not the dd/mm/yyyy mask.
    QCOMPARE(mostrado, u"31/12/2021"_s);
    QCOMPARE(contar(u"BALANCEEMP"_s, u"EMPRESA = 1 AND FECHACIERREEJER = ?"_s, {QDate(2021, 12, 31)}), 1);
}

void TstFRMBalancesExistentes::eliminacionEsperaAGuardar()
{
    BaseDePrueba base;
    DialogosGuion guion;
    // The first pair of answers declines at the second question and the next pair accepts both,
    // matching the two clicks on Eliminar below.
    guion.Mensaje(preguntaEliminar(), Respuesta::Si).Mensaje(preguntaPresentado(), Respuesta::No);
    guion.Mensaje(preguntaEliminar(), Respuesta::Si).Mensaje(preguntaPresentado(), Respuesta::Si);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMBalance>([](FRMBalance& b) {
        // The balance window writes and commits while the deletion waits.
        Escribir(b.TXTCapitalSocial(), u"5"_s);
        QVERIFY(b.Guardar());
        b.BotonSalir()->click();
    });
    {
        // The inner scope destroys this window before the counts that follow, so they describe
        // what is left after leaving without saving.
        FRMBalancesExistentes v;
        QVERIFY(v.Abrir(kJuridica, 1));
        v.BotonEliminar()->click(); // the presented balance: declined
        QCOMPARE(fechas(v).size(), 2);
        v.BotonEliminar()->click();
        QCOMPARE(fechas(v), QStringList{u"31/12/2022"_s});
        // The row has gone from the list, but another connection still counts two: the deletion
        // waits in the window and is not in the database yet.
        QCOMPARE(contar(u"BALANCEEMP"_s, u"EMPRESA = 1"_s), 2);
        v.BotonModificar()->click();
        QCOMPARE(fechas(v), QStringList{u"31/12/2022"_s});
        v.BotonSalir()->click(); // forgets the deletion
    }
    QCOMPARE(contar(u"BALANCEEMP"_s, u"EMPRESA = 1"_s), 2);
    QCOMPARE(presentada().toDate(), Fixture::kBalanceUltimo);
    // The capital saved by the balance window survives, although the deletion pending beside it
    // was forgotten.
    QCOMPARE(contar(u"BALANCEEMP"_s, u"EMPRESA = 1 AND CAPITALSOCIAL = 5"_s), 1);

    guion.Mensaje(preguntaEliminar(), Respuesta::Si).Mensaje(preguntaPresentado(), Respuesta::Si);
    FRMBalancesExistentes v;
    QVERIFY(v.Abrir(kJuridica, 1));
    v.BotonEliminar()->click();
    // Guardar() writes the deletion at last: the balance row, its rows in ESTPATRIMONIAL and
    // ESTRESULTADO, and the presented mark all go.
    QVERIFY(v.Guardar());
    QCOMPARE(contar(u"BALANCEEMP"_s, u"EMPRESA = 1"_s), 1);
    QCOMPARE(contar(u"ESTPATRIMONIAL"_s, u"EMPRESA = 1 AND FECHAFINEJER = ?"_s, {Fixture::kBalanceUltimo}),
             0);
    QCOMPARE(contar(u"ESTRESULTADO"_s, u"EMPRESA = 1 AND FECHAFINEJER = ?"_s, {Fixture::kBalanceUltimo}), 0);
    QVERIFY(presentada().isNull());
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMBalancesExistentes::eliminacionSeEscribeConNuevo()
{
    BaseDePrueba base;
    DialogosGuion guion;
    // Once the newest balance is gone, a June closing follows a balance with goods in use of 5.100.000:
    // refused; a December one is written with the deletion.
    guion.Mensaje(preguntaEliminar(), Respuesta::Si).Mensaje(preguntaPresentado(), Respuesta::Si);
    guion.Ingreso(u"Fecha: "_s, u"Fecha de cierre de Balance..."_s, u"30/06/2023"_s)
        .Mensaje(aviso(u"El mes de cierre de balance no coincide con el indicado en los datos sociales de la "
                       u"empresa."_s));
    // The same date as the deleted balance is accepted, because the pending deletion already frees
    // it for the duplicate check.
    guion.Ingreso(u"Fecha: "_s, u"Fecha de cierre de Balance..."_s, u"31/12/2023"_s);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMBalance>([](FRMBalance& b) {
        QVERIFY(b.EsUltimoBalance());
        QCOMPARE(b.Grilla(EdicionBalance::ActivoCte)->Texto(0, 1), u"0"_s); // the old values went with it
        b.BotonSalir()->click();
    });
    FRMBalancesExistentes v;
    QVERIFY(v.Abrir(kJuridica, 1));
    v.Grilla()->EstablecerFilaActual(0);
    v.BotonEliminar()->click();
    v.BotonNuevo()->click();
    v.BotonNuevo()->click();
    QCOMPARE(ventanas.Pendientes(), 0);
    // Guardar() is never called here: storing the new balance also wrote the pending deletion and
    // emptied the list of them.
    QVERIFY(v.Eliminados().isEmpty());
    QCOMPARE(contar(u"ESTPATRIMONIAL"_s, u"EMPRESA = 1 AND FECHAFINEJER = ?"_s, {Fixture::kBalanceUltimo}),
             0);
    QCOMPARE(presentada().toDate(), Fixture::kBalanceUltimo); // marked again by the newest balance
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMBalancesExistentes::abreDesdeElMenu()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMBalancesExistentes>([](FRMBalancesExistentes& v) {
        QCOMPARE(v.windowTitle(), u"Balances existentes..."_s);
        QCOMPARE(v.Modo(), 2);
        v.BotonSalir()->click();
    });
    // Goes through the program's table of windows, so a window left unregistered fails here even
    // if it works when built directly.
    const VentanasRegistradas registradas = VentanasDelPrograma();
    QVERIFY(registradas.BalancesExistentes);
    registradas.BalancesExistentes(kJuridica, 2);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Supplies a main() with the QApplication that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstFRMBalancesExistentes)
#include "tst_frmbalancesexistentes.moc"
