/*
 * Types a society's equipment, property and two balances into the application's windows, and lists
 * the queries that read back what was stored. Sample data sit in constants, and each step scripts
 * the windows it expects, opens a menu item and then checks that no script is left waiting. A
 * script is a lambda run on its window, so the typing and pressing happen while the menu call is
 * under way. The steps share only the company code and the stored data, so their order in the
 * public entry function matters: goods are declared before the balance of the same closing.
 */
#include "support/AltaBienes.h"

#include "balance/FRMBalance.h"
#include "balance/FRMBalancesExistentes.h"
#include "balance/FRMEquiposEmp.h"
#include "balance/FRMInmuebles.h"
#include "balance/FRMNuevoEquipo.h"
#include "balance/FRMNuevoInmueble.h"
#include "balance/FRMValorNetoAmortEquipo.h"
#include "balance/FRMValorNetoAmortInmuebles.h"
#include "balance/PestanaEquipos.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/GrillaEditable.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace Alta {

namespace {

// An item of equipment as its window shows it, with its net value at each closing (none: bought after
// the newer one).
struct Equipo
{
    // Must equal an entry of CBDesignacion letter for letter, accents included; the same text
    // later finds the item's row in the net value grid.
    QString designacion;
    // Tells the items apart in the EQUIPOEMP comparison, which selects the brand where the
    // generated id would be, so two items with one brand would be hard to distinguish there.
    QString marca;
    QString tipo;
    QString anio; // of acquisition, also its model
    QString costo;
    // Becomes "SI" or "NO" in CBXAfectadoAct.
    bool afectado;
    std::optional<QString> netoAnterior;
    QString netoUltimo;
};

// These three values are typed alike for whichever item nuevoEquipo enters.
const QString kUbicacion = u"OBRADOR RUTA 38"_s;
const QString kPotencia = u"150"_s;
const QString kEstadoUso = u"Muy Bueno"_s;

// With the truck it makes up the balance's equipment: 1.750.000 + 250.000 = 2.000.000 at the older
// closing and 1.500.000 + 200.000 = 1.700.000 at the newer one. The second sum is checked on
// screen, so a change here must reach that check and the BIENES DE USO account too.
const Equipo kMotoniveladora{.designacion = u"MOTONIVELADORA"_s,
                             .marca = u"CATERPILLAR"_s,
                             .tipo = u"120G"_s,
                             .anio = u"2015"_s,
                             .costo = u"2500000"_s,
                             .afectado = true,
                             .netoAnterior = u"1750000"_s,
                             .netoUltimo = u"1500000"_s};
// The one item not used in the activity. BALANCEEMP is compared with separate columns for affected
// and unaffected equipment, and this item stands for the second kind.
const Equipo kCamion{.designacion = u"CAMIÓN VOLCADOR"_s,
                     .marca = u"MERCEDES BENZ"_s,
                     .tipo = u"1634"_s,
                     .anio = u"2008"_s,
                     .costo = u"400000"_s,
                     .afectado = false,
                     .netoAnterior = u"250000"_s,
                     .netoUltimo = u"200000"_s};
// Having no older value, it can only be entered with `anterior` false. Its 300.000 is not part of
// the 4.700.000 of BIENES DE USO in the newer balance, because it goes on the tab of items outside
// the balance.
const Equipo kHormigonera{.designacion = u"HORMIGONERA"_s,
                          .marca = u"CZERWENY"_s,
                          .tipo = u"H350"_s,
                          .anio = u"2024"_s,
                          .costo = u"350000"_s,
                          .afectado = true,
                          .netoAnterior = std::nullopt,
                          .netoUltimo = u"300000"_s};

// The property used in the activity, with its net value at each closing.
const QString kNomenclatura = u"C I - S A - M 45 - P 12"_s;
// Typed when the property is first entered; inmuebleDelBalanceUltimo replaces it with the value
// below.
const QString kInmuebleNetoAnterior = u"3100000"_s;
const QString kInmuebleNetoUltimo = u"3000000"_s;

// A balance as typed: its share capital and every account that holds a value, by the name its grid
// shows.
struct Balance
{
    // Written as dd/MM/yyyy for the prompt and the balance window's box, but as an ISO date to
    // find the row in the list of balances.
    QDate fecha;
    QString capital;
    // Each name must match column 0 of one of the balance grids exactly. An account that is not
    // listed here is never touched, so it keeps what the window gave it.
    QList<std::pair<QString, QString>> cuentas;
};

// Its BIENES DE USO agree with the goods as first declared: 1.750.000 + 250.000 + 3.100.000 =
// 5.100.000.
const Balance kAnterior{Fixture::kBalanceAnterior,
                        u"1000000"_s,
                        {{u"CAJA Y BANCOS"_s, u"850000"_s},
                         {u"CRÉDITOS POR VENTAS Y CERTIFICADOS DE OBRA"_s, u"2300000"_s},
                         {u"BIENES DE CAMBIO"_s, u"640000"_s},
                         {u"BIENES DE USO"_s, u"5100000"_s},
                         {u"DEUDAS COMERCIALES"_s, u"1250000"_s},
                         {u"CARGAS FISCALES"_s, u"310000"_s},
                         {u"PRÉSTAMOS A LARGO PLAZO"_s, u"2400000"_s},
                         {u"INGRESOS POR OBRAS EJECUTADAS"_s, u"9800000"_s},
                         {u"OTROS INGRESOS"_s, u"120000"_s},
                         {u"COSTO DE LAS OBRAS EJECUTADAS"_s, u"7350000"_s},
                         {u"GASTOS DE ADMINISTRACIÓN"_s, u"980000"_s},
                         {u"AMORTIZACIONES DE BIENES DE USO"_s, u"420000"_s},
                         {u"IMPUESTO A LAS GANANCIAS"_s, u"380000"_s}}};
// Its goods in use equal the net values declared at its closing: 1.500.000 + 200.000 + 3.000.000.
const Balance kUltimo{Fixture::kBalanceUltimo,
                      u"1000000"_s,
                      {{u"CAJA Y BANCOS"_s, u"1120500.50"_s},
                       {u"CRÉDITOS POR VENTAS Y CERTIFICADOS DE OBRA"_s, u"2750000"_s},
                       {u"OTROS CRÉDITOS"_s, u"180000"_s},
                       {u"BIENES DE CAMBIO"_s, u"720000"_s},
                       {u"BIENES DE USO"_s, u"4700000"_s},
                       {u"DEUDAS COMERCIALES"_s, u"1410000"_s},
                       {u"REMUNERACIONES Y CARGAS SOCIALES"_s, u"265000"_s},
                       {u"CARGAS FISCALES"_s, u"390000"_s},
                       {u"PRÉSTAMOS A LARGO PLAZO"_s, u"2100000"_s},
                       {u"INGRESOS POR OBRAS EJECUTADAS"_s, u"12450000"_s},
                       {u"INGRESOS POR SERVICIOS PRESTADOS"_s, u"350000"_s},
                       {u"COSTO DE LAS OBRAS EJECUTADAS"_s, u"9300000"_s},
                       {u"GASTOS DE ADMINISTRACIÓN"_s, u"1150000"_s},
                       {u"RESULTADOS FINANCIEROS Y POR TENENCIA GENERADOS POR PASIVOS"_s, u"260000"_s},
                       {u"AMORTIZACIONES DE BIENES DE USO"_s, u"450000"_s},
                       {u"IMPUESTO A LAS GANANCIAS"_s, u"540000"_s}}};

// Chooses an entry by its exact text. A missing text records a failure and by default leaves only
// this function, so the caller goes on with its next line.
void elegir(QComboBox* combo, const QString& texto)
{
    const int indice = combo->findText(texto);
    QVERIFY2(indice >= 0, qPrintable(texto));
    // Emits currentIndexChanged when the entry changes, but not activated, which Qt keeps for a
    // choice made by the user.
    combo->setCurrentIndex(indice);
}

// Retypes the value of the row whose column `columnaNombre` reads `nombre`, as the grids take it: Delete
// leaves "0", the keys replace it.
void teclearValor(GrillaEditable* grilla, const QString& nombre, int columnaNombre, int columnaValor,
                  const QString& valor)
{
    // The first row with the name wins, so names must be unique within the grid.
    for (int f = 0; f < grilla->CantidadFilas(); ++f) {
        if (grilla->Texto(f, columnaNombre) != nombre)
            continue;
        // The keys below are sent to the grid and not to a cell, so the right cell has to be
        // current before the first one.
        grilla->setFocus(Qt::OtherFocusReason);
        grilla->IrACelda(f, columnaValor);
        QTest::keyClick(grilla, Qt::Key_Delete);
        QTest::keyClicks(grilla, valor);
        QTest::keyClick(grilla, Qt::Key_Return);
        return;
    }
    // Reached only when no row has the name; otherwise a misspelt account or item would pass
    // without being typed.
    QFAIL(qPrintable(u"no hay fila "_s + nombre));
}

// --- Equipment -------------------------------------------------------------------------------------

// "Nuevo  Equipo" of a tab: the item with its net value of the closing `anterior` or the newer one.
void nuevoEquipo(VentanasGuion& ventanas, PestanaEquipos* pestana, const Equipo& e, bool anterior)
{
    // The script is queued before the button is pressed at the end, since the press is what opens
    // the dialog. The item is captured by reference, which holds because callers pass the
    // constants above.
    ventanas.Esperar<FRMNuevoEquipo>([&e, anterior](FRMNuevoEquipo& d) {
        elegir(d.CBDesignacion, e.designacion);
        Escribir(d.TXTMarca, e.marca);
        Escribir(d.TXTModelo, e.anio);
        Escribir(d.TXTTipo, e.tipo);
        Escribir(d.TXTAnioAdq, e.anio);
        Escribir(d.TXTPotencia, kPotencia);
        Escribir(d.TXTCantidad, u"1"_s);
        Escribir(d.TXTUbicacion, kUbicacion);
        Escribir(d.TXTCtoBalance, e.costo);
        // The older value is dereferenced unchecked: `anterior` may be true only for an item that
        // has one.
        Escribir(d.TXTValorNetoAmort, anterior ? *e.netoAnterior : e.netoUltimo);
        PasarA(d.CBEstadoUso);
        elegir(d.CBEstadoUso, kEstadoUso);
        elegir(d.CBXAfectadoAct, e.afectado ? u"SI"_s : u"NO"_s);
        // Proposed by the tab: "NO" on the balance's, "SI" (fixed) on the other.
        QCOMPARE(d.CBXEnBalance->currentText(), e.netoAnterior ? u"NO"_s : u"SI"_s);
        QVERIFY(!d.CHKPrendado->isChecked());
        Pulsar(d.BotonAceptar());
    });
    Pulsar(pestana->CMDNuevoEquipo);
}

// The items in the balance, with the net values of the older closing.
void equipoDelBalanceAnterior(qint64 empresa)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([&ventanas](FRMEquiposEmp& v) {
        // Each pass queues its own dialog script and presses the button, so the two items are
        // entered one after the other while this window stays open.
        for (const Equipo* e : {&kMotoniveladora, &kCamion})
            nuevoEquipo(ventanas, v.PestanaBalance, *e, true);
        // Two rows mean that both items were taken and that the tab was empty before, so the
        // company must start without equipment.
        QCOMPARE(v.PestanaBalance->Grilla->CantidadFilas(), 2);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    Recorrido::AbrirMenu(u"MNUEquipo"_s, empresa);
    // A window that never opened would leave its script here, and the checks inside it would
    // simply not have run; this turns that into a failure.
    QCOMPARE(ventanas.Pendientes(), 0);
}

// At the newer closing: the net values of the items retyped, and the item bought after it.
void equipoDelBalanceUltimo(qint64 empresa)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEquiposEmp>([&ventanas](FRMEquiposEmp& v) {
        // Opens the net value window, whose script is queued further down. That works because both
        // scripts are in place before the menu is opened, whatever their nesting.
        Pulsar(v.PestanaBalance->CMDModifValorNeto);
        // 1.500.000 + 200.000, read after the value window has closed: the tab must show the
        // retyped values and not the earlier 2.000.000.
        QCOMPARE(v.PestanaBalance->TotalValorNetoAmort->text(), u"1.700.000,00"_s);
        v.SSEquipos->setCurrentWidget(v.PestanaFueraBalance);
        nuevoEquipo(ventanas, v.PestanaFueraBalance, kHormigonera, false);
        QCOMPARE(v.PestanaFueraBalance->Grilla->CantidadFilas(), 1);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMValorNetoAmortEquipo>([](FRMValorNetoAmortEquipo& e) {
        // In this grid the designation is in column 1, while the property and account grids have
        // their names in column 0.
        for (const Equipo* q : {&kMotoniveladora, &kCamion})
            teclearValor(e.Grilla(), q->designacion, 1, VentanaValorNeto::kColumnaValor, q->netoUltimo);
        Pulsar(e.BotonGuardar());
        Pulsar(e.BotonSalir());
    });
    Recorrido::AbrirMenu(u"MNUEquipo"_s, empresa);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// --- Real estate -----------------------------------------------------------------------------------

void inmueble(qint64 empresa)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        // Opens the dialog scripted below; the row count that follows expects this to be the
        // company's first property.
        Pulsar(v.BotonNuevo());
        QCOMPARE(v.Grilla()->CantidadFilas(), 1);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoInmueble>([](FRMNuevoInmueble& d) {
        elegir(d.DCProvincia, u"VALDORA"_s);
        elegir(d.CBXAfectadoAct, u"SI"_s);
        Escribir(d.TXTNomenclatura, kNomenclatura);
        Escribir(d.TXTNroInscr, u"M-10234"_s);
        Escribir(d.TXTDestino, u"OBRADOR Y DEPÓSITO"_s);
        Escribir(d.TXTAnioAdq, u"2010"_s);
        Escribir(d.TXTSupTerreno, u"5000"_s);
        Escribir(d.TXTAnioConst, u"2011"_s);
        Escribir(d.TXTSupCubierta, u"850.5"_s);
        Escribir(d.TXTCtoSBal, u"4000000"_s);
        Escribir(d.TXTValorAmort, kInmuebleNetoAnterior);
        PasarA(d.TXTObservacion);
        QVERIFY(!d.CHKPrendado->isChecked());
        Pulsar(d.BotonAceptar());
    });
    Recorrido::AbrirMenu(u"MNUInmuebles"_s, empresa);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Retypes the property's net value for the newer closing. "Guardar" is pressed in the value window
// alone; the list window is only checked for its new total and left.
void inmuebleDelBalanceUltimo(qint64 empresa)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        Pulsar(v.CMDModifValorNeto);
        QCOMPARE(v.TXTTotalValorNetoAmort->text(), u"3.000.000,00"_s);
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMValorNetoAmortInmuebles>([](FRMValorNetoAmortInmuebles& e) {
        // The property is found by its cadastral text, so the constant must read as the grid shows
        // it.
        teclearValor(e.Grilla(), kNomenclatura, 0, VentanaValorNeto::kColumnaValor, kInmuebleNetoUltimo);
        Pulsar(e.BotonGuardar());
        Pulsar(e.BotonSalir());
    });
    Recorrido::AbrirMenu(u"MNUInmuebles"_s, empresa);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// --- Balances --------------------------------------------------------------------------------------

// "Nuevo" of the balances' list: its closing date asked, then the balance window on it.
void nuevoBalance(DialogosGuion& guion, FRMBalancesExistentes& lista, const QDate& fecha)
{
    // The answer is queued first because pressing "Nuevo" brings up the prompt. The caller must
    // also have a script waiting for the balance window that follows.
    guion.Ingreso(u"Fecha: "_s, u"Fecha de cierre de Balance..."_s, fecha.toString(u"dd/MM/yyyy"_s));
    Pulsar(lista.BotonNuevo());
}

// The grid of the balance window that lists the account.
GrillaEditable* grillaDeCuenta(const FRMBalance& v, const QString& cuenta)
{
    // Goes through the groups in order and returns the first grid with the account, or null when
    // none has it; the caller checks for null before typing.
    for (int g = 0; g < EdicionBalance::kGrupos; ++g) {
        GrillaEditable* grilla = v.Grilla(EdicionBalance::Grupo(g));
        for (int f = 0; f < grilla->CantidadFilas(); ++f)
            if (grilla->Texto(f, 0) == cuenta)
                return grilla;
    }
    return nullptr;
}

// The balance window on `b`: its capital and accounts typed, then "Guardar" and "Salir".
void llenarBalance(VentanasGuion& ventanas, const Balance& b, bool ultimo)
{
    // Only queues the script, which runs when a balance window opens. With two balances queued,
    // the calls must follow the order in which the windows will open.
    ventanas.Esperar<FRMBalance>([&b, ultimo](FRMBalance& v) {
        QCOMPARE(v.TXTFechaBalance()->text(), b.fecha.toString(u"dd/MM/yyyy"_s));
        // True for the newer balance and false for the older one, which by then has a later
        // balance after it.
        QCOMPARE(v.EsUltimoBalance(), ultimo);
        Escribir(v.TXTCapitalSocial(), b.capital);
        for (const auto& [cuenta, valor] : b.cuentas) {
            GrillaEditable* grilla = grillaDeCuenta(v, cuenta);
            QVERIFY2(grilla, qPrintable(cuenta));
            teclearValor(grilla, cuenta, 0, 1, valor);
        }
        Pulsar(v.BotonGuardar());
        // Checked before leaving, so that a save that did not go through shows here and not as a
        // difference in the compared rows.
        QVERIFY(!v.Modificado());
        Pulsar(v.BotonSalir());
    });
}

// The older balance created while it is the newest: opening it takes the sums of the goods declared
// then. Its accounts are typed later.
void balanceAnterior(qint64 empresa)
{
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMBalancesExistentes>([&guion](FRMBalancesExistentes& v) {
        nuevoBalance(guion, v, kAnterior.fecha);
        Pulsar(v.BotonSalir());
    });
    // Checks that the balance counts as the newest and leaves without typing anything, as its
    // accounts wait until the newer balance exists.
    ventanas.Esperar<FRMBalance>([](FRMBalance& v) {
        QVERIFY(v.EsUltimoBalance());
        Pulsar(v.BotonSalir());
    });
    Recorrido::AbrirMenu(u"MNUBalance"_s, empresa);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

// The newer balance with its accounts, then the older one's accounts.
void balances(qint64 empresa)
{
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMBalancesExistentes>([&guion](FRMBalancesExistentes& v) {
        nuevoBalance(guion, v, kUltimo.fecha);
        // The older balance from balanceAnterior and the one just created; any balance entered
        // beforehand would break the count.
        QCOMPARE(v.Grilla()->CantidadFilas(), 2);
        // Without this move "Modificar" would act on whichever row is current, and the second
        // balance script expects the older date.
        QVERIFY(v.Grilla()->IrA(u"FECHACIERREEJER"_s, kAnterior.fecha.toString(Qt::ISODate)));
        Pulsar(v.BotonModificar());
        Pulsar(v.BotonSalir());
    });
    // Queued in opening order: "Nuevo" opens the newer balance first, then "Modificar" opens the
    // older one. Swapped, the date check at the start of each script would fail.
    llenarBalance(ventanas, kUltimo, true);
    llenarBalance(ventanas, kAnterior, false);
    Recorrido::AbrirMenu(u"MNUBalance"_s, empresa);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

} // namespace

// Each balance is created while the goods hold the values of its own closing: 5.100.000 in all
// when balanceAnterior runs, 4.700.000 within the balance when balances runs. Moving a goods step
// past its balance would have that balance opened on the other closing's values.
void Bienes(qint64 empresa)
{
    equipoDelBalanceAnterior(empresa);
    inmueble(empresa);
    balanceAnterior(empresa);
    equipoDelBalanceUltimo(empresa);
    inmuebleDelBalanceUltimo(empresa);
    balances(empresa);
}

// EQUIPOEMP.FECHACIERREBAL, BIENESRAICESEMP.FECHACIERREBAL and BIENESRAICES.COSTOADQ are left out: no
// window writes them (they come from an imported company data file).
const QList<Recorrido::TablaComparada> kTablasBienes{
    {u"BALANCEEMP"_s,
     u"SELECT FECHACIERREEJER, CAPITALSOCIAL, COSTOADQEQUIPOAFEC, COSTOADQEQUIPONAFECT, COSTOADQINMAFEC, "
     "COSTOADQINMNAFEC, NETOAMORTEQUIPOAFEC, NETOAMORTEQUIPONAFECT, NETOAMORTINMAFEC, NETOAMORTINMNAFEC "
     "FROM BALANCEEMP WHERE EMPRESA = ? ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10"_s},
    {u"ESTPATRIMONIAL"_s, u"SELECT FECHAFINEJER, CUENTA, SALDOHISTORICO FROM ESTPATRIMONIAL "
                          "WHERE EMPRESA = ? ORDER BY 1, 2, 3"_s},
    {u"ESTRESULTADO"_s, u"SELECT FECHAFINEJER, CUENTA, SALDOHISTORICO FROM ESTRESULTADO "
                        "WHERE EMPRESA = ? ORDER BY 1, 2, 3"_s},
    {u"TIPOEQUIPOEMP"_s,
     u"SELECT T.MARCA, T.AFECTADOACT, T.COSTOADQUISICION, T.UBICACION, T.CLASEEQUIPO, T.TIPO, T.ESTADOUSO, "
     "T.POTENCIA, T.CAPACIDAD, T.ANIOADQUISICION, T.MODELO FROM TIPOEQUIPOEMP T "
     "JOIN EQUIPOEMP E ON E.EQUIPO = T.ID WHERE E.EMPRESA = ? ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11"_s},
    {u"EQUIPOEMP"_s, u"SELECT T.MARCA, E.ENBALANCE, E.CODIGO, E.VALORNETOAMORT, E.PRENDADO, E.CANTIDAD "
                     "FROM EQUIPOEMP E JOIN TIPOEQUIPOEMP T ON T.ID = E.EQUIPO WHERE E.EMPRESA = ? "
                     "ORDER BY 1, 2, 3, 4, 5, 6"_s},
    {u"BIENESRAICES"_s,
     u"SELECT B.PROVINCIA, B.VALORCOSTO, B.AFECTADOACT, B.DESTINO, B.NUMEROINSCREGPROP, B.NOMENCLATURA, "
     "B.ANIOADQ, B.ANIOCONST, B.SUPERFICIE, B.SUPCUBIERTA FROM BIENESRAICES B "
     "JOIN BIENESRAICESEMP BE ON BE.IDBIEN = B.ID WHERE BE.EMPRESA = ? "
     "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10"_s},
    {u"BIENESRAICESEMP"_s,
     u"SELECT B.NOMENCLATURA, BE.OBSERVACIONES, BE.VALORNETOAMORT, BE.PRENDADO FROM BIENESRAICESEMP BE "
     "JOIN BIENESRAICES B ON B.ID = BE.IDBIEN WHERE BE.EMPRESA = ? ORDER BY 1, 2, 3, 4"_s},
    // The balance the presentation declares, set by the balance window on the newest balance.
    {u"DATOSEMP (balance a presentar)"_s,
     u"SELECT FECHACIERREEJER FROM DATOSEMP WHERE EMPRESA = ? AND IFNULL(TIPOTRAMITE, '') <> 'L' "
     "ORDER BY 1"_s},
};

} // namespace Alta
