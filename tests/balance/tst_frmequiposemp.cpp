/*
 * Types and clicks through three windows on a company's equipment: the list with one tab for items
 * in the balance and one for those outside it, the dialog that adds or edits an item, and the grid
 * that edits net values. A typical test prepares and commits a database, queues messages and one
 * handler per expected window, and calls MostrarFormulario(). A click in the list's handler opens
 * the next window, whose own handler runs before that click returns. Edits stay in the list's
 * transaction until it is saved or a draft is requested, so the final queries read over another
 * connection what was really committed.
 */
#include "PruebaBienes.h"
#include "balance/FRMEquiposEmp.h"
#include "balance/FRMNuevoEquipo.h"
#include "balance/FRMValorNetoAmortEquipo.h"
#include "balance/PestanaEquipos.h"
#include "common/base/Conexion.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/GrillaEditable.h"
#include "common/ventanas/ModeloConsulta.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Respuesta = Dialogos::Respuesta;

using namespace PruebaBienes;

namespace {

// What the net value grid says on leaving a cell with a bad figure. Its title is empty and it has
// an information icon, so Aviso() cannot stand for it.
Dialogos::Mensaje noEsNumero()
{
    return {u"El valor ingresado no es un número válido"_s, QString(), Dialogos::Icono::Informacion};
}

// Cancelar is part of the question as expected; the reply of each test is passed separately to
// guion.Mensaje().
Dialogos::Mensaje preguntaEliminar()
{
    return {u"¿Está seguro de la eliminación del equipo seleccionado?"_s, u"Advertencia!"_s,
            Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar, Respuesta::Cancelar};
}

// Reads the column by name, so moving columns in the grid does not disturb it; the result keeps
// the order of the rows shown.
QStringList designaciones(const PestanaEquipos* p)
{
    QStringList r;
    for (int f = 0; f < p->Grilla->CantidadFilas(); ++f)
        r << p->Grilla->Modelo()->Valor(f, u"DESIGNACION"_s).toString();
    return r;
}

// Cost first, then net value. A bare " | " therefore means that both boxes are empty, which is not
// the same as two zeros.
QString totales(const PestanaEquipos* p)
{
    return p->TotalCosto->text() + u" | "_s + p->TotalValorNetoAmort->text();
}

// The required values of a new item: cost 1,5, net value 1, used in the activity, state "Bueno".
void llenarRequeridos(FRMNuevoEquipo& d)
{
    // keyClicks() adds to what a box holds, so both amounts must be empty on entry. The point
    // typed here is shown as a comma, \"1,5\".
    QTest::keyClicks(d.TXTCtoBalance, u"1.5"_s);
    QTest::keyClicks(d.TXTValorNetoAmort, u"1"_s);
    d.CBXAfectadoAct->setCurrentText(u"SI"_s);
    // Entry 2 is \"Bueno\", which is stored as BN.
    d.CBEstadoUso->setCurrentIndex(2);
}

// Types a net value over what the cell of that row shows, as a user does: Delete, then the keys.
void teclearValorNeto(GrillaEditable* g, int fila, const QString& texto)
{
    // Column 3 holds the net value. Without the Delete the keys would be added to the text shown,
    // and \"200.000,00\" followed by digits is not the figure meant.
    g->IrACelda(fila, 3);
    QTest::keyClick(g, Qt::Key_Delete);
    QTest::keyClicks(g, texto);
}

} // namespace

// Qt Test runs a slot once for each row of the _data slot that bears its name. Each run gets a
// database of its own, so no test depends on the ones before it.
class TstFRMEquiposEmp : public QObject
{
    Q_OBJECT

private slots:
    void pestanasConSusTotales();
    void sinEquiposTotalesVaciosYBotonesDeshabilitados();
    void borradorDeLaPestana_data();
    void borradorDeLaPestana();
    void esquemaAntiguoNoAbre_data();
    void esquemaAntiguoNoAbre();
    void nuevoConEspecificacionNuevaPasaALaOtraPestana();
    void cancelarNoAgregaEspecificacion();
    void nuevoDesdeSegundaPestanaSiempreFuera();
    void aceptarCompruebaEnOrden();
    void cifraDejadaPorUnaLista_data();
    void cifraDejadaPorUnaLista();
    void tabulacionEnOrdenDeLectura();
    void modificarVaciaLosOpcionales();
    void aceptarSinEditarConservaLoGuardado_data();
    void aceptarSinEditarConservaLoGuardado();
    void unaGramaticaYAnioEntero();
    void cifraDejadaHaciaCancelarSeCompruebaAlAceptar_data();
    void cifraDejadaHaciaCancelarSeCompruebaAlAceptar();
    void cifraGuardadaQueNoEsNumero_data();
    void cifraGuardadaQueNoEsNumero();
    void eliminar_data();
    void eliminar();
    void fallaDeEscrituraNoDejaNada();
    void cantidadGuardadaInvalidaSeCorrige();
    void baseOcupadaConservaLaEdicion();
    void salirDescarta();
    void valorNetoExigeGuardar();
    void valorNetoDesdeLaLista();
    void valorNetoTecleadoSeMuestraComoSeGuardo();
    void editorTodasONinguna();
    void editorSinCambiosNoMarca();
    void editorAbreSobreCifrasNoLeidas();
    void editorEnterRetieneLaFila();
};

void TstFRMEquiposEmp::pestanasConSusTotales()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        QCOMPARE(v.windowTitle(), u"Equipos de la empresa..."_s);
        QCOMPARE(v.SSEquipos->tabText(0), u"Equipos en Balance"_s);
        // Sorted by designation and not by number: CAMIÓN VOLCADOR is item 2 and comes before
        // MOTONIVELADORA, item 1. Other tests rely on this when they take row 0 as the truck.
        QCOMPARE(designaciones(v.PestanaBalance), (QStringList{u"CAMIÓN VOLCADOR"_s, u"MOTONIVELADORA"_s}));
        // The truck adds 400.000 to the 2.500.000 of the grader for the cost, and 200.000 to
        // 1.500.000 for the net value.
        QCOMPARE(totales(v.PestanaBalance), u"2.900.000,00 | 1.700.000,00"_s);
        QVERIFY(v.PestanaBalance->CMDModificarEquipo->isEnabled());
        v.SSEquipos->setCurrentIndex(1);
        QCOMPARE(designaciones(v.PestanaFueraBalance), QStringList{u"HORMIGONERA"_s});
        QCOMPARE(totales(v.PestanaFueraBalance), u"350.000,00 | 300.000,00"_s);
        Clic(v.BotonSalir());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    // Zero proves that the handler ran. Its checks live inside it, so a window that never opened
    // would otherwise pass unnoticed.
    QCOMPARE(ventanas.Pendientes(), 0);
}

void TstFRMEquiposEmp::sinEquiposTotalesVaciosYBotonesDeshabilitados()
{
    BaseDePrueba base;
    // Items that cost exactly nothing show "0", not "0,00".
    base.conexion().Ejecutar(u"UPDATE TIPOEQUIPOEMP SET COSTOADQUISICION = 0 WHERE ID = 3"_s);
    // Committed so that the window, which reads over its own connection, finds the zero cost.
    base.Confirmar();
    VentanasGuion ventanas;
    // Handlers for the same window type are used in the order queued: this one serves the company
    // without equipment, the next one the company that has it.
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        for (PestanaEquipos* p : {v.PestanaBalance, v.PestanaFueraBalance}) {
            v.SSEquipos->setCurrentWidget(p);
            QCOMPARE(p->Grilla->CantidadFilas(), 0);
            // With no rows the totals are left blank, while a sum of exactly zero over existing
            // rows shows \"0\", as the second handler checks.
            QCOMPARE(totales(p), u" | "_s);
            QVERIFY(!p->CMDModificarEquipo->isEnabled());
            QVERIFY(!p->CMDEliminarEquipo->isEnabled());
        }
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        v.SSEquipos->setCurrentIndex(1);
        QCOMPARE(totales(v.PestanaFueraBalance), u"0 | 300.000,00"_s);
        Clic(v.BotonSalir());
    });
    // Each window is a temporary destroyed at the end of its statement, so the first has gone
    // before the second opens.
    FRMEquiposEmp(nullptr).MostrarFormulario(QString::number(Fixture::kAsociada), 1);
    FRMEquiposEmp(nullptr).MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// The mode chooses the report: mode 2 asks for the names with Reimp. The first entry of each list
// comes from the balance tab and the second from the other tab.
void TstFRMEquiposEmp::borradorDeLaPestana_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QStringList>("pedidas");
    QTest::newRow("ordinary") << 1 << QStringList{u"5|1"_s, u"EquipoNoBalance|1"_s};
    QTest::newRow("correction") << 2 << QStringList{u"5Reimp|1"_s, u"EquipoNoBalanceReimp|1"_s};
}

void TstFRMEquiposEmp::borradorDeLaPestana()
{
    QFETCH(int, modo);
    QFETCH(QStringList, pedidas);
    BaseDePrueba base;
    // Leaves the company's mark at N, so that an S at the end can come from nothing but this test.
    SinMarca(base);
    // The preview reads only what is committed: the deletion made before it must be there.
    QList<qint64> equiposAlPedir;
    // The callback runs at the moment of each request and counts over another connection, so it
    // sees what the preview itself could read. equiposAlPedir is captured by reference and has to
    // be declared first.
    GrabadorVistaPrevia grabador(
        [&](const SolicitudVistaPrevia&) { equiposAlPedir << Contar(u"EQUIPOEMP"_s); });
    DialogosGuion guion;
    guion.Mensaje(preguntaEliminar(), Respuesta::Aceptar);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        Clic(v.PestanaBalance->CMDEliminarEquipo);
        // Guardar is not clicked after the deletion; asking for the draft must commit it.
        Clic(v.BotonBorrador());
        v.SSEquipos->setCurrentIndex(1);
        Clic(v.BotonBorrador());
        Clic(v.BotonSalir());
    });
    // Opened as the main window and the request of corrections open it.
    const VentanasRegistradas registradas = VentanasDelPrograma();
    QVERIFY(registradas.EquiposEmp);
    registradas.EquiposEmp(kJuridica, modo);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(grabador.Resumen(), pedidas);
    // Five links less the deleted one make four, already at the first request and still so at the
    // second.
    QCOMPARE(equiposAlPedir, (QList<qint64>{4, 4}));
    QCOMPARE(Modificado(), u"S"_s);
}

// The window expects eight columns in EQUIPOEMP, CODIGO among them. The rows try one too many, one
// too few, and the right number with that name missing, so neither counting nor looking for the
// name is enough alone.
void TstFRMEquiposEmp::esquemaAntiguoNoAbre_data()
{
    QTest::addColumn<QString>("cambio");
    QTest::newRow("nine columns") << u"ALTER TABLE EQUIPOEMP ADD COLUMN EXTRA TEXT"_s;
    QTest::newRow("seven columns") << u"ALTER TABLE EQUIPOEMP DROP COLUMN FECHACIERREBAL"_s;
    QTest::newRow("eight without CODIGO") << u"ALTER TABLE EQUIPOEMP RENAME COLUMN CODIGO TO CODIGOEQ"_s;
}

void TstFRMEquiposEmp::esquemaAntiguoNoAbre()
{
    QFETCH(QString, cambio);
    BaseDePrueba base;
    base.conexion().Ejecutar(cambio);
    // The changed table must be committed before the window checks it from its own connection.
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(Aviso(
        u"No es posible continuar. Debe actualizar el sistema con el software provisto por el QERN."_s));
    VentanasGuion ventanas; // never shown
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    // The check comes before anything is shown: the notice is all the user sees.
    QCOMPARE(ventanas.Mostradas(), QStringList());
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMEquiposEmp::nuevoConEspecificacionNuevaPasaALaOtraPestana()
{
    BaseDePrueba base;
    SinMarca(base);
    DialogosGuion guion;
    // Three answers for three clicks on the button for a new designation: one already in the
    // catalogue, a new one, and that new one again in other letters. The apostrophe also has to
    // survive the trip to the database.
    guion.Ingreso(u"Nombre:"_s, u"Nuevo equipo..."_s, u"motoNiveladora"_s)
        .Ingreso(u"Nombre:"_s, u"Nuevo equipo..."_s, u"pala d'arrastre"_s)
        .Ingreso(u"Nombre:"_s, u"Nuevo equipo..."_s, u"Pala D'Arrastre"_s);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        Clic(v.PestanaBalance->CMDNuevoEquipo);
        // Stored as incorporated after the closing: listed on the other tab, none current here.
        QCOMPARE(designaciones(v.PestanaBalance).size(), 2);
        // The new item belongs to the other tab, so this grid cannot make it current; it is left
        // with no current row, and the buttons that need one are disabled.
        QCOMPARE(v.PestanaBalance->Grilla->FilaActual(), -1);
        QVERIFY(!v.PestanaBalance->CMDModificarEquipo->isEnabled());
        v.SSEquipos->setCurrentIndex(1);
        QCOMPARE(designaciones(v.PestanaFueraBalance), (QStringList{u"HORMIGONERA"_s, u"PALA D'ARRASTRE"_s}));
        // The new item adds 1,50 to the cost of 350.000 and 1 to the net value of 300.000.
        QCOMPARE(totales(v.PestanaFueraBalance), u"350.001,50 | 300.001,00"_s);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoEquipo>([](FRMNuevoEquipo& d) {
        QCOMPARE(d.windowTitle(), u"Nuevo Equipo..."_s);
        // The 28 designations of the catalogue, before any name is added.
        QCOMPARE(d.CBDesignacion->count(), 28);
        QCOMPARE(d.CBDesignacion->currentText(), u"RETROEXCAVADORA"_s);
        // Opened from the balance tab, the box starts at NO and can be changed; the authorization
        // label stays hidden until it says SI.
        QCOMPARE(d.CBXEnBalance->currentText(), u"NO"_s);
        QVERIFY(d.CBXEnBalance->isEnabled());
        QVERIFY(!d.LBLCodigoAutorizacion->isVisibleTo(&d));
        // A catalogue name in other letters selects the catalogue's entry; a new one is added once.
        Clic(d.CMDNuevaEspecificacion);
        QCOMPARE(d.CBDesignacion->currentText(), u"MOTONIVELADORA"_s);
        Clic(d.CMDNuevaEspecificacion);
        Clic(d.CMDNuevaEspecificacion);
        // One more than the 28 of the catalogue although two names were entered, since the second
        // differs from the first just in its letters.
        QCOMPARE(d.CBDesignacion->count(), 29);
        QCOMPARE(d.CBDesignacion->currentText(), u"PALA D'ARRASTRE"_s);
        llenarRequeridos(d);
        QCOMPARE(d.TXTCtoBalance->text(), u"1,5"_s);
        QTest::keyClicks(d.TXTMarca, u"O'HIGGINS"_s);
        // This box reads the opposite way to the column: SI is stored as ENBALANCE = 'N', which
        // sends the item to the tab of those outside the balance.
        d.CBXEnBalance->setCurrentText(u"SI"_s);
        QVERIFY(d.LBLCodigoAutorizacion->isVisibleTo(&d));
        Clic(d.BotonAceptar());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);

    // The designation added in the dialog reaches the catalogue with the next number after 28, and
    // in capitals whatever was typed.
    QCOMPARE(Valor(u"SELECT DESIGNACION FROM TIPOEQUIPO WHERE ID = 29"_s).toString(), u"PALA D'ARRASTRE"_s);
    Conexion otra;
    // Five items exist in the fixture, so the new one is number 6. The join also proves that its
    // link to the company was written.
    QSqlQuery q = otra.Consulta(u"SELECT * FROM TIPOEQUIPOEMP T JOIN EQUIPOEMP E ON E.EQUIPO = T.ID "
                                "WHERE T.ID = 6"_s);
    QVERIFY(q.next());
    QCOMPARE(q.value(u"EMPRESA"_s).toInt(), Fixture::kJuridica);
    QCOMPARE(q.value(u"CLASEEQUIPO"_s).toInt(), 29);
    QCOMPARE(q.value(u"MARCA"_s).toString(), u"O'HIGGINS"_s);
    QCOMPARE(q.value(u"COSTOADQUISICION"_s).toDouble(), 1.5);
    QCOMPARE(q.value(u"AFECTADOACT"_s).toString(), u"S"_s);
    QCOMPARE(q.value(u"ESTADOUSO"_s).toString(), u"BN"_s);
    QCOMPARE(q.value(u"POTENCIA"_s).toString(), QString());
    // A text left blank is stored as an empty string, whereas a year, model or quantity left blank
    // is stored as NULL. The checks around this one hold both halves of that rule.
    QVERIFY(!q.value(u"POTENCIA"_s).isNull());
    QVERIFY(q.value(u"ANIOADQUISICION"_s).isNull());
    QVERIFY(q.value(u"MODELO"_s).isNull());
    QCOMPARE(q.value(u"ENBALANCE"_s).toString(), u"N"_s);
    QCOMPARE(q.value(u"CODIGO"_s).toString(), QString());
    QCOMPARE(q.value(u"VALORNETOAMORT"_s).toDouble(), 1.0);
    QCOMPARE(q.value(u"PRENDADO"_s).toString(), u"N"_s);
    QVERIFY(q.value(u"CANTIDAD"_s).isNull());
    QCOMPARE(Modificado(), u"S"_s);
}

// A designation typed in the dialog lives in its drop-down list until Aceptar; cancelling must
// leave neither the name nor the item behind.
void TstFRMEquiposEmp::cancelarNoAgregaEspecificacion()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Ingreso(u"Nombre:"_s, u"Nuevo equipo..."_s, u"PALA"_s);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        Clic(v.PestanaBalance->CMDNuevoEquipo);
        // Saving after the cancel commits whatever the dialog might have left in the transaction,
        // so the counts below would show it.
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoEquipo>([](FRMNuevoEquipo& d) {
        Clic(d.CMDNuevaEspecificacion);
        llenarRequeridos(d);
        Clic(d.BotonCancelar());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(Contar(u"TIPOEQUIPO"_s), 28);
    QCOMPARE(Contar(u"TIPOEQUIPOEMP"_s), 5);
}

// From the second tab the choice is made beforehand: the box says SI and is disabled, and the item
// is stored with ENBALANCE = 'N'.
void TstFRMEquiposEmp::nuevoDesdeSegundaPestanaSiempreFuera()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        v.SSEquipos->setCurrentIndex(1);
        Clic(v.PestanaFueraBalance->CMDNuevoEquipo);
        // Listed and current on its own tab.
        QCOMPARE(v.PestanaFueraBalance->Grilla->CantidadFilas(), 2);
        // The new item, number 6, becomes the current row here, unlike an item added from the
        // balance tab, which is listed elsewhere.
        QCOMPARE(v.PestanaFueraBalance->Grilla->Valor(u"IDENTIFICADOR"_s).toInt(), 6);
        QVERIFY(v.PestanaFueraBalance->CMDEliminarEquipo->isEnabled());
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoEquipo>([](FRMNuevoEquipo& d) {
        QCOMPARE(d.CBXEnBalance->currentText(), u"SI"_s);
        QVERIFY(!d.CBXEnBalance->isEnabled());
        QVERIFY(d.LBLCodigoAutorizacion->isVisibleTo(&d));
        llenarRequeridos(d);
        QTest::keyClicks(d.TXTCantidad, u"2"_s);
        QTest::keyClicks(d.TXTAnioAdq, u"2020"_s);
        QTest::keyClicks(d.TXTModelo, u"1998"_s);
        d.CHKPrendado->setChecked(true);
        Clic(d.BotonAceptar());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    // In SQL a NULL in any part makes the whole joined text NULL, so this comparison also proves
    // that the three values were stored.
    QCOMPARE(
        Valor(u"SELECT ENBALANCE || '|' || PRENDADO || '|' || CANTIDAD FROM EQUIPOEMP WHERE EQUIPO = 6"_s)
            .toString(),
        u"N|S|2"_s);
    QCOMPARE(Valor(u"SELECT ANIOADQUISICION || '|' || MODELO FROM TIPOEQUIPOEMP WHERE ID = 6"_s).toString(),
             u"2020|1998"_s);
}

// The dialog opens in its first box, and Tab goes along the rows of what it shows, buttons last.
void TstFRMEquiposEmp::tabulacionEnOrdenDeLectura()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        Clic(v.PestanaBalance->CMDNuevoEquipo);
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoEquipo>([](FRMNuevoEquipo& d) {
        // The designation has the focus on opening and is the starting point of the walk, so it is
        // not in the list that follows.
        QCOMPARE(Foco(), u"CBDesignacion"_s);
        // Seventeen Tab presses: fifteen controls and the two buttons. A control added to the
        // dialog needs its place in this list and a higher count.
        QCOMPARE(RecorridoTab(17),
                 (QStringList{u"CMDNuevaEspecificacion"_s, u"TXTMarca"_s, u"TXTModelo"_s, u"TXTTipo"_s,
                              u"TXTAnioAdq"_s, u"TXTPotencia"_s, u"TXTCapacidad"_s, u"TXTCantidad"_s,
                              u"TXTUbicacion"_s, u"TXTCtoBalance"_s, u"TXTValorNetoAmort"_s, u"CBEstadoUso"_s,
                              u"CBXAfectadoAct"_s, u"CBXEnBalance"_s, u"CHKPrendado"_s, u"Aceptar"_s,
                              u"Cancelar"_s}));
        Clic(d.BotonCancelar());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Checks the order in which the dialog asks for things. The quantity is refused on leaving its
// box; after that each Aceptar stops at the first value still missing, so filling in one value
// brings up the next message.
void TstFRMEquiposEmp::aceptarCompruebaEnOrden()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(Aviso(u"La cantidad ingresada no es un número válido."_s))
        .Mensaje(Aviso(u"Debe ingresar el costo de adquisición del equipo."_s))
        .Mensaje(Aviso(u"Debe ingresar el valor neto amortizable del equipo."_s))
        .Mensaje(Aviso(u"Debe indicar si el equipo está o no afectado a la actividad."_s))
        .Mensaje(Aviso(u"Debe seleccionar el estado de uso del equipo."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        Clic(v.PestanaBalance->CMDNuevoEquipo);
        // Still the five items of the fixture, after four refused attempts and a cancel.
        QCOMPARE(Contar(u"TIPOEQUIPOEMP"_s), 5);
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoEquipo>([&guion](FRMNuevoEquipo& d) {
        // A quantity that is not a number holds the focus until it is mended.
        d.TXTCantidad->setFocus();
        QTest::keyClicks(d.TXTCantidad, u"dos"_s);
        QTest::keyClick(d.TXTCantidad, Qt::Key_Tab);
        // Lets the focus come to rest before asking who holds it, since the refusal has to bring
        // it back from the box that Tab went to.
        Asentar();
        QCOMPARE(QApplication::focusWidget(), d.TXTCantidad);
        // An empty quantity is allowed, so the next Aceptar goes on to the missing cost.
        d.TXTCantidad->clear();
        Clic(d.BotonAceptar());
        QTest::keyClicks(d.TXTCtoBalance, u"100"_s);
        Clic(d.BotonAceptar());
        QTest::keyClicks(d.TXTValorNetoAmort, u"50"_s);
        Clic(d.BotonAceptar());
        d.CBXAfectadoAct->setCurrentText(u"NO"_s);
        Clic(d.BotonAceptar());
        // One message came from the Tab and four from the clicks on Aceptar, which uses up the
        // five queued.
        QCOMPARE(guion.Pendientes(), 0);
        Clic(d.BotonCancelar());
        // Zero is the result of a cancelled dialog, even after several attempts to accept it.
        QCOMPARE(d.ModalResult(), 0);
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// An amount that is not a number, left for a drop-down list chosen with the mouse, is refused as when Tab
// leaves it, each time, and so is "Aceptar"; mended, it is what the row stores.
void TstFRMEquiposEmp::cifraDejadaPorUnaLista_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("columna");
    // Each row names the box by its object name, the message expected for it and the column where
    // the mended figure ends up.
    QTest::newRow("costo") << u"TXTCtoBalance"_s
                           << u"El valor de costo según el balance no es un número válido."_s
                           << u"COSTOADQUISICION"_s;
    QTest::newRow("valor neto") << u"TXTValorNetoAmort"_s
                                << u"El valor neto de amortización no es un número válido."_s
                                << u"VALORNETOAMORT"_s;
}

void TstFRMEquiposEmp::cifraDejadaPorUnaLista()
{
    QFETCH(QString, caja);
    QFETCH(QString, mensaje);
    QFETCH(QString, columna);
    BaseDePrueba base;
    DialogosGuion guion;
    // The same notice three times: once for each drop-down list chosen and once for Aceptar.
    guion.Mensaje(Aviso(mensaje)).Mensaje(Aviso(mensaje)).Mensaje(Aviso(mensaje));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        Clic(v.PestanaBalance->CMDNuevoEquipo);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoEquipo>([&](FRMNuevoEquipo& d) {
        // Finds the box by object name, which lets one body serve both rows.
        auto* cuadro = d.findChild<QLineEdit*>(caja);
        // Both amounts get a valid 7 first, so the box under test is the one thing wrong when
        // Aceptar is clicked.
        Escribir(d.TXTCtoBalance, u"7"_s);
        Escribir(d.TXTValorNetoAmort, u"7"_s);
        Escribir(cuadro, u"1.500,005"_s);
        // The box turns the typed point into a comma, so \"1.500,005\" ends up with two commas and
        // can no longer be read as a number.
        QCOMPARE(cuadro->text(), u"1,500,005"_s);
        ElegirConRaton(d.CBEstadoUso, u"Bueno"_s);
        QCOMPARE(guion.Mostrados().size(), 1);
        // The focus goes back to the bad figure even though the mouse had moved on to the list.
        QCOMPARE(QApplication::focusWidget(), cuadro);
        ElegirConRaton(d.CBXAfectadoAct, u"SI"_s);
        QCOMPARE(guion.Mostrados().size(), 2);
        QCOMPARE(QApplication::focusWidget(), cuadro);
        Clic(d.BotonAceptar());
        Asentar();
        QCOMPARE(guion.Mostrados().size(), 3);
        QCOMPARE(QApplication::focusWidget(), cuadro);
        QVERIFY(d.isVisible());
        Escribir(cuadro, u"1500"_s);
        Clic(d.BotonAceptar());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT * FROM TIPOEQUIPOEMP T JOIN EQUIPOEMP E ON E.EQUIPO = T.ID "
                                "WHERE T.ID = 6"_s);
    QVERIFY(q.next());
    // The choices made in the lists were kept, although the focus was taken away from them each
    // time.
    QCOMPARE(q.value(u"ESTADOUSO"_s).toString(), u"BN"_s);
    QCOMPARE(q.value(u"AFECTADOACT"_s).toString(), u"S"_s);
    QCOMPARE(q.value(columna).toDouble(), 1500.0);
    // 1500 in the mended box plus the 7 left in the other one, whichever row is running.
    QCOMPARE(q.value(u"COSTOADQUISICION"_s).toDouble() + q.value(u"VALORNETOAMORT"_s).toDouble(), 1507.0);
}

// Empties the optional values of a stored item and sends it to the other tab. What an emptied box
// means depends on its column, as the checks at the end spell out.
void TstFRMEquiposEmp::modificarVaciaLosOpcionales()
{
    BaseDePrueba base;
    SinMarca(base);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        // Chosen by its number, because the row current on opening is the first one, the truck.
        v.PestanaBalance->Grilla->IrA(u"IDENTIFICADOR"_s, Fixture::kEquipoAfectadoJuridica);
        Clic(v.PestanaBalance->CMDModificarEquipo);
        // Moved to the other tab by its flag.
        QCOMPARE(designaciones(v.PestanaBalance), QStringList{u"CAMIÓN VOLCADOR"_s});
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoEquipo>([](FRMNuevoEquipo& d) {
        QCOMPARE(d.windowTitle(), u"Editar Equipo..."_s);
        QVERIFY(d.TXTDesignacionEdit->isVisibleTo(&d));
        // An existing item cannot change its designation: a text box takes the place of the list
        // and the button for new names is hidden.
        QVERIFY(!d.CBDesignacion->isVisibleTo(&d));
        QVERIFY(!d.CMDNuevaEspecificacion->isVisibleTo(&d));
        QCOMPARE(d.TXTDesignacionEdit->text(), u"MOTONIVELADORA"_s);
        // The dialog shows amounts without thousands separators, 2500000, while the list shows
        // them grouped.
        QCOMPARE(d.TXTCtoBalance->text(), u"2500000"_s);
        QCOMPARE(d.TXTAnioAdq->text(), u"2015"_s);
        QCOMPARE(d.TXTPotencia->text(), u"150"_s);
        QCOMPARE(d.TXTCantidad->text(), u"1"_s);
        QCOMPARE(d.CBEstadoUso->currentText(), u"Muy Bueno"_s);
        QCOMPARE(d.CBXEnBalance->currentText(), u"NO"_s);
        QVERIFY(!d.LBLCodigoAutorizacion->isVisibleTo(&d));
        // The braces need elements of a single type, so the quantity box, of a class derived from
        // QLineEdit, is cast to match the others.
        for (QLineEdit* c :
             {d.TXTModelo, d.TXTAnioAdq, d.TXTPotencia, static_cast<QLineEdit*>(d.TXTCantidad)})
            c->clear();
        d.CBXEnBalance->setCurrentText(u"SI"_s);
        Clic(d.BotonAceptar());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);

    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT * FROM TIPOEQUIPOEMP T JOIN EQUIPOEMP E ON E.EQUIPO = T.ID "
                                "WHERE T.ID = ?"_s,
                                {Fixture::kEquipoAfectadoJuridica});
    QVERIFY(q.next());
    // Emptied numbers become NULL.
    QVERIFY(q.value(u"MODELO"_s).isNull());
    QVERIFY(q.value(u"ANIOADQUISICION"_s).isNull());
    // An emptied quantity keeps the stored one.
    QCOMPARE(q.value(u"CANTIDAD"_s).toInt(), 1);
    // An emptied text is stored as an empty string, and the class below keeps its value although
    // its list was hidden.
    QCOMPARE(q.value(u"POTENCIA"_s).toString(), QString());
    QCOMPARE(q.value(u"CLASEEQUIPO"_s).toInt(), 3);
    QCOMPARE(q.value(u"COSTOADQUISICION"_s).toDouble(), 2500000.0);
    QCOMPARE(q.value(u"ENBALANCE"_s).toString(), u"N"_s);
    // Moving the item out of the balance changes the flag but not the closing date that it
    // carries.
    QCOMPARE(q.value(u"FECHACIERREBAL"_s).toDate(), Fixture::kBalanceUltimo);
    QCOMPARE(Modificado(), u"S"_s);
}

void TstFRMEquiposEmp::aceptarSinEditarConservaLoGuardado_data()
{
    QTest::addColumn<QString>("tipo");   // the SET of TIPOEQUIPOEMP, as an import leaves it
    QTest::addColumn<QString>("equipo"); // the SET of EQUIPOEMP
    QTest::addColumn<QString>("anio");   // the year box as shown
    QTest::addColumn<QString>("cantidad");
    // The year 0 has to come back as 0 and not as an empty box, and the quantity has 12 digits
    // before the comma and 4 after it, near the limit of what a double can hold.
    QTest::newRow("year 0, empty texts, a quantity of 16 digits")
        << u"MARCA = '', POTENCIA = '', CAPACIDAD = '', TIPO = '', UBICACION = '', ANIOADQUISICION = 0, "
           u"MODELO = NULL"_s
        << u"CANTIDAD = 123456789012.3456"_s << u"0"_s << u"123456789012,3456"_s;
    // The reverse of the row above: NULL where that one has empty texts or a zero, and a model of
    // 0 where it has NULL. Together they catch a dialog that mixes up the three.
    QTest::newRow("nulls")
        << u"MARCA = NULL, POTENCIA = NULL, CAPACIDAD = NULL, TIPO = NULL, UBICACION = NULL, "
           u"ANIOADQUISICION = NULL, MODELO = 0"_s
        << u"CANTIDAD = NULL, PRENDADO = NULL, CODIGO = NULL"_s << QString() << QString();
}

// A record accepted with no edit stays exactly as stored, column by column.
void TstFRMEquiposEmp::aceptarSinEditarConservaLoGuardado()
{
    QFETCH(QString, tipo);
    QFETCH(QString, equipo);
    QFETCH(QString, anio);
    QFETCH(QString, cantidad);
    // Two UPDATE statements to prepare the item, a SELECT to compare it, and its number; each
    // statement has a single ? that takes that number.
    const Guardado item{{u"UPDATE TIPOEQUIPOEMP SET "_s + tipo + u" WHERE ID = ?"_s,
                         u"UPDATE EQUIPOEMP SET "_s + equipo + u" WHERE EQUIPO = ?"_s},
                        u"SELECT * FROM TIPOEQUIPOEMP T JOIN EQUIPOEMP E ON E.EQUIPO = T.ID WHERE T.ID = ?"_s,
                        Fixture::kEquipoAfectadoJuridica};
    // The first handler opens the item in its dialog and the second checks the boxes before
    // anything is accepted; the two empty strings of the second row stand for boxes that show
    // nothing for NULL.
    AceptarSinEditar<FRMEquiposEmp, FRMNuevoEquipo>(
        item,
        [](FRMEquiposEmp& v) {
            v.PestanaBalance->Grilla->IrA(u"IDENTIFICADOR"_s, Fixture::kEquipoAfectadoJuridica);
            Clic(v.PestanaBalance->CMDModificarEquipo);
        },
        [&](FRMNuevoEquipo& d) {
            QCOMPARE(d.TXTAnioAdq->text(), anio);
            QCOMPARE(d.TXTCantidad->text(), cantidad);
        });
}

// The boxes read one grammar: "1.2.3" is no model number and "2.018,5" no year; the item is written once
// both are numbers.
void TstFRMEquiposEmp::unaGramaticaYAnioEntero()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(Aviso(u"El valor del modelo no es un número válido."_s))
        .Mensaje(Aviso(u"El año de adquisición debe ser un número entero de -32.768 a 32.767."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        Clic(v.PestanaBalance->CMDNuevoEquipo);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoEquipo>([&](FRMNuevoEquipo& d) {
        Escribir(d.TXTModelo, u"1.2.3"_s);
        // Moving on to the year makes the model box check its text, and the focus returns to it.
        PasarA(d.TXTAnioAdq);
        QCOMPARE(guion.Mostrados().size(), 1);
        QCOMPARE(QApplication::focusWidget(), d.TXTModelo);
        // A single point before three digits separates thousands, so this is 1998; \"1.2.3\" fits
        // no such grouping.
        Escribir(d.TXTModelo, u"1.998"_s);
        // Reads as 2018.5, a number but not a whole one, so a year is refused where another box
        // might take it. The limits in its message are those of a signed 16-bit integer.
        Escribir(d.TXTAnioAdq, u"2.018,5"_s);
        // Filled in before Aceptar so that the year is the one reason left for a refusal.
        llenarRequeridos(d);
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        QCOMPARE(guion.Mostrados().size(), 2);
        Escribir(d.TXTAnioAdq, u"2.018"_s);
        Clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Both values are stored as plain numbers, with the points that grouped them gone.
    QCOMPARE(Valor(u"SELECT MODELO || '|' || ANIOADQUISICION FROM TIPOEQUIPOEMP WHERE ID = 6"_s).toString(),
             u"1998|2018"_s);
}

// A figure left for "Cancelar" by a click given up is checked by "Aceptar": the dialog says why and stays
// open, and the stored value is kept.
void TstFRMEquiposEmp::cifraDejadaHaciaCancelarSeCompruebaAlAceptar_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QString>("guardado");
    // A valid number that is no valid year; the other two rows are amounts that cannot be read at
    // all. The last column is the value that must remain stored.
    QTest::newRow("año con fracción")
        << u"TXTAnioAdq"_s << u"2,5"_s
        << u"El año de adquisición debe ser un número entero de -32.768 a 32.767."_s << u"ANIOADQUISICION"_s
        << u"2008"_s;
    QTest::newRow("costo con dos puntos")
        << u"TXTCtoBalance"_s << u"1.2.3"_s << u"El valor de costo según el balance no es un número válido."_s
        << u"COSTOADQUISICION"_s << u"400000.0"_s;
    // A leading plus sign is refused too, although many number parsers take it.
    QTest::newRow("costo con signo") << u"TXTCtoBalance"_s << u"+5"_s
                                     << u"El valor de costo según el balance no es un número válido."_s
                                     << u"COSTOADQUISICION"_s << u"400000.0"_s;
}

void TstFRMEquiposEmp::cifraDejadaHaciaCancelarSeCompruebaAlAceptar()
{
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, mensaje);
    QFETCH(QString, columna);
    QFETCH(QString, guardado);
    BaseDePrueba base;
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        v.PestanaBalance->Grilla->IrA(u"IDENTIFICADOR"_s, Fixture::kEquipoNoAfectadoJuridica);
        Clic(v.PestanaBalance->CMDModificarEquipo);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoEquipo>([&](FRMNuevoEquipo& d) {
        auto* cuadro = d.findChild<QLineEdit*>(caja);
        QVERIFY(cuadro);
        Escribir(cuadro, tecleado);
        // The button is pressed and the click given up. Focus leaves the box without a notice, so
        // that a user who wants to cancel is not held back, and the bad figure stays unchecked in
        // the box.
        ClicAbandonado(d.BotonCancelar());
        QCOMPARE(guion.Mostrados().size(), 0);
        // Queued at this point and not earlier, so that a notice during the abandoned click would
        // have had no script.
        guion.Mensaje(Aviso(mensaje));
        Clic(d.BotonAceptar());
        QCOMPARE(guion.Pendientes(), 0);
        QVERIFY(d.isVisible());
        QCOMPARE(QApplication::focusWidget(), cuadro);
        // A real click on Cancelar closes the dialog in spite of the bad figure, and the total of
        // one message below confirms that it did so silently.
        Clic(d.BotonCancelar());
        QVERIFY(!d.isVisible());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Mostrados().size(), 1);
    // A column name cannot be bound as a value, so it is joined into the text. CAST shows how the
    // value is held as well: \"400000.0\" for a real and \"2008\" for an integer.
    QCOMPARE(Valor(u"SELECT CAST("_s + columna + u" AS TEXT) FROM TIPOEQUIPOEMP WHERE ID = ?"_s,
                   {Fixture::kEquipoNoAfectadoJuridica})
                 .toString(),
             guardado);
}

void TstFRMEquiposEmp::cifraGuardadaQueNoEsNumero_data()
{
    QTest::addColumn<QString>("actualizacion");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<QString>("rechazo");
    // The parts that the messages share. They name the truck because each update below is run on
    // that item.
    const QString equipo = u" guardado para el equipo CAMIÓN VOLCADOR "_s;
    const QString corrijalo = u" Corríjalo antes de continuar."_s;
    // SQLite keeps a text that is not a number even in a numeric column, which is how such values
    // can exist.
    QTest::newRow("cost as text") << u"UPDATE TIPOEQUIPOEMP SET COSTOADQUISICION = 'abc' WHERE ID = ?"_s
                                  << u"TXTCtoBalance"_s << u"abc"_s
                                  << u"El valor del costo de adquisición"_s + equipo +
                                         u"no es un número válido: «abc»."_s + corrijalo;
    // Fifteen digits before the decimals, against a limit of thirteen: it reads well as a number,
    // so its message speaks of the range instead.
    QTest::newRow("cost past its range")
        << u"UPDATE TIPOEQUIPOEMP SET COSTOADQUISICION = 123456789012345 WHERE ID = ?"_s << u"TXTCtoBalance"_s
        << u"123456789012345"_s
        << u"El valor del costo de adquisición"_s + equipo +
               u"está fuera de rango: «123456789012345». Debe ser un número de -9.999.999.999.999,99 a "
               u"9.999.999.999.999,99."_s +
               corrijalo;
    // SQLite expects a decimal point, so this stays a text; the dialog refuses it as stored,
    // although a comma is what a user types.
    QTest::newRow("net value with the decimal comma")
        << u"UPDATE EQUIPOEMP SET VALORNETOAMORT = '1234,12' WHERE EQUIPO = ?"_s << u"TXTValorNetoAmort"_s
        << u"1234,12"_s
        << u"El valor neto de amortización"_s + equipo + u"no es un número válido: «1234,12»."_s + corrijalo;
}

// A value that another tool left as text, or one past its range, opens the list all the same: its row
// shows it as stored, the tab's total is left empty, and the item's editor shows it and refuses it with the
// message that names it and the item until a figure is typed.
void TstFRMEquiposEmp::cifraGuardadaQueNoEsNumero()
{
    QFETCH(QString, actualizacion);
    QFETCH(QString, caja);
    QFETCH(QString, mostrado);
    QFETCH(QString, rechazo);
    BaseDePrueba base;
    base.conexion().Ejecutar(actualizacion, {Fixture::kEquipoNoAfectadoJuridica});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(Aviso(rechazo));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([&](FRMEquiposEmp& v) {
        // The box under test decides the column in the list, the total to look at and the query at
        // the end.
        const QString columna = caja == u"TXTCtoBalance"_s ? u"COSTOADQUISICION"_s : u"VALORNETOAMORT"_s;
        GrillaConsulta* g = v.PestanaBalance->Grilla;
        QCOMPARE(ModeloConsulta::TextoValor(g->Modelo()->Valor(0, columna)), mostrado);
        // A sum that left out the unreadable value would look like a real total, so the box stays
        // blank.
        QVERIFY((caja == u"TXTCtoBalance"_s ? v.PestanaBalance->TotalCosto
                                            : v.PestanaBalance->TotalValorNetoAmort)
                    ->text()
                    .isEmpty());
        Clic(v.PestanaBalance->CMDModificarEquipo);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoEquipo>([&](FRMNuevoEquipo& d) {
        auto* cuadro = d.findChild<QLineEdit*>(caja);
        QCOMPARE(cuadro->text(), mostrado);
        // Nothing was edited, yet Aceptar refuses: a bad stored value is not passed over as
        // unchanged.
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        Escribir(cuadro, u"1500"_s);
        Clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The first argument is used as the FROM part, so it can hold a join. The count is one when
    // the figure typed has replaced the text.
    QCOMPARE(Contar(u"EQUIPOEMP E JOIN TIPOEQUIPOEMP T ON T.ID = E.EQUIPO"_s,
                    caja == u"TXTCtoBalance"_s ? u"E.EQUIPO = ? AND T.COSTOADQUISICION = 1500"_s
                                               : u"E.EQUIPO = ? AND E.VALORNETOAMORT = 1500"_s,
                    {Fixture::kEquipoNoAfectadoJuridica}),
             1);
}

void TstFRMEquiposEmp::eliminar_data()
{
    // The column called actual is the designation that must be current once the row has been
    // deleted.
    QTest::addColumn<int>("fila");
    QTest::addColumn<bool>("compartido");
    QTest::addColumn<QString>("actual");
    // CAMIÓN VOLCADOR (item 2) is the first row, MOTONIVELADORA (item 1) the last.
    QTest::newRow("first row: the next one") << 0 << false << u"MOTONIVELADORA"_s;
    QTest::newRow("last row: the one before") << 1 << false << u"CAMIÓN VOLCADOR"_s;
    QTest::newRow("item another company holds") << 0 << true << u"MOTONIVELADORA"_s;
}

void TstFRMEquiposEmp::eliminar()
{
    QFETCH(int, fila);
    QFETCH(bool, compartido);
    QFETCH(QString, actual);
    BaseDePrueba base;
    // Ties the row of the grid to its item: row 0 is the truck and row 1 the grader.
    const int id = fila == 0 ? Fixture::kEquipoNoAfectadoJuridica : Fixture::kEquipoAfectadoJuridica;
    if (compartido) {
        // A second company linked to the same item, which is the case where the item must outlive
        // the deletion.
        base.Insertar(u"EQUIPOEMP"_s, {{u"EMPRESA"_s, Fixture::kFisica},
                                       {u"EQUIPO"_s, id},
                                       {u"ENBALANCE"_s, u"S"_s},
                                       {u"VALORNETOAMORT"_s, 1.0}});
        base.Confirmar();
    }
    DialogosGuion guion;
    // The first click is cancelled and must leave both rows; the second is accepted.
    guion.Mensaje(preguntaEliminar(), Respuesta::Cancelar).Mensaje(preguntaEliminar(), Respuesta::Aceptar);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([&](FRMEquiposEmp& v) {
        GrillaConsulta* g = v.PestanaBalance->Grilla;
        g->EstablecerFilaActual(fila);
        Clic(v.PestanaBalance->CMDEliminarEquipo); // cancelled
        QCOMPARE(g->CantidadFilas(), 2);
        g->EstablecerFilaActual(fila);
        Clic(v.PestanaBalance->CMDEliminarEquipo);
        QCOMPARE(g->CantidadFilas(), 1);
        QCOMPARE(g->Valor(u"DESIGNACION"_s).toString(), actual);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(Contar(u"EQUIPOEMP"_s, u"EMPRESA = 1 AND EQUIPO = ?"_s, {id}), 0);
    // The link of this company goes in each case, but the item itself goes just when no other
    // company holds it. The catalogue of designations is not touched.
    QCOMPARE(Contar(u"TIPOEQUIPOEMP"_s, u"ID = ?"_s, {id}), compartido ? 1 : 0);
    QCOMPARE(Contar(u"TIPOEQUIPO"_s), 28);
}

void TstFRMEquiposEmp::fallaDeEscrituraNoDejaNada()
{
    BaseDePrueba base;
    // The trigger refuses the link between item and company. ABORT undoes that one statement
    // alone, so the designation and the item written in the same operation have to be rolled back
    // by the program.
    base.conexion().Ejecutar(u"CREATE TRIGGER RECHAZO BEFORE INSERT ON EQUIPOEMP "
                             "BEGIN SELECT RAISE(ABORT, 'rechazado'); END"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Ingreso(u"Nombre:"_s, u"Nuevo equipo..."_s, u"PALA"_s)
        .Mensaje(Aviso(u"No se pudo cargar el equipo."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        Clic(v.PestanaBalance->CMDNuevoEquipo);
        // A failed write must not count as a change in the list.
        QVERIFY(!v.Modificado());
        // Commits on purpose after the failure, so that anything left half written would appear in
        // the counts at the end.
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoEquipo>([](FRMNuevoEquipo& d) {
        Clic(d.CMDNuevaEspecificacion);
        llenarRequeridos(d);
        Clic(d.BotonAceptar());
        // The dialog stays open with what was typed.
        QVERIFY(d.isVisible());
        QCOMPARE(d.CBDesignacion->currentText(), u"PALA"_s);
        Clic(d.BotonCancelar());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Neither the designation nor the item was left behind by the refused link.
    QCOMPARE(Contar(u"TIPOEQUIPO"_s), 28);
    QCOMPARE(Contar(u"TIPOEQUIPOEMP"_s), 5);
}

// A quantity stored past what its box takes: the item's editor opens all the same, showing it, and refuses
// it (kept or emptied) with the message that names it and the item until a number is typed.
void TstFRMEquiposEmp::cantidadGuardadaInvalidaSeCorrige()
{
    BaseDePrueba base;
    // Sixteen digits against a limit of fifteen. The three items of the company get the value, but
    // just one is corrected, hence the count of 1 at the end.
    base.conexion().Ejecutar(u"UPDATE EQUIPOEMP SET CANTIDAD = 1234567890123456 WHERE EMPRESA = 1"_s);
    base.Confirmar();
    const QString rechazo =
        u"El valor de la cantidad guardado para el equipo CAMIÓN VOLCADOR está fuera de rango: "
        u"«1234567890123456». "
        u"Debe ser un número de -999.999.999.999.999 a 999.999.999.999.999. Corríjalo antes de continuar."_s;
    DialogosGuion guion;
    // Refused twice: with the value as stored, and then with the box emptied.
    guion.Mensaje(Aviso(rechazo)).Mensaje(Aviso(rechazo));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        Clic(v.PestanaBalance->CMDModificarEquipo);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoEquipo>([](FRMNuevoEquipo& d) {
        QCOMPARE(d.TXTCantidad->text(), u"1234567890123456"_s);
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        // Emptying the box keeps the stored quantity, as modificarVaciaLosOpcionales() shows, so
        // here it would keep the bad one; that is why it is refused as well.
        Escribir(d.TXTCantidad, QString());
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        Escribir(d.TXTCantidad, u"3"_s);
        Clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(Contar(u"EQUIPOEMP"_s, u"EMPRESA = 1 AND CANTIDAD = 3"_s), 1);
}

// Another program holds the database: "Aceptar" of the item's editor tells it and keeps the editor open
// with the user's edit, which is written once the database is free.
void TstFRMEquiposEmp::baseOcupadaConservaLaEdicion()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(Aviso(u"No se pudo actualizar el equipo.\n"_s + kBaseOcupada));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        Clic(v.PestanaBalance->CMDModificarEquipo);
        // The edit did reach the list's transaction on the second attempt; Guardar then commits
        // it.
        QVERIFY(v.Modificado());
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoEquipo>([&](FRMNuevoEquipo& d) {
        Escribir(d.TXTMarca, u"CATERPILLAR 140K"_s);
        // The callback checks that the brand is still as typed, so the user does not have to enter
        // it again after the failure.
        AceptarConBaseOcupada(d, [&] { QCOMPARE(d.TXTMarca->text(), u"CATERPILLAR 140K"_s); });
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(Contar(u"TIPOEQUIPOEMP"_s, u"MARCA = 'CATERPILLAR 140K'"_s), 1);
}

// Leaving without saving drops the deletion without a question: the three links are back and the
// mark is still N.
void TstFRMEquiposEmp::salirDescarta()
{
    BaseDePrueba base;
    SinMarca(base);
    DialogosGuion guion;
    guion.Mensaje(preguntaEliminar(), Respuesta::Aceptar);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        Clic(v.PestanaBalance->CMDEliminarEquipo);
        Clic(v.BotonSalir()); // asks nothing
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(Contar(u"EQUIPOEMP"_s, u"EMPRESA = 1"_s), 3);
    QCOMPARE(Modificado(), u"N"_s);
}

// The editor of net values works on its own and commits by itself, so the list refuses to open it
// while it holds changes that are not saved.
void TstFRMEquiposEmp::valorNetoExigeGuardar()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(preguntaEliminar(), Respuesta::Aceptar)
        .Mensaje(
            Aviso(u"Primero debe guardar los datos antes de modificar el Valor Neto de Amortización."_s));
    VentanasGuion ventanas; // the editor is never shown
    // No handler is queued for the editor; the notice has to stop it from opening.
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        Clic(v.PestanaBalance->CMDEliminarEquipo);
        Clic(v.PestanaBalance->CMDModifValorNeto);
        Clic(v.BotonSalir());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMEquiposEmp::valorNetoDesdeLaLista()
{
    BaseDePrueba base;
    SinMarca(base);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
        v.SSEquipos->setCurrentIndex(1);
        // The editor opens, saves and closes inside this click, and the list then reads its rows
        // again, which brings the total down from 300.000 to 290.000.
        Clic(v.PestanaFueraBalance->CMDModifValorNeto);
        // The tab shows what the editor committed.
        QCOMPARE(totales(v.PestanaFueraBalance), u"350.000,00 | 290.000,00"_s);
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMValorNetoAmortEquipo>([](FRMValorNetoAmortEquipo& e) {
        QCOMPARE(e.windowTitle(), u"Valor Neto de Amortización del Equipo..."_s);
        GrillaEditable* g = e.Grilla();
        // The editor lists the three items of the company, whichever tab it was opened from. The
        // concrete mixer of the second tab falls in row 1 by its name.
        QCOMPARE(g->CantidadFilas(), 3);
        QCOMPARE((QStringList{g->Texto(1, 0), g->Texto(1, 1), g->Texto(1, 2), g->Texto(1, 3)}),
                 (QStringList{u"1"_s, u"HORMIGONERA"_s, u"350.000,00"_s, u"300.000,00"_s}));
        teclearValorNeto(g, 1, u"290000"_s);
        g->IrACelda(0, 0);
        Clic(e.BotonGuardar());
        Clic(e.BotonSalir());
    });
    FRMEquiposEmp v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(Valor(u"SELECT VALORNETOAMORT FROM EQUIPOEMP WHERE EQUIPO = ?"_s,
                   {Fixture::kEquipoFueraBalanceJuridica})
                 .toDouble(),
             290000.0);
    // The editor marks the company as modified by itself: Guardar was not clicked in the list.
    QCOMPARE(Modificado(), u"S"_s);
}

// A net value typed with three decimals and "Guardar" clicked at once, the cell never left by the keys:
// the cell shows the cents stored.
void TstFRMEquiposEmp::valorNetoTecleadoSeMuestraComoSeGuardo()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMValorNetoAmortEquipo>([](FRMValorNetoAmortEquipo& e) {
        GrillaEditable* g = e.Grilla();
        QCOMPARE(g->Texto(0, 1), u"CAMIÓN VOLCADOR"_s);
        g->setFocus();
        // Three decimals round to cents, so 1500,555 becomes 1500,56 both in the cell and in the
        // database.
        teclearValorNeto(g, 0, u"1500,555"_s);
        Clic(e.BotonGuardar());
        QCOMPARE(g->Texto(0, 3), u"1500,56"_s);
        Clic(e.BotonSalir());
    });
    // The editor can be opened without the list, and then needs the company alone, with no mode.
    FRMValorNetoAmortEquipo e;
    e.MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(Valor(u"SELECT VALORNETOAMORT FROM EQUIPOEMP WHERE EQUIPO = 2"_s).toDouble(), 1500.56);
}

// Guardar in this editor is all or nothing: a single refused row undoes those written before it,
// and the window stays modified for another attempt.
void TstFRMEquiposEmp::editorTodasONinguna()
{
    BaseDePrueba base;
    SinMarca(base);
    DialogosGuion guion;
    // Two notices for one bad cell: the first on leaving it, the second from Guardar, which names
    // the item.
    guion.Mensaje(noEsNumero())
        .Mensaje(Aviso(u"No es posible modificar el valor neto de amortización del equipo MOTONIVELADORA"_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMValorNetoAmortEquipo>([&guion](FRMValorNetoAmortEquipo& e) {
        GrillaEditable* g = e.Grilla();
        QCOMPARE(g->Texto(0, 1), u"CAMIÓN VOLCADOR"_s);
        teclearValorNeto(g, 0, u"150000"_s);
        teclearValorNeto(g, 2, u"x"_s);
        g->IrACelda(0, 0); // told on leaving the cell
        Clic(e.BotonGuardar());
        QCOMPARE(guion.Pendientes(), 0);
        QVERIFY(e.Modificado());
        // The first row, written before the refused one, was not kept either.
        QCOMPARE(Valor(u"SELECT VALORNETOAMORT FROM EQUIPOEMP WHERE EQUIPO = 2"_s).toDouble(), 200000.0);
        // The 150000 of row 0 is not typed again; it is still in the grid and goes in with this
        // second save.
        teclearValorNeto(g, 2, u"90000,5"_s);
        g->IrACelda(0, 0);
        Clic(e.BotonGuardar());
        QVERIFY(!e.Modificado());
        Clic(e.BotonSalir());
    });
    FRMValorNetoAmortEquipo e;
    e.MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Ordered by item and not as in the grid, so the grader comes first with 90000.5, then the
    // truck with 150000, and the mixer with its untouched 300000.
    QCOMPARE(Valor(u"SELECT GROUP_CONCAT(VALORNETOAMORT, '|') FROM (SELECT VALORNETOAMORT FROM EQUIPOEMP "
                   "WHERE EMPRESA = 1 ORDER BY EQUIPO)"_s)
                 .toString(),
             u"90000.5|150000.0|300000.0"_s);
    QCOMPARE(Modificado(), u"S"_s);
}

void TstFRMEquiposEmp::editorSinCambiosNoMarca()
{
    BaseDePrueba base;
    SinMarca(base);
    // The cell can show two decimals at most, 1.234,57. Writing back what is shown would lose the
    // rest of the value.
    base.conexion().Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = 1234.5678 WHERE EQUIPO = 1"_s);
    base.conexion().Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = NULL WHERE EQUIPO = 2"_s);
    base.Confirmar();
    // Taken after the preparation is committed, so any difference later found comes from the
    // editor.
    const QStringList antes = CeldasDeLaBase();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMValorNetoAmortEquipo>([](FRMValorNetoAmortEquipo& e) {
        GrillaEditable* g = e.Grilla();
        QCOMPARE(g->Texto(2, 3), u"1.234,57"_s);
        g->setFocus();
        // Passing through cells must not count as editing them, even if the grid opens them on the
        // way.
        for (int fila = 1; fila < g->CantidadFilas(); ++fila) // read through, nothing typed
            QTest::keyClick(g, Qt::Key_Down);
        Clic(e.BotonGuardar());
        Clic(e.BotonSalir());
    });
    FRMValorNetoAmortEquipo e;
    e.MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // A row not edited keeps its stored value: every decimal, and NULL.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
    // With nothing written, the company is not marked as modified either.
    QCOMPARE(Modificado(), u"N"_s);
}

// The editor opens over values another tool left as text: they show as stored, and a net value so shown
// is refused until a figure is typed over it.
void TstFRMEquiposEmp::editorAbreSobreCifrasNoLeidas()
{
    BaseDePrueba base;
    // A text in the net value, which the editor can change, and below it one in the cost, which it
    // just displays. The first blocks saving and the second does not.
    base.conexion().Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = 'abc' WHERE EQUIPO = 1"_s);
    base.conexion().Ejecutar(u"UPDATE TIPOEQUIPOEMP SET COSTOADQUISICION = 'xyz' WHERE ID = 2"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(
        Aviso(u"No es posible modificar el valor neto de amortización del equipo MOTONIVELADORA"_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMValorNetoAmortEquipo>([&guion](FRMValorNetoAmortEquipo& e) {
        GrillaEditable* g = e.Grilla();
        QCOMPARE(g->Texto(0, 2), u"xyz"_s);
        QCOMPARE(g->Texto(2, 3), u"abc"_s);
        // Refused although no cell was edited: unlike the NULL of the previous test, a text that
        // is no number cannot be left as it is.
        Clic(e.BotonGuardar()); // refused, and the stored text stays
        QCOMPARE(guion.Pendientes(), 0);
        QCOMPARE(Valor(u"SELECT VALORNETOAMORT FROM EQUIPOEMP WHERE EQUIPO = 1"_s).toString(), u"abc"_s);
        teclearValorNeto(g, 2, u"1500"_s);
        g->IrACelda(0, 0);
        Clic(e.BotonGuardar());
        QVERIFY(!e.Modificado());
        Clic(e.BotonSalir());
    });
    FRMValorNetoAmortEquipo e;
    e.MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(Valor(u"SELECT VALORNETOAMORT FROM EQUIPOEMP WHERE EQUIPO = 1"_s).toDouble(), 1500.0);
    // Saving leaves the unreadable cost exactly as it was.
    QCOMPARE(Valor(u"SELECT COSTOADQUISICION FROM TIPOEQUIPOEMP WHERE ID = 2"_s).toString(), u"xyz"_s);
}

// Follows Enter through the grid: on a bad figure it holds the row, on a good one it goes down,
// and on the last row it stays.
void TstFRMEquiposEmp::editorEnterRetieneLaFila()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(noEsNumero());
    VentanasGuion ventanas;
    ventanas.Esperar<FRMValorNetoAmortEquipo>([&guion](FRMValorNetoAmortEquipo& e) {
        GrillaEditable* g = e.Grilla();
        g->IrACelda(0, 3);
        QTest::keyClicks(g, u"x"_s); // appended to the value shown
        QCOMPARE(g->Texto(0, 3), u"200.000,00x"_s);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->currentRow(), 0);
        // The script has a single notice, so a second one for the same text would find nothing
        // queued.
        QTest::keyClick(g, Qt::Key_Return); // held: nothing more is told
        QCOMPARE(guion.Pendientes(), 0);
        QTest::keyClick(g, Qt::Key_Delete);
        // Delete leaves a zero and not an empty cell, which is a valid figure and frees the row.
        QCOMPARE(g->Texto(0, 3), u"0"_s);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->currentRow(), 1);
        g->IrACelda(2, 3);
        QTest::keyClick(g, Qt::Key_Return); // the last row stays
        QCOMPARE(g->currentRow(), 2);
        g->IrACelda(1, 0);
        // Column 0 cannot be edited, so its text has to stay.
        QTest::keyClick(g, Qt::Key_Delete); // only the net value takes Delete
        QCOMPARE(g->Texto(1, 0), u"1"_s);
        Clic(e.BotonSalir());
    });
    FRMValorNetoAmortEquipo e;
    e.MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // The zero was taken by the cell, but leaving without Guardar keeps the stored 200.000.
    QCOMPARE(Valor(u"SELECT VALORNETOAMORT FROM EQUIPOEMP WHERE EQUIPO = 2"_s).toDouble(), 200000.0);
}

// The windows are widgets, so the main() generated here has to create a QApplication. The include
// below brings in the moc output for the class declared in this same source.
QTEST_MAIN(TstFRMEquiposEmp)
#include "tst_frmequiposemp.moc"
