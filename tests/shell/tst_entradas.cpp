// The menus, toolbars and buttons of the main window: the company guard, the window each item opens
// with its arguments, and the checks of the presentation and request entries by menu and by toolbar.

#include "VentanasFalsas.h"
#include "common/base/Conexion.h"
#include "common/base/MDLTipos.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/documentos/Escritorio.h"
#include "presentation/PresentacionSinHacer.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/inicio/Instructivo.h"
#include "support/BaseOcupada.h"
#include "support/CeldasDeLaBase.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// How a test reaches an item: a menu item, a button of the window, a toolbar button or drop-down face,
// a drop-down entry.
enum Via
{
    // The test tables carry these values in an int column, which is why the rows write int(Menu)
    // and usar takes an int.
    Menu,
    Boton,
    Barra
};

// The way in has to be given along with the name, because a name such as MNUBalance belongs to
// both a menu item and a toolbar entry, and the two can behave differently.
void usar(FRMInicio& w, int via, const QString& nombre)
{
    switch (via) {
    case Menu:
        return w.AccionMenu(nombre)->trigger();
    case Boton:
        return w.Boton(nombre)->click();
    case Barra:
        return w.AccionBarra(nombre)->trigger();
    }
}

// Shape shared by the guard and check notices: application title, no icon, one Accept button. The
// dialogue script is given this whole structure and not just the text.
Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::Aceptar};
}

// Data of the fixture's legal person, company 1, which is current after Iniciar and so supplies
// the arguments expected in most tests.
const QString kNombre = Fixture::kRazonSocialJuridica;
const QString kCuit = Fixture::kCuitJuridica;
const QString kQern = Fixture::kCodigoQernJuridica;
// The guard has two wordings: this one when the list holds no company, and the next when there are
// companies but none is selected.
const QString kSinRegistrar = u"Imposible continuar. Aún no ha registrado una empresa."_s;
const QString kSinSeleccionar = u"Imposible continuar. No ha seleccionado una empresa."_s;
const QString kFaltaCuit = u"Debe ingresar el número de CUIT de la empresa."_s;
// The sworn statement words its missing CUIT differently from the presentation, corrections and
// notes entries, which use the longer text above.
const QString kFaltaCuitDeclaracion = u"Debe ingresar el número de CUIT."_s;
const QString kFaltaFecha = u"Falta cargar la fecha de inscripción en el Registro Público de Comercio."_s;
// A missing registry code is also worded by path: this text comes from the menu and the next one
// from the toolbar. Merging the two constants would break the tests of one path.
const QString kFaltaCodigoMenu = u"Debe ingresar el código asignado a la empresa por el QERN."_s;
const QString kFaltaCodigoBarra = u"Ingrese el código asignado por el QERN a la empresa."_s;

// Writes a call the way the fake windows record it. For example, {"1", "X", "", "0"} on window W
// gives "W(1, X, , 0)": an empty argument still keeps its place between commas.
QString llamada(const QString& ventana, const QStringList& argumentos)
{
    return ventana + u'(' + argumentos.join(u", "_s) + u')';
}

// The main window's "Reimprimir" on the society: the windows it called.
QStringList llamadasAlReimprimir()
{
    // A new window is built on each call, so it reads the database as committed at that moment;
    // whatever the test wrote must be committed before.
    VentanasFalsas falsas;
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    // QVERIFY returns without a value and cannot be used in a function that returns a list. This
    // text takes its place: it matches no expected call, so the caller's comparison fails and
    // shows the cause.
    if (!w.Iniciar())
        return {u"sin iniciar"_s};
    w.AccionBarra(u"MNUReimprimir"_s)->trigger();
    return falsas.llamadas;
}

// The reprint window of the society's presentation made.
QString reimpresion(const QString& fecha, const QString& control, const QString& archivo)
{
    // The order is company, date, control code, the president's document type and number, and the
    // file name. The president is part of the call although the callers vary just the date, code
    // and file.
    return llamada(u"FRMReimpPresentacion"_s,
                   {u"1"_s, fecha, control, Fixture::kPresidente.tipo, Fixture::kPresidente.numero, archivo});
}

// Builds the call shared by the two presentation windows. The defaults are the legal person's own
// code and CUIT; a test that has cleared the registry code passes an empty qern instead.
QString presentacion(const QString& ventana, const QString& tipoTramite, const QString& tipoAct,
                     const QString& qern = kQern, const QString& cuit = kCuit)
{
    return llamada(ventana, {tipoTramite, tipoAct, u"1"_s, kNombre, u"20/04/2005"_s, qern, cuit});
}

// The legal person, with the given columns of its record Null (CODIGOQERN in both tables).
void quitar(BaseDePrueba& base, const QStringList& columnas)
{
    // Column names cannot be bound as SQL parameters, so each one is written into the statement,
    // while the company code is bound.
    for (const QString& columna : columnas) {
        base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET %1 = NULL WHERE CODIGO = ?"_s.arg(columna),
                                 {Fixture::kJuridica});
        // The registry code is held in EMPRESAS as well as in EMPRESAIND. Clearing one copy would
        // leave the company with a code in the other table and the case half prepared.
        if (columna == u"CODIGOQERN"_s)
            base.conexion().Ejecutar(u"UPDATE EMPRESAS SET CODIGOQERN = NULL WHERE CODIGO = ?"_s,
                                     {Fixture::kJuridica});
    }
    // The window under test reads committed data, so callers run this before they build it.
    base.Confirmar();
}

} // namespace

// Qt Test runs initTestCase first, then the private slots in order of declaration with their _data
// partners, and cleanupTestCase last. Tests that write to the database build their own; the two
// shared ones serve those that just read.
class TestEntradas : public QObject
{
    Q_OBJECT

    // Databases that the tests only read: without companies and with the fixture's two.
    std::unique_ptr<BaseDePrueba> sinEmpresas_;
    std::unique_ptr<BaseDePrueba> conEmpresas_;
    // Both shared databases are alive at the same time, so the home variable must name the wanted
    // one before a window is built. Call this ahead of FRMInicio; constructing the window first
    // would leave it on whichever home was set before.
    BaseDePrueba& enUso(std::unique_ptr<BaseDePrueba>& base)
    {
        // The path is converted because qputenv takes bytes in the local encoding and not a
        // QString.
        qputenv("VORANE_HOME", base->home().toLocal8Bit());
        return *base;
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void menusYBarras();
    void ventanasSinConstruirDeshabilitadas();
    void guarda_data();
    void guarda();
    void sinGuarda_data();
    void sinGuarda();
    void ventanaYArgumentos_data();
    void ventanaYArgumentos();
    void chequeosPorCamino_data();
    void chequeosPorCamino();
    void reimprimir();
    void reimprimirSinPresentacion();
    void reimprimirLaPresentacionHecha_data();
    void reimprimirLaPresentacionHecha();
    void reimprimirLaPresentacionHechaSinFecha();
    void certificadoConCodigo();
    void certificadoSinCodigo_data();
    void certificadoSinCodigo();
    void codigoQernConBaseOcupada_data();
    void codigoQernConBaseOcupada();
    void certificadoLicitacionNoNumerica();
    void instructivo();
    void barrasConElTeclado_data();
    void barrasConElTeclado();
};

void TestEntradas::initTestCase()
{
    // Built once for the whole run, which spares the many data rows below from creating a database
    // each.
    sinEmpresas_ = std::make_unique<BaseDePrueba>(BaseDePrueba::Contenido::SoloDatosIniciales);
    conEmpresas_ = std::make_unique<BaseDePrueba>();
}

void TestEntradas::cleanupTestCase()
{
    // Released here, in the reverse order of their creation, and not left to the destruction of
    // the test object.
    conEmpresas_.reset();
    sinEmpresas_.reset();
}

void TestEntradas::menusYBarras()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    // Iniciar is not called: the menus and toolbars, with their captions and visibility, are
    // already complete after the constructor.
    FRMInicio w(VentanasRegistradas{});
    QStringList barra;
    // Hidden top-level menus are skipped, so the comparison fixes both which menus the user sees
    // and their order. The & marks the keyboard letter and is part of the text.
    for (QAction* a : w.menuBar()->actions()) {
        if (a->isVisible())
            barra << a->text();
    }
    QCOMPARE(barra, (QStringList{u"&Empresas"_s, u"&Bienes de Uso"_s, u"B&alance"_s, u"&Rep. Técnico"_s,
                                 u"&Obras"_s, u"&Solicitudes"_s, u"&Licitaciones"_s, u"Es&pecialidades"_s,
                                 u"&Herramientas"_s, u"&Ayuda"_s}));
    // Items designed hidden stay hidden.
    for (const QString& oculto : {u"MNUEliminar"_s, u"a"_s, u"MNUImportar"_s, u"MNUCapacidades"_s})
        QVERIFY2(!w.AccionMenu(oculto)->isVisible(), qPrintable(oculto));
    QCOMPARE(w.AccionMenu(u"MNUCopiar"_s)->text(), u"Copiar último archivo Inscripción/Actualización"_s);
    QCOMPARE(w.AccionMenu(u"MNUAcercaDE"_s)->text(), u"Acerca de VORANE"_s);

    // Toolbars: captions only, drop-down buttons with their entries, hidden ones hidden.
    auto* pres = w.findChild<QToolBar*>(u"BarraPres"_s);
    auto* pres2 = w.findChild<QToolBar*>(u"BarraPres2"_s);
    QCOMPARE(pres->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QStringList botones;
    // Separators are recorded as "|" so that the grouping is checked along with the captions,
    // including the separator that closes the bar.
    for (QAction* a : pres->actions())
        botones << (a->isSeparator() ? u"|"_s : a->text());
    QCOMPARE(botones, (QStringList{u"Bienes de Uso"_s, u"Balance"_s, u"Rep. Técnicos"_s, u"Obras"_s, u"|"_s,
                                   u"Solicitudes"_s, u"|"_s, u"Correcciones"_s, u"|"_s}));
    // In this mode the face of the button runs its own action and just the arrow opens the
    // entries, so the face needs a guard of its own.
    QCOMPARE(pres->findChild<QToolButton*>(u"MNUSolicitudes"_s)->popupMode(), QToolButton::MenuButtonPopup);
    QStringList solicitudes;
    // Hidden entries are listed too, with a suffix, instead of being skipped: a hidden separator
    // reads "| (oculta)". The check would therefore notice if Reimprimir became visible.
    for (QAction* a : w.AccionBarra(u"MNUSolicitudes"_s)->menu()->actions())
        solicitudes << (a->isSeparator() ? u"|"_s : a->text()) + (a->isVisible() ? u""_s : u" (oculta)"_s);
    QCOMPARE(solicitudes,
             (QStringList{u"Inscripción"_s, u"Actualización Ordinaria"_s, u"Actualización Extraordinaria"_s,
                          u"| (oculta)"_s, u"Reimprimir (oculta)"_s}));
    QCOMPARE(w.AccionBarra(u"MNUInm"_s)->toolTip(), u"Bienes de Uso de la Empresa"_s);
    QVERIFY(!w.AccionBarra(u"MNUCapacidades"_s)->isVisible());
    QCOMPARE(pres2->findChild<QToolButton*>(u"MNUActualiza"_s)->text(), u"Actualizar Sistema"_s);
}

void TestEntradas::ventanasSinConstruirDeshabilitadas()
{
    BaseDePrueba base;
    DialogosGuion guion;
    VentanasRegistradas v;
    VentanasFalsas falsas;
    // One opening function is borrowed from the fakes and the others stay unset, so the window
    // must tell registered from unregistered item by item.
    v.BalancesExistentes = falsas.Todas().BalancesExistentes;
    FRMInicio w(v);
    QVERIFY(w.Iniciar());
    // A registered window enables all its items.
    QVERIFY(w.AccionMenu(u"MNUBalance"_s)->isEnabled());
    QVERIFY(w.AccionBarra(u"MNUBalance"_s)->isEnabled());
    // The others are disabled and do nothing; the drop-down faces, the commands that need no other
    // window, the instructions and the About box stay usable.
    for (const QString& menu : {u"MNUAlta"_s, u"MNUInmuebles"_s, u"MNUInscripcion"_s, u"MNUCertLicitar"_s,
                                u"MNUEquipoMin"_s, u"MNUBackup"_s})
        QVERIFY2(!w.AccionMenu(menu)->isEnabled(), qPrintable(menu));
    for (const QString& clave : {u"MNUInmuebles"_s, u"MNUActExt"_s, u"MNUCondiciones"_s, u"MNUNotas"_s})
        QVERIFY2(!w.AccionBarra(clave)->isEnabled(), qPrintable(clave));
    QVERIFY(!w.Boton(u"CMDNueva"_s)->isEnabled());
    QVERIFY(!w.Boton(u"CMDVerEquipoMinimo"_s)->isEnabled());
    // This is the face of a drop-down button. It opens no window itself, so it has nothing to be
    // disabled for.
    QVERIFY(w.AccionBarra(u"MNUObrasEmp"_s)->isEnabled());
    QVERIFY(w.Boton(u"CMDBorrar"_s)->isEnabled());
    QVERIFY(w.Boton(u"CMDCargarCodigo"_s)->isEnabled());
    QVERIFY(w.Boton(u"CMDVerInstructivo"_s)->isEnabled());
    QVERIFY(w.AccionMenu(u"MNUAcercaDE"_s)->isEnabled());
    // Triggering a disabled action has no effect. The single call expected below must come from
    // MNUBalance, which shows that this line opened nothing.
    w.AccionMenu(u"MNUInmuebles"_s)->trigger();
    w.AccionBarra(u"MNUBalance"_s)->trigger();
    QCOMPARE(falsas.llamadas, QStringList{u"FRMBalancesExistentes(1, 1)"_s});
}

void TestEntradas::guarda_data()
{
    QTest::addColumn<int>("via");
    QTest::addColumn<QString>("nombre");
    // Names are kept as plain UTF-16 pointers to keep the table compact and become QString in the
    // loop below.
    const QList<std::pair<int, const char16_t*>> guardadas = {
        {Menu, u"MNUInmuebles"},
        {Menu, u"MNUEquipo"},
        {Menu, u"MNUBalance"},
        {Menu, u"MNURepTec"},
        {Menu, u"MNUEditar"},
        {Menu, u"MNUObrasTec"},
        {Menu, u"MNUObrasProd"},
        {Menu, u"MNUObrasEjec"},
        {Menu, u"MNUInscripcion"},
        {Menu, u"MNUActOrd"},
        {Menu, u"MNUActExt"},
        {Menu, u"MNUCertLicitar"},
        {Menu, u"MNUDecObrasEjecucion"},
        {Menu, u"MNUCapacidades"},
        {Barra, u"MNUInm"},
        {Barra, u"MNUBalance"},
        {Barra, u"MNURepTecnico"},
        {Barra, u"MNUObrasEmp"},
        {Barra, u"MNUSolicitudes"},
        {Barra, u"MNUCorreciones"},
        {Barra, u"MNULicitaciones"},
        {Barra, u"MNUOtrasImpr"},
        {Barra, u"MNUCapacidades"},
        {Barra, u"MNUActualiza"},
        {Barra, u"MNUNotas"},
        {Barra, u"MNUInmuebles"},
        {Barra, u"MNUEquipo"},
        {Barra, u"MNUObras"},
        {Barra, u"MNUObrasTec"},
        {Barra, u"MNUObrasProd"},
        {Barra, u"MNUObrasEjec"},
        {Barra, u"MNUInscr"},
        {Barra, u"MNUActOrd"},
        {Barra, u"MNUActExt"},
        {Barra, u"MNUReimprimir"},
        {Barra, u"MNUCertLic"},
        {Barra, u"MNUObrasEjecucion"},
        {Barra, u"MNUCuentaBancaria"},
        {Barra, u"MNUDecObrasEjecucion"},
    };
    for (const auto& [via, nombre] : guardadas) {
        const QString n = QString::fromUtf16(nombre);
        // The path is part of the row name because several item names appear under both the menu
        // and the toolbar. The list holds no window buttons, so two labels are enough.
        QTest::addRow("%s %s", via == Menu ? "menú" : "barra", qPrintable(n)) << via << n;
    }
}

void TestEntradas::guarda()
{
    QFETCH(int, via);
    QFETCH(QString, nombre);
    // Each item runs twice, once per wording of the guard: with no companies stored, then with two
    // companies and no current row.
    for (const bool vacia : {true, false}) {
        // Chooses the database before the window is built, since the window looks it up through
        // the home variable.
        enUso(vacia ? sinEmpresas_ : conEmpresas_);
        VentanasFalsas falsas;
        DialogosGuion guion;
        FRMInicio w(falsas.Todas());
        QVERIFY(w.Iniciar());
        // Needed for the second pass, where Iniciar has made the first company current; on the
        // empty list there is no row to leave.
        w.EstablecerFilaActual(-1);
        guion.Mensaje(aviso(vacia ? kSinRegistrar : kSinSeleccionar));
        usar(w, via, nombre);
        QCOMPARE(falsas.llamadas, QStringList());
        // An unused notice in the script would mean that the item did nothing at all, which the
        // empty list of calls could not tell from a refusal.
        QCOMPARE(guion.Pendientes(), 0);
    }
}

void TestEntradas::sinGuarda_data()
{
    QTest::addColumn<int>("via");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("esperada");
    // The same call is expected from the menu, the button and the toolbar entry, so the three ways
    // to a document cannot drift apart.
    const QString equipo = u"FRMViewForm(EquipoMinimo)"_s;
    const QString condiciones = u"FRMViewForm(Condiciones)"_s;
    const QString documentacion = u"FRMViewForm(Documentacion)"_s;
    QTest::newRow("menú Ver Equipo Mínimo") << int(Menu) << u"MNUEquipoMin"_s << equipo;
    QTest::newRow("botón Ver Equipo Mínimo") << int(Boton) << u"CMDVerEquipoMinimo"_s << equipo;
    QTest::newRow("menú Condiciones") << int(Menu) << u"MNUCondGenerales"_s << condiciones;
    QTest::newRow("botón Condiciones") << int(Boton) << u"CMDVerCondicionesGrales"_s << condiciones;
    QTest::newRow("entrada Condiciones") << int(Barra) << u"MNUCondiciones"_s << condiciones;
    QTest::newRow("menú Documentación") << int(Menu) << u"MNUDocAPresentar"_s << documentacion;
    QTest::newRow("botón Documentación") << int(Boton) << u"CMDDocAPresentar"_s << documentacion;
    QTest::newRow("entrada Documentación") << int(Barra) << u"MNUDocumentacion"_s << documentacion;
    // The item is hidden from the user but can still be triggered from code, and must work without
    // a company.
    QTest::newRow("menú oculto Importar") << int(Menu) << u"MNUImportar"_s << u"Importar()"_s;
    QTest::newRow("copia de seguridad") << int(Menu) << u"MNUBackup"_s << u"Backup()"_s;
    QTest::newRow("restaurar") << int(Menu) << u"MNURestaurarCopia"_s << u"RestaurarCopia()"_s;
    QTest::newRow("copiar último archivo") << int(Menu) << u"MNUCopiar"_s << u"CopiarUltimo()"_s;
}

void TestEntradas::sinGuarda()
{
    QFETCH(int, via);
    QFETCH(QString, nombre);
    QFETCH(QString, esperada);
    // The database without companies is the demanding case: an item that asked for a company would
    // show a notice that is not in the script.
    enUso(sinEmpresas_);
    VentanasFalsas falsas;
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());
    usar(w, via, nombre);
    QCOMPARE(falsas.llamadas, QStringList{esperada});
}

void TestEntradas::ventanaYArgumentos_data()
{
    QTest::addColumn<int>("via");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("esperadas");
    // Names the row after the path and the item and takes the expected calls as a list, so that an
    // entry which opens nothing can be written as {}.
    const auto fila = [](int via, const QString& nombre, const QStringList& esperadas) {
        QTest::addRow("%s %s",
                      via == Menu    ? "menú"
                      : via == Boton ? "botón"
                                     : "barra",
                      qPrintable(nombre))
            << via << nombre << esperadas;
    };
    const QString inmuebles = u"FRMInmuebles(1, 1)"_s;
    fila(Menu, u"MNUInmuebles"_s, {inmuebles});
    fila(Barra, u"MNUInmuebles"_s, {inmuebles});
    fila(Menu, u"MNUEquipo"_s, {u"FRMEquiposEmp(1, 1)"_s});
    fila(Barra, u"MNUEquipo"_s, {u"FRMEquiposEmp(1, 1)"_s});
    fila(Menu, u"MNUBalance"_s, {u"FRMBalancesExistentes(1, 1)"_s});
    fila(Barra, u"MNUBalance"_s, {u"FRMBalancesExistentes(1, 1)"_s});
    fila(Menu, u"MNURepTec"_s, {u"FRMRepTecnicos(1)"_s});
    fila(Barra, u"MNURepTecnico"_s, {u"FRMRepTecnicos(1)"_s});
    fila(Menu, u"MNUEditar"_s, {u"FRMObrasEmp(1)"_s});
    fila(Barra, u"MNUObras"_s, {u"FRMObrasEmp(1)"_s});
    fila(Menu, u"MNUObrasTec"_s, {llamada(u"FRMObrasTecnica"_s, {u"1"_s, kNombre, u"1"_s})});
    fila(Barra, u"MNUObrasTec"_s, {llamada(u"FRMObrasTecnica"_s, {u"1"_s, kNombre, u"1"_s})});
    fila(Menu, u"MNUObrasProd"_s, {llamada(u"FRMObrasProduccion"_s, {u"1"_s, kNombre, u"1"_s})});
    fila(Barra, u"MNUObrasProd"_s, {llamada(u"FRMObrasProduccion"_s, {u"1"_s, kNombre, u"1"_s})});
    // The plain list: no CUIT, no registry code, kind 0, ordinary use, whatever the company holds.
    const QString ejecucion =
        llamada(u"FRMObrasEjecucion"_s, {u"1"_s, kNombre, u""_s, u""_s, u"0"_s, u"1"_s});
    fila(Menu, u"MNUObrasEjec"_s, {ejecucion});
    fila(Barra, u"MNUObrasEjec"_s, {ejecucion});
    fila(Menu, u"MNUCapacidades"_s, {u"FRMCapacidades(1)"_s});
    fila(Barra, u"MNUCapacidades"_s, {u"FRMCapacidades(1)"_s});
    fila(Barra, u"MNUActualiza"_s, {u"Importar()"_s});
    // The first two arguments tell the requests apart: "I" with "O" for an inscription, "A" with
    // "O" for an ordinary update and "A" with "E" for an extraordinary one.
    fila(Menu, u"MNUInscripcion"_s, {presentacion(u"FRMPresentacion"_s, u"I"_s, u"O"_s)});
    fila(Barra, u"MNUInscr"_s, {presentacion(u"FRMPresentacion"_s, u"I"_s, u"O"_s)});
    fila(Menu, u"MNUActOrd"_s, {presentacion(u"FRMPresentacion"_s, u"A"_s, u"O"_s)});
    fila(Barra, u"MNUActOrd"_s, {presentacion(u"FRMPresentacion"_s, u"A"_s, u"O"_s)});
    // The extraordinary update: the menu opens the common window, the toolbar its own.
    fila(Menu, u"MNUActExt"_s, {presentacion(u"FRMPresentacion"_s, u"A"_s, u"E"_s)});
    fila(Barra, u"MNUActExt"_s, {presentacion(u"FRMPresentacionExtr"_s, u"A"_s, u"E"_s)});
    // The sworn statement: for a tender from the "Licitaciones" drop-down, on its own otherwise.
    const auto declaracion = [](const char16_t* tipo) {
        return llamada(u"FRMObrasEjecucion"_s,
                       {u"1"_s, kNombre, kCuit, kQern, QString::fromUtf16(tipo), u"1"_s});
    };
    fila(Menu, u"MNUDecObrasEjecucion"_s, {declaracion(u"2")});
    fila(Barra, u"MNUObrasEjecucion"_s, {declaracion(u"1")});
    fila(Barra, u"MNUDecObrasEjecucion"_s, {declaracion(u"2")});
    // The argument order differs between windows: corrections take code, CUIT and name, while
    // notes take name, code and CUIT. All are text, so a swap would compile and show up just here.
    fila(Barra, u"MNUCorreciones"_s, {llamada(u"FRMCorrecciones"_s, {u"1"_s, kQern, kCuit, kNombre})});
    fila(Barra, u"MNUNotas"_s, {llamada(u"FRMPresentaNota"_s, {u"1"_s, kNombre, kQern, kCuit})});
    fila(Barra, u"MNUCuentaBancaria"_s, {llamada(u"FRMPresentaCuenta"_s, {u"1"_s, kNombre})});
    // The faces of the drop-down buttons: the guard and nothing further.
    for (const QString& cara :
         {u"MNUInm"_s, u"MNUObrasEmp"_s, u"MNUSolicitudes"_s, u"MNULicitaciones"_s, u"MNUOtrasImpr"_s})
        fila(Barra, cara, {});
}

void TestEntradas::ventanaYArgumentos()
{
    QFETCH(int, via);
    QFETCH(QString, nombre);
    QFETCH(QStringList, esperadas);
    enUso(conEmpresas_);
    VentanasFalsas falsas;
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());
    usar(w, via, nombre);
    // For a drop-down face the expected list is empty: with a company selected, the guard lets it
    // pass without a notice and no window opens.
    QCOMPARE(falsas.llamadas, esperadas);
    // None of them reads the list again: the current row stays where the user left it.
    w.EstablecerFilaActual(1);
    usar(w, via, nombre);
    QCOMPARE(w.EmpresaActual()->codigo, Fixture::kFisica);
}

void TestEntradas::chequeosPorCamino_data()
{
    // Each row names the columns set to Null and then fills either mensaje or esperada, leaving
    // the other empty: the entry is refused with that notice, or it opens that window.
    QTest::addColumn<QStringList>("faltan");
    QTest::addColumn<int>("via");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("esperada");
    const QStringList codigo{u"CODIGOQERN"_s};
    const QStringList cuit{u"CUIT"_s};
    const QStringList fecha{u"FECHAINSRPCOM"_s};
    const QString registro = u"FRMPresentacion"_s;

    // CUIT and inscription date, no registry code.
    QTest::newRow("sin código: inscripción por menú")
        << codigo << int(Menu) << u"MNUInscripcion"_s << QString()
        << presentacion(registro, u"I"_s, u"O"_s, u""_s);
    // An inscription does not require the registry code by either path; the window is opened with
    // an empty text in that place.
    QTest::newRow("sin código: inscripción por barra") << codigo << int(Barra) << u"MNUInscr"_s << QString()
                                                       << presentacion(registro, u"I"_s, u"O"_s, u""_s);
    QTest::newRow("sin código: ordinaria por menú")
        << codigo << int(Menu) << u"MNUActOrd"_s << kFaltaCodigoMenu << QString();
    QTest::newRow("sin código: ordinaria por barra")
        << codigo << int(Barra) << u"MNUActOrd"_s << kFaltaCodigoBarra << QString();
    QTest::newRow("sin código: extraordinaria por menú")
        << codigo << int(Menu) << u"MNUActExt"_s << kFaltaCodigoMenu << QString();
    QTest::newRow("sin código: extraordinaria por barra")
        << codigo << int(Barra) << u"MNUActExt"_s << kFaltaCodigoBarra << QString();
    // Corrections, notes and the sworn statement also go ahead without a code. Here the call reads
    // "FRMCorrecciones(1, , ...", with the gap where the code would be.
    QTest::newRow("sin código: correcciones")
        << codigo << int(Barra) << u"MNUCorreciones"_s << QString()
        << llamada(u"FRMCorrecciones"_s, {u"1"_s, u""_s, kCuit, kNombre});
    QTest::newRow("sin código: notas") << codigo << int(Barra) << u"MNUNotas"_s << QString()
                                       << llamada(u"FRMPresentaNota"_s, {u"1"_s, kNombre, u""_s, kCuit});
    QTest::newRow("sin código: declaración jurada")
        << codigo << int(Menu) << u"MNUDecObrasEjecucion"_s << QString()
        << llamada(u"FRMObrasEjecucion"_s, {u"1"_s, kNombre, kCuit, u""_s, u"2"_s, u"1"_s});

    // Neither CUIT nor registry code.
    const QStringList cuitYCodigo = cuit + codigo;
    // With two data missing, the notice shows which check runs first. The toolbar's ordinary
    // update asks for the registry code before the CUIT.
    QTest::newRow("sin CUIT ni código: ordinaria por barra")
        << cuitYCodigo << int(Barra) << u"MNUActOrd"_s << kFaltaCodigoBarra << QString();
    // The toolbar's extraordinary update does it the other way round and asks for the CUIT first.
    // A check shared by both toolbar updates would break one of these two rows.
    QTest::newRow("sin CUIT ni código: extraordinaria por barra")
        << cuitYCodigo << int(Barra) << u"MNUActExt"_s << kFaltaCuit << QString();
    // By menu, both updates look at the registry code before the CUIT, so the extraordinary one
    // answers differently from its toolbar twin.
    QTest::newRow("sin CUIT ni código: ordinaria por menú")
        << cuitYCodigo << int(Menu) << u"MNUActOrd"_s << kFaltaCodigoMenu << QString();
    QTest::newRow("sin CUIT ni código: extraordinaria por menú")
        << cuitYCodigo << int(Menu) << u"MNUActExt"_s << kFaltaCodigoMenu << QString();

    // Neither CUIT nor inscription date.
    const QStringList cuitYFecha = cuit + fecha;
    // The menu checks the inscription date before the CUIT. With both missing, the user hears
    // about the date first.
    QTest::newRow("sin CUIT ni fecha: inscripción por menú")
        << cuitYFecha << int(Menu) << u"MNUInscripcion"_s << kFaltaFecha << QString();
    // The toolbar reverses that order: the same company with the same gaps is told about the CUIT.
    QTest::newRow("sin CUIT ni fecha: inscripción por barra")
        << cuitYFecha << int(Barra) << u"MNUInscr"_s << kFaltaCuit << QString();
    QTest::newRow("sin CUIT ni fecha: ordinaria por menú")
        << cuitYFecha << int(Menu) << u"MNUActOrd"_s << kFaltaFecha << QString();
    QTest::newRow("sin CUIT ni fecha: ordinaria por barra")
        << cuitYFecha << int(Barra) << u"MNUActOrd"_s << kFaltaCuit << QString();

    // Without CUIT only.
    QTest::newRow("sin CUIT: extraordinaria por menú")
        << cuit << int(Menu) << u"MNUActExt"_s << kFaltaCuit << QString();
    QTest::newRow("sin CUIT: correcciones")
        << cuit << int(Barra) << u"MNUCorreciones"_s << kFaltaCuit << QString();
    QTest::newRow("sin CUIT: notas") << cuit << int(Barra) << u"MNUNotas"_s << kFaltaCuit << QString();
    // The three entries of the sworn statement share one wording for the missing CUIT, whichever
    // menu or drop-down they are reached from.
    QTest::newRow("sin CUIT: declaración por menú")
        << cuit << int(Menu) << u"MNUDecObrasEjecucion"_s << kFaltaCuitDeclaracion << QString();
    QTest::newRow("sin CUIT: declaración por Licitaciones")
        << cuit << int(Barra) << u"MNUObrasEjecucion"_s << kFaltaCuitDeclaracion << QString();
    QTest::newRow("sin CUIT: declaración por Impresiones")
        << cuit << int(Barra) << u"MNUDecObrasEjecucion"_s << kFaltaCuitDeclaracion << QString();
    // The bank account statement passes just the company and its name, so a missing CUIT does not
    // stop it.
    QTest::newRow("sin CUIT: cuenta bancaria") << cuit << int(Barra) << u"MNUCuentaBancaria"_s << QString()
                                               << llamada(u"FRMPresentaCuenta"_s, {u"1"_s, kNombre});

    // Without inscription date only.
    QTest::newRow("sin fecha: inscripción por barra")
        << fecha << int(Barra) << u"MNUInscr"_s << kFaltaFecha << QString();
    QTest::newRow("sin fecha: extraordinaria por barra")
        << fecha << int(Barra) << u"MNUActExt"_s << kFaltaFecha << QString();
    QTest::newRow("sin fecha: extraordinaria por menú")
        << fecha << int(Menu) << u"MNUActExt"_s << kFaltaFecha << QString();
}

void TestEntradas::chequeosPorCamino()
{
    QFETCH(QStringList, faltan);
    QFETCH(int, via);
    QFETCH(QString, nombre);
    QFETCH(QString, mensaje);
    QFETCH(QString, esperada);
    // A database of its own, because quitar changes the company and the shared ones must stay as
    // they were built.
    BaseDePrueba base;
    quitar(base, faltan);
    VentanasFalsas falsas;
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());
    // A notice is scripted just for the refused cases. When a window is expected, showing one
    // would find nothing in the script.
    if (!mensaje.isEmpty())
        guion.Mensaje(aviso(mensaje));
    usar(w, via, nombre);
    // Converts the single text into a list: an empty esperada stands for no calls, not for one
    // call with an empty name.
    QCOMPARE(falsas.llamadas, esperada.isEmpty() ? QStringList() : QStringList{esperada});
}

void TestEntradas::reimprimir()
{
    BaseDePrueba base;
    const QString control = u"*3071234567115042024123*"_s;
    // The code is stored scrambled, while the expected argument is the plain text, so the test
    // also covers the way back. TIPOTRAMITE = 'A' picks the presentation row and leaves the
    // certificate's alone.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET CODIGOB = ? WHERE EMPRESA = ? AND TIPOTRAMITE = 'A'"_s,
                             {MDLTipos::CodificarTexto(control), Fixture::kJuridica});
    base.Confirmar();
    VentanasFalsas falsas;
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());
    w.AccionBarra(u"MNUReimprimir"_s)->trigger();
    // A company with no presentation made: the presentation row stands for it, not the certificate-to-bid
    // one; its stored code unscrambled; the name of the file of that kind and date.
    QCOMPARE(falsas.llamadas, QStringList{llamada(u"FRMReimpPresentacion"_s,
                                                  {u"1"_s, u"15/04/2024"_s, control,
                                                   Fixture::kPresidente.tipo, Fixture::kPresidente.numero,
                                                   Fixture::kCuitJuridica + u"_15042024_AO.txt"_s})});
}

// The presentation made, of its kind, on its date, with its code: a window of the other kind saved since
// with today's date, or refused, changes none of them, nor the file after which the PDF is named.
void TestEntradas::reimprimirLaPresentacionHecha_data()
{
    QTest::addColumn<QString>("hecha");   // the kind made on 14/04/2025
    QTest::addColumn<QString>("otra");    // the kind of the window used since
    QTest::addColumn<bool>("guardada");   // that window saved its date (or was refused)
    QTest::addColumn<QString>("archivo"); // the presentation file
    // File names join the CUIT, the date without slashes and the kind. A presentation of
    // 14/04/2025 ends in _14042025_I.txt for an inscription and in _14042025_AO.txt for an
    // ordinary update.
    const QString cuit = Fixture::kCuitJuridica;
    QTest::newRow("inscripción hecha, actualización guardada")
        << u"I"_s << u"A"_s << true << cuit + u"_14042025_I.txt"_s;
    QTest::newRow("actualización hecha, inscripción guardada")
        << u"A"_s << u"I"_s << true << cuit + u"_14042025_AO.txt"_s;
    // The refused window must leave the result exactly as in the previous row, where the same
    // window did save.
    QTest::newRow("actualización hecha, inscripción rechazada")
        << u"A"_s << u"I"_s << false << cuit + u"_14042025_AO.txt"_s;
}

void TestEntradas::reimprimirLaPresentacionHecha()
{
    QFETCH(QString, hecha);
    QFETCH(QString, otra);
    QFETCH(bool, guardada);
    QFETCH(QString, archivo);
    BaseDePrueba base;
    // Ends the fixture's transaction before the helpers write through connections of their own.
    base.Confirmar();
    const QString control = u"*3071234567114042025123*"_s;
    // The presentation has to be made before the other window is used; the case is about what a
    // later window does to an earlier presentation.
    PresentacionHechaEl(hecha, QDate(2025, 4, 14), control);
    if (guardada) {
        PresentacionGuardada(otra);
        // The row now holds the other kind and today's date.
        QCOMPARE(
            Conexion()
                .Valor(
                    u"SELECT TIPOTRAMITE || ' ' || substr(FECHAPRES, 1, 10) FROM DATOSEMP WHERE EMPRESA = ? "
                    u"AND TIPOTRAMITE <> 'L'"_s,
                    {Fixture::kJuridica})
                .toString(),
            otra + u' ' + Reloj::Hoy().toString(Qt::ISODate));
    } else {
        PresentacionRechazada(otra);
    }
    // In the saved cases the DATOSEMP row already holds today's date and the other kind, so the
    // expected 14/04/2025 can come just from the record of the presentation made.
    QCOMPARE(llamadasAlReimprimir(), QStringList{reimpresion(u"14/04/2025"_s, control, archivo)});
}

// A presentation made kept without its date (from an older version): the reprint takes the row's date, and
// its file's name.
void TestEntradas::reimprimirLaPresentacionHechaSinFecha()
{
    BaseDePrueba base;
    base.Confirmar();
    const QString control = u"*3071234567114042025123*"_s;
    PresentacionHechaEl(u"A"_s, QDate(2025, 4, 14), control);
    {
        // The inner block closes this connection before the reprint opens its window, so the two
        // do not overlap.
        Conexion otra;
        otra.Ejecutar(u"UPDATE PRESENTACIONHECHA SET FECHAPRES = NULL WHERE EMPRESA = ?"_s,
                      {Fixture::kJuridica});
        otra.Confirmar();
    }
    // No other window was saved in between, so the DATOSEMP row still has 14/04/2025 and the
    // result is the same as with the date in place.
    QCOMPARE(llamadasAlReimprimir(),
             QStringList{reimpresion(u"14/04/2025"_s, control, kCuit + u"_14042025_AO.txt"_s)});
}

void TestEntradas::reimprimirSinPresentacion()
{
    BaseDePrueba base;
    // The certificate row, kind 'L', is left on purpose: it must not be taken for a presentation
    // when the company has no other.
    base.conexion().Ejecutar(u"DELETE FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L'"_s,
                             {Fixture::kJuridica});
    base.Confirmar();
    VentanasFalsas falsas;
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());
    guion.Mensaje(aviso(
        u"No es posible reimprimir los datos porque nunca realizó una presentación desde el sistema"_s));
    w.AccionBarra(u"MNUReimprimir"_s)->trigger();
    QCOMPARE(falsas.llamadas, QStringList());
}

void TestEntradas::certificadoConCodigo()
{
    BaseDePrueba base;
    VentanasFalsas falsas;
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());

    // The picker cancelled: the entry ends there and the list is not read again.
    w.EstablecerFilaActual(1);
    // No tender has been set in the fakes, which stands for closing the picker without choosing.
    w.AccionMenu(u"MNUCertLicitar"_s)->trigger();
    QCOMPARE(falsas.llamadas, QStringList{u"FRMNuevaLicitacion(0)"_s});
    QCOMPARE(w.EmpresaActual()->codigo, Fixture::kFisica);

    // A tender picked: the tender window gets the record; afterwards the list is read again, on the same
    // company.
    falsas.llamadas.clear();
    // The picker hands over four texts; the record checked below must hold the year and the number
    // as integers, 2024 and 7.
    falsas.licitacion = LicitacionElegida{u"2"_s, u"2024"_s, u"7"_s, u"R"_s};
    w.AccionBarra(u"MNUCertLic"_s)->trigger();
    QCOMPARE(falsas.llamadas,
             (QStringList{u"FRMNuevaLicitacion(0)"_s,
                          llamada(u"FRMDatosLicitacion"_s,
                                  {u"2"_s, Fixture::kRazonSocialFisica, Fixture::kCodigoQernFisica})}));
    const CLSLicitacion& lic = falsas.licitacionRecibida;
    QCOMPARE(lic.Comitente, u"2"_s);
    QCOMPARE(lic.AnioLic, 2024);
    QCOMPARE(lic.NroLic, 7);
    QCOMPARE(lic.TipoLic, u"R"_s);
    // The picker supplies nothing for this field, so it must reach the tender window empty.
    QCOMPARE(lic.TipoPres, QString());
    // The list has been read again by now. Finding the second company still current shows that the
    // selection was restored and did not fall back to the first row.
    QCOMPARE(w.EmpresaActual()->codigo, Fixture::kFisica);
}

void TestEntradas::certificadoSinCodigo_data()
{
    // Says how the question about an assigned code is answered; with No, the input box is not
    // shown and respuesta goes unused.
    QTest::addColumn<bool>("asignado");
    QTest::addColumn<std::optional<QString>>("respuesta");
    QTest::addColumn<bool>("elige");
    QTest::addColumn<QString>("guardado"); // empty: nothing stored
    QTest::newRow("no asignado") << false << std::optional<QString>() << true << QString();
    // Accepting an empty box and cancelling it have the same outcome: nothing is stored and the
    // picker opens all the same.
    QTest::newRow("sí, respuesta vacía") << true << std::optional(QString()) << true << QString();
    QTest::newRow("sí, cancelado") << true << std::optional<QString>() << true << QString();
    QTest::newRow("sí, con código") << true << std::optional(u"O'NEILL-5"_s) << true << u"O'NEILL-5"_s;
    // The only row where the picker is cancelled: storing the code is a step of its own and is not
    // undone by giving up the tender.
    QTest::newRow("código guardado aunque se cancele la licitación")
        << true << std::optional(u"3344"_s) << false << u"3344"_s;
}

void TestEntradas::certificadoSinCodigo()
{
    QFETCH(bool, asignado);
    QFETCH(std::optional<QString>, respuesta);
    QFETCH(bool, elige);
    QFETCH(QString, guardado);
    BaseDePrueba base;
    quitar(base, {u"CODIGOQERN"_s});
    VentanasFalsas falsas;
    if (elige)
        falsas.licitacion = LicitacionElegida{u"1"_s, u"2024"_s, u"15"_s, u"P"_s};
    // The code is committed before the picker opens.
    QVariant alElegir;
    // Runs at the moment the picker opens and keeps what the table holds then. A read after the
    // command could not tell whether the code was stored before or after the choice.
    falsas.alElegirLicitacion = [&] {
        alElegir = base.Valor(u"SELECT CODIGOQERN FROM EMPRESAS WHERE CODIGO = ?"_s, {Fixture::kJuridica});
    };
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());
    guion.Mensaje({u"¿El QERN le ha asignado un código a la empresa?"_s, u"Información!"_s,
                   Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo},
                  asignado ? Dialogos::Respuesta::Si : Dialogos::Respuesta::No);
    // The input box is scripted just for the answer Yes; after a No it would remain pending in the
    // script.
    if (asignado)
        guion.Ingreso(u"Código QERN:"_s, u""_s, respuesta);
    w.AccionMenu(u"MNUCertLicitar"_s)->trigger();

    const QVariant enEmpresas =
        base.Valor(u"SELECT CODIGOQERN FROM EMPRESAS WHERE CODIGO = ?"_s, {Fixture::kJuridica});
    const QVariant enEmpresaInd =
        base.Valor(u"SELECT CODIGOQERN FROM EMPRESAIND WHERE CODIGO = ?"_s, {Fixture::kJuridica});
    // Asks for Null and not merely for empty text: an unanswered box must not write an empty
    // string. The next comparison cannot see this, since a Null also reads as "".
    QCOMPARE(enEmpresas.isNull(), guardado.isEmpty());
    QCOMPARE(enEmpresas.toString(), guardado);
    QCOMPARE(enEmpresaInd.toString(), guardado);
    QStringList esperadas{u"FRMNuevaLicitacion(0)"_s};
    // Without a code the last argument is empty and the tender window opens anyway, so the call
    // ends in ", )".
    if (elige)
        esperadas << llamada(u"FRMDatosLicitacion"_s, {u"1"_s, kNombre, guardado});
    QCOMPARE(falsas.llamadas, esperadas);
    QCOMPARE(alElegir.toString(), guardado);
}

void TestEntradas::codigoQernConBaseOcupada_data()
{
    QTest::addColumn<bool>(
        "certificado"); // asked on the way to the certificate, else by "Cargar Código QERN"
    QTest::newRow("Cargar Código QERN") << false;
    QTest::newRow("certificado para licitar") << true;
}

// Another program holds the database when the typed registry code is stored: told once, in the main
// window's words and the cause, and the box asks again showing the typed code; confirmed once the database
// is free, the code is stored in both tables, no other cell changes, and the command goes on with it.
void TestEntradas::codigoQernConBaseOcupada()
{
    QFETCH(bool, certificado);
    BaseDePrueba base;
    // Clearing the code makes the certificate path ask for one and gives the comparison of cells a
    // known start, Null in both tables.
    quitar(base, {u"CODIGOQERN"_s});
    VentanasFalsas falsas;
    falsas.licitacion = LicitacionElegida{u"1"_s, u"2024"_s, u"15"_s, u"P"_s};
    // Holds the other program's connection: while it has a value the database is in use, and
    // emptying it frees the database.
    std::optional<Conexion> otroPrograma;
    QString mostrado;
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());
    // The two paths label the same question differently, and the certificate's box has an empty
    // title, so the script needs the right pair for each.
    const QString texto = certificado ? u"Código QERN:"_s : u"Código:"_s;
    const QString titulo = certificado ? QString() : u"Código QERN..."_s;
    if (certificado)
        guion.Mensaje({u"¿El QERN le ha asignado un código a la empresa?"_s, u"Información!"_s,
                       Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo},
                      Dialogos::Respuesta::Si);
    // Scripts the whole exchange: the typed code, the error, and the box shown again. otroPrograma
    // is handed over so that the database can be freed midway, and mostrado receives the text that
    // the second box starts with.
    IngresoConBaseOcupada(
        guion, texto, titulo, u"3344"_s,
        {u"No se pudo guardar el código QERN; los datos de la empresa quedan como estaban.\n"
         u"La base de datos está siendo usada por otro programa o ventana. Ciérrelo e "
         u"intente nuevamente."_s,
         u"Error!"_s, Dialogos::Icono::Critico},
        otroPrograma, mostrado);
    // The picture of the database is taken before the lock, so the later comparison holds the
    // effects of the command and nothing from the preparation.
    const QStringList antes = CeldasDeLaBase();
    otroPrograma.emplace();
    // Opening the connection is not enough to block anyone; starting a write is what makes the
    // command's own write fail. This comes last, once the window has finished its start.
    otroPrograma->IniciarEscritura();
    usar(w, certificado ? Menu : Boton, certificado ? u"MNUCertLicitar"_s : u"CMDCargarCodigo"_s);
    // An empty optional confirms that the lock was released during the dialogue. Otherwise the
    // second attempt would not have been tested against a free database.
    QVERIFY(!otroPrograma);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(mostrado, u"3344"_s);
    // Compares the whole database and not just the two fields, so a stray change in another table
    // would appear as an extra entry.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()),
             (QStringList{u"EMPRESAIND 1 CODIGOQERN: null → text '3344'"_s,
                          u"EMPRESAS 1 CODIGOQERN: null → text '3344'"_s}));
    QCOMPARE(w.EmpresaActual()->CodigoQERN, std::optional(u"3344"_s));
    if (certificado)
        QCOMPARE(falsas.llamadas,
                 (QStringList{u"FRMNuevaLicitacion(0)"_s,
                              llamada(u"FRMDatosLicitacion"_s, {u"1"_s, kNombre, u"3344"_s})}));
}

void TestEntradas::certificadoLicitacionNoNumerica()
{
    BaseDePrueba base;
    VentanasFalsas falsas;
    // Both values are unacceptable for different reasons: "DOS MIL" is not a number, and "40000"
    // is one but exceeds the limit of 32767.
    falsas.licitacion = LicitacionElegida{u"1"_s, u"DOS MIL"_s, u"40000"_s, u"P"_s};
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());
    guion.Mensaje(aviso(u"Imposible continuar. El año y el número de la licitación deben ser números enteros "
                        "no mayores que 32767."_s));
    w.AccionMenu(u"MNUCertLicitar"_s)->trigger();
    // The picker was opened and the tender window was not, so the check falls between the two.
    QCOMPARE(falsas.llamadas, QStringList{u"FRMNuevaLicitacion(0)"_s});
}

void TestEntradas::instructivo()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    QList<QUrl> abiertos;
    // Return value of the fake opener: true plays a system with a viewer and false one where the
    // document cannot be opened.
    bool visor = true;
    // Replaces the real opener, so the test starts no viewer and keeps the addresses instead. The
    // function refers to locals of this test and so must be taken out before they end.
    Escritorio::EstablecerAbridor([&](const QUrl& url) {
        abiertos << url;
        return visor;
    });
    DialogosGuion guion;
    FRMInicio w(VentanasRegistradas{});
    QVERIFY(w.Iniciar());

    // Without a company, from the button and the menu; each use opens it again.
    w.Boton(u"CMDVerInstructivo"_s)->click();
    w.AccionMenu(u"MNUInstructivo"_s)->trigger();
    const QUrl documento = QUrl::fromLocalFile(Instructivo::Ruta());
    QCOMPARE(abiertos, (QList<QUrl>{documento, documento}));
    QVERIFY(QFile::exists(Instructivo::Ruta()));

    // No viewer, or no file: a message, and the program goes on.
    visor = false;
    // The notice includes the full path in the platform's own separators, so that the user can
    // find the document by hand.
    guion.Mensaje({u"No se pudo abrir el instructivo del sistema. Verifique que haya un programa instalado "
                   "para ver documentos HTML.\nEl instructivo se encuentra en:\n"_s +
                       QDir::toNativeSeparators(Instructivo::Ruta()),
                   Dialogos::TituloAplicacion(), Dialogos::Icono::Informacion});
    w.Boton(u"CMDVerInstructivo"_s)->click();
    // A path inside the test's home where no such document exists, used to reach the second notice
    // without touching the real file.
    const QString falta = base.home() + u"/Instructivo.html"_s;
    guion.Mensaje({u"No se encuentra el instructivo del sistema:\n"_s + QDir::toNativeSeparators(falta),
                   Dialogos::TituloAplicacion(), Dialogos::Icono::Informacion});
    Instructivo::AbrirDocumento(falta);
    // Two openings with a viewer and one that was refused make three. The absent document adds
    // none, because it is noticed before the opener is called.
    QCOMPARE(abiertos.size(), 3);
    Escritorio::EstablecerAbridor({});
}

void TestEntradas::barrasConElTeclado_data()
{
    QTest::addColumn<QString>("clave");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("entrada"); // chosen from the key's entries with the keyboard
    QTest::addColumn<QString>("esperada");
    const QString correcciones = llamada(u"FRMCorrecciones"_s, {u"1"_s, kQern, kCuit, kNombre});
    // An empty entrada marks a key that opens its window directly; with a caption, the key opens a
    // list from which that entry is then chosen.
    QTest::newRow("Correcciones, Enter")
        << u"MNUCorreciones"_s << int(Qt::Key_Return) << QString() << correcciones;
    QTest::newRow("Notas, Espacio") << u"MNUNotas"_s << int(Qt::Key_Space) << QString()
                                    << llamada(u"FRMPresentaNota"_s, {u"1"_s, kNombre, kQern, kCuit});
    QTest::newRow("Actualizar Sistema, Enter")
        << u"MNUActualiza"_s << int(Qt::Key_Return) << QString() << u"Importar()"_s;
    const QString cuenta = llamada(u"FRMPresentaCuenta"_s, {u"1"_s, kNombre});
    // Enter, Space and Down must be equivalent on a key whose face has no window of its own.
    for (const auto& [nombre, tecla] :
         {std::pair{"Enter", Qt::Key_Return}, std::pair{"Espacio", Qt::Key_Space},
          std::pair{"Abajo", Qt::Key_Down}})
        QTest::addRow("Impresiones, %s, Declaración Cuenta Bancaria", nombre)
            << u"MNUOtrasImpr"_s << int(tecla) << u"Declaración Cuenta Bancaria"_s << cuenta;
    QTest::newRow("Solicitudes, Abajo, Inscripción")
        << u"MNUSolicitudes"_s << int(Qt::Key_Down) << u"Inscripción"_s
        << presentacion(u"FRMPresentacion"_s, u"I"_s, u"O"_s);
}

// Every toolbar key is a stop of the main window's Tab round and opens its window from the keyboard; a
// drop-down key opens its entries, one of which is chosen with the keyboard too.
void TestEntradas::barrasConElTeclado()
{
    QFETCH(QString, clave);
    QFETCH(int, tecla);
    QFETCH(QString, entrada);
    QFETCH(QString, esperada);
    enUso(conEmpresas_);
    VentanasFalsas falsas;
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());
    // Keyboard focus belongs to the active window, so without this step focusWidget could be null
    // and the Tab presses would have no target.
    QVERIFY(MostrarActiva(&w));
    auto* boton = w.findChild<QToolButton*>(clave);
    QVERIFY(boton);
    // Fixes the starting point of the Tab round, so that the result does not depend on which
    // control has the focus after opening.
    w.Boton(u"CMDDocAPresentar"_s)->setFocus(Qt::TabFocusReason);
    // Each Tab goes to whichever control holds the focus at that moment. The limit of 30 ends the
    // search when the key is not in the round, and the comparison below then fails instead of
    // looping forever.
    for (int i = 0; i < 30 && QApplication::focusWidget() != boton; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), boton);

    QStringList entradas;
    QString primera; // the entry chosen as they open
    if (!entrada.isEmpty()) {
        // Run by the entries' own event loop, once they are shown.
        QMetaObject::invokeMethod(
            &w,
            [&] {
                // The menu runs its own event loop, and the key press that opens it does not
                // return until it closes. These steps are therefore queued beforehand and executed
                // from inside that loop.
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                // Without an open menu there is nothing to choose; entradas stays empty and the
                // first comparison after the key press reports it.
                if (!menu)
                    return;
                // Hidden entries and separators are left out because the arrow keys pass over
                // them. For Solicitudes this leaves three entries, with Inscripción first.
                for (QAction* a : menu->actions())
                    if (a->isVisible() && !a->isSeparator())
                        entradas << a->text();
                (void)QTest::qWaitFor([menu] { return menu->activeAction() != nullptr; }, 1000);
                // Noted before any arrow key is sent, to show that opening by keyboard already
                // highlights an entry; empty when none became active within the wait.
                primera = menu->activeAction() ? menu->activeAction()->text() : QString();
                // Looks first and moves afterwards, so an entry that is already highlighted is
                // chosen without pressing Down. One pass more than there are entries covers a
                // start with nothing highlighted.
                for (qsizetype i = 0; i <= entradas.size(); ++i) {
                    if (menu->activeAction() && menu->activeAction()->text() == entrada) {
                        QTest::keyClick(menu, Qt::Key_Return);
                        return;
                    }
                    QTest::keyClick(menu, Qt::Key_Down);
                }
                // Reached when the entry was not found. Closing the menu lets the blocked key
                // press return, so the test fails on its comparisons and does not hang.
                menu->close();
            },
            Qt::QueuedConnection);
    }
    QTest::keyClick(boton, Qt::Key(tecla));
    // A list must have opened exactly when an entry was to be chosen from it; this also catches a
    // plain key that opens a menu unexpectedly.
    QCOMPARE(entradas.isEmpty(), entrada.isEmpty());
    // value(0) gives an empty text on an empty list, so the same line serves keys without entries,
    // where primera is empty too.
    QCOMPARE(primera, entradas.value(0));
    QCOMPARE(falsas.llamadas, QStringList{esperada});
}

QTEST_MAIN(TestEntradas)
#include "tst_entradas.moc"
