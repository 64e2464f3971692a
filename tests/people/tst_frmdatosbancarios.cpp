/*
 * Checks the rule that decides whether a bank account may be saved, and then the window that edits
 * a company's account and its holders, driven by simulated input. Holder names are entered through
 * a text prompt, so a test scripts those answers together with the messages, in the order the
 * window will ask. Window handlers are queued before MostrarFormulario and run during it; the
 * database is mostly checked once it returns. What is typed or added reaches other connections
 * only after "Guardar", which also marks the company as modified when something changed.
 */
#include "common/base/Conexion.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "company/FRMDatosSociales.h"
#include "people/CuentaBancaria.h"
#include "people/FRMDatosBancarios.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/BaseOcupada.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;
using Respuesta = Dialogos::Respuesta;
using Fixture::BaseDePrueba;

namespace {

const QString kJuridica = QString::number(Fixture::kJuridica);
const QString kFisica = QString::number(Fixture::kFisica);
const QString kTitulo = u"Nombre del titular..."_s;

const Dialogos::Mensaje kFaltaCompletar{u"Falta completar algunos datos"_s, QString(),
                                        Dialogos::Icono::Informacion, Dialogos::Botones::Aceptar,
                                        std::nullopt};
// Shown only when the account's own data is complete but the grid has no holder, so it comes after
// kFaltaCompletar in the order of checks.
const Dialogos::Mensaje kSinTitular{u"Debe ingresar al menos un titular de la cuenta."_s,
                                    Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno,
                                    Dialogos::Botones::Aceptar, std::nullopt};
const Dialogos::Mensaje kQuitar{u"¿Confirma la eliminación del titular seleccionado?"_s, u"Advertencia!"_s,
                                Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, Respuesta::No};

// Takes the base class so that the account type's radio buttons and the push buttons go through
// the same helper.
void clic(QAbstractButton* boton)
{
    QTest::mouseClick(boton, Qt::LeftButton);
}

// "IDCUENTA|ID|NOMBRE" of every committed holder.
QStringList titulares()
{
    Conexion otra;
    // Ordering by account and then by holder gives a fixed sequence, so tests can compare whole
    // lists: 1|2 comes before 1|3, and both before 2|1.
    QSqlQuery q = otra.Consulta(u"SELECT IDCUENTA, ID, NOMBRE FROM TITULAR ORDER BY IDCUENTA, ID"_s);
    QStringList r;
    while (q.next())
        r << q.value(0).toString() + u'|' + q.value(1).toString() + u'|' + q.value(2).toString();
    return r;
}

// In SQL, joining with a NULL gives NULL, so one missing column would empty the whole text; a
// match therefore also shows that all five columns hold a value.
QString cuenta(BaseDePrueba& base, int id)
{
    return base
        .Valor(u"SELECT TIPOCUENTA || '|' || NUMERO || '|' || CBU || '|' || SUCURSAL || '|' || DENOMINACION "
               "FROM CUENTABANCARIA WHERE ID = ?"_s,
               {id})
        .toString();
}

// Rows with TIPOTRAMITE 'L' are left out, so their mark cannot be taken for that of the company's
// other row.
QString modificado(BaseDePrueba& base, int empresa)
{
    return base
        .Valor(u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L'"_s, {empresa})
        .toString();
}

// The natural person without an account, and no presentation mark.
void sinCuenta(BaseDePrueba& base)
{
    // Only the link is cut. Both accounts and their holders stay in their tables, so the next new
    // account gets id 3 and not 2.
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET IDCUENTA = NULL WHERE CODIGO = 2"_s);
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
}

} // namespace

// QtTest stores these types in its data table, which needs them known to the meta-type system. The
// macro must stand at global scope, so it cannot move into the unnamed namespace above.
Q_DECLARE_METATYPE(CuentaBancaria)
Q_DECLARE_METATYPE(EstadoCuenta)

class TstFRMDatosBancarios : public QObject
{
    Q_OBJECT

private slots:
    void reglaDeGuardar_data();
    void reglaDeGuardar();
    void cuentaNuevaNoDejaRastroAlSalir();
    void guardarAvisaEnOrdenYCreaLaCuenta();
    void titularesModificarYQuitar();
    void baseOcupadaConservaElTitularTecleado_data();
    void baseOcupadaConservaElTitularTecleado();
    void elegirSoloElTipoMarcaLaEmpresa();
    void visualizarMuestraLoGuardado();
    void abreDesdeLaVentanaDeLaEmpresa();
};

void TstFRMDatosBancarios::reglaDeGuardar_data()
{
    QTest::addColumn<CuentaBancaria>("cuenta");
    QTest::addColumn<EstadoCuenta>("estado");
    // The leading 0 is the same in every row, so the expected state depends only on the five
    // texts.
    const auto c = [](const QString& tipo, const QString& n, const QString& cbu, const QString& s,
                      const QString& d) { return CuentaBancaria{0, tipo, n, cbu, s, d}; };
    QTest::newRow("completa") << c(u"C"_s, u"1"_s, u"2"_s, u"S"_s, u"D"_s) << EstadoCuenta::Completa;
    QTest::newRow("sin tipo") << c(QString(), u"1"_s, u"2"_s, u"S"_s, u"D"_s) << EstadoCuenta::Incompleta;
    QTest::newRow("falta el CBU") << c(u"A"_s, u"1"_s, QString(), u"S"_s, u"D"_s) << EstadoCuenta::Incompleta;
    // With the other four fields empty, type A counts as nothing entered, while C or no type
    // counts as incomplete. In the window this is the difference between a silent "Guardar" and
    // the kFaltaCompletar message.
    QTest::newRow("vacía, caja de ahorro") << c(u"A"_s, {}, {}, {}, {}) << EstadoCuenta::SinDatos;
    QTest::newRow("vacía, cuenta corriente") << c(u"C"_s, {}, {}, {}, {}) << EstadoCuenta::Incompleta;
    QTest::newRow("vacía, sin tipo") << c(QString(), {}, {}, {}, {}) << EstadoCuenta::Incompleta;
}

void TstFRMDatosBancarios::reglaDeGuardar()
{
    QFETCH(CuentaBancaria, cuenta);
    QFETCH(EstadoCuenta, estado);
    // The rule is called directly, with no window or database, so a failure here points at
    // EvaluarCuenta itself.
    QCOMPARE(EvaluarCuenta(cuenta), estado);
}

void TstFRMDatosBancarios::cuentaNuevaNoDejaRastroAlSalir()
{
    BaseDePrueba base;
    sinCuenta(base);
    const QStringList antes = titulares();
    DialogosGuion guion;
    // The name is answered in small letters and appears in the grid as PEREYRA RAÚL: holder names
    // are put in capitals.
    guion.Ingreso(u"Nombre:"_s, kTitulo, u"pereyra raúl"_s);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosBancarios>([](FRMDatosBancarios& v) {
        QCOMPARE(v.windowTitle(), u"Datos de Cuenta Bancaria..."_s);
        QVERIFY(!v.OPCajaAhorro->isChecked() && !v.OPCtaCTe->isChecked());
        QCOMPARE(v.TXTNroCuenta->text(), QString());
        QCOMPARE(v.Grilla()->CantidadFilas(), 0);
        // "Modificar" and "Eliminar" follow the grid: disabled with no holder, enabled once the
        // first one is added.
        QVERIFY(!v.BotonModificar()->isEnabled() && !v.BotonEliminar()->isEnabled());
        clic(v.BotonNuevo());
        QCOMPARE(v.Grilla()->Valor(u"NOMBRE"_s).toString(), u"PEREYRA RAÚL"_s);
        QVERIFY(v.BotonModificar()->isEnabled() && v.BotonEliminar()->isEnabled());
        clic(v.BotonSalir()); // nothing asked
    });
    // The window is a temporary object, destroyed at the end of this statement, so the checks
    // below see what remains after it is gone.
    FRMDatosBancarios(nullptr).MostrarFormulario(kFisica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // An unsaved account could leave traces in four places: the account table, the holders, the
    // company's link and its modified mark. Each is checked on its own.
    QCOMPARE(base.Contar(u"CUENTABANCARIA"_s), 2);
    QCOMPARE(titulares(), antes);
    QVERIFY(base.Valor(u"SELECT IDCUENTA FROM EMPRESAIND WHERE CODIGO = 2"_s).isNull());
    QCOMPARE(modificado(base, Fixture::kFisica), u"N"_s);
}

void TstFRMDatosBancarios::guardarAvisaEnOrdenYCreaLaCuenta()
{
    BaseDePrueba base;
    sinCuenta(base);
    DialogosGuion guion;
    // The order of this script is the order in which "Guardar" makes its checks: first the account
    // data, then the holders. The prompts come last because "Nuevo" is clicked only after the
    // warning about the missing holder.
    guion
        .Mensaje(kFaltaCompletar) // nothing chosen
        .Mensaje(kFaltaCompletar) // "Cuenta Corriente" and empty boxes
        .Mensaje(kSinTitular)
        .Ingreso(u"Nombre:"_s, kTitulo, std::nullopt) // cancelled: no holder
        .Ingreso(u"Nombre:"_s, kTitulo, u"gómez ana"_s);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosBancarios>([](FRMDatosBancarios& v) {
        // No type is chosen and the boxes are empty, which is already incomplete and gives the
        // first warning.
        clic(v.BotonGuardar());
        clic(v.OPCajaAhorro);
        clic(v.BotonGuardar()); // the untouched savings account: silence
        // Changing only the type from savings to current turns the same empty boxes from silence
        // into the second warning.
        clic(v.OPCtaCTe);
        clic(v.BotonGuardar());
        Teclear(v.TXTNroCuenta, u"12-3/4"_s);
        Teclear(v.TXTCBU, u"0110"_s);
        Teclear(v.TXTSucursal, u"centro"_s);
        Teclear(v.TXTDenominacion, u"pereyra"_s);
        // All the account fields are filled now, so the check moves on to the holders and finds
        // none.
        clic(v.BotonGuardar());
        clic(v.BotonNuevo());
        clic(v.BotonNuevo());
        // Two clicks give one row because the first prompt was cancelled.
        QCOMPARE(v.Grilla()->CantidadFilas(), 1);
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    FRMDatosBancarios(nullptr).MostrarFormulario(kFisica);
    QCOMPARE(guion.Pendientes(), 0);
    // The next account id; holders count within their account.
    QCOMPARE(base.Valor(u"SELECT IDCUENTA FROM EMPRESAIND WHERE CODIGO = 2"_s).toInt(), 3);
    // The branch and the denomination were typed in small letters and are stored in capitals; the
    // number keeps its dash and slash.
    QCOMPARE(cuenta(base, 3), u"C|12-3/4|0110|CENTRO|PEREYRA"_s);
    QVERIFY(titulares().contains(u"3|1|GÓMEZ ANA"_s));
    QCOMPARE(modificado(base, Fixture::kFisica), u"S"_s);
}

void TstFRMDatosBancarios::titularesModificarYQuitar()
{
    BaseDePrueba base;
    DialogosGuion guion;
    // The first three answers go to "Modificar" on holder 2, the fourth to "Nuevo", and the two
    // messages to "Eliminar" on holder 1.
    guion.Ingreso(u"Nombre:"_s, kTitulo, std::nullopt)
        .Ingreso(u"Nombre:"_s, kTitulo, u""_s)
        .Ingreso(u"Nombre:"_s, kTitulo, u"gómez silvia"_s)
        .Ingreso(u"Nombre:"_s, kTitulo, u"luna pedro"_s)
        .Mensaje(kQuitar, Respuesta::No)
        .Mensaje(kQuitar, Respuesta::Si);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosBancarios>([](FRMDatosBancarios& v) {
        QVERIFY(v.OPCtaCTe->isChecked());
        QCOMPARE(v.TXTSucursal->text(), u"VALDORA CENTRO"_s);
        QVERIFY(v.Grilla()->IrA(u"ID"_s, 2));
        clic(v.BotonModificar()); // cancelled
        clic(v.BotonModificar()); // emptied
        // Neither a cancelled prompt nor an emptied name may count as a change, so the window is
        // still unmodified after both.
        QVERIFY(!v.Modificado());
        clic(v.BotonModificar());
        clic(v.BotonNuevo());
        // The new id follows the highest within this account: holders 1 and 2 exist, so it is 3.
        QCOMPARE(v.Grilla()->Valor(u"ID"_s).toInt(), 3);
        QVERIFY(v.Grilla()->IrA(u"ID"_s, 1));
        // The first click is answered No and leaves the holder; the second is answered Yes and
        // removes it.
        clic(v.BotonEliminar());
        clic(v.BotonEliminar());
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    FRMDatosBancarios(nullptr).MostrarFormulario(kJuridica);
    // Deleting holder 1 does not renumber the others, so 2 and 3 keep their ids, and the other
    // account's holder is untouched.
    QCOMPARE(titulares(),
             (QStringList{u"1|2|GÓMEZ SILVIA"_s, u"1|3|LUNA PEDRO"_s, u"2|1|PEREYRA RAÚL ALBERTO"_s}));
}

void TstFRMDatosBancarios::baseOcupadaConservaElTitularTecleado_data()
{
    // Holds the object name of the button, which the handler looks up with findChild, so it must
    // match the name set in the window.
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("inicial"); // what the box first shows
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QStringList>("guardados");
    // Adding leaves the two stored holders alone and appends 1|3, whereas the next row replaces
    // the name of 1|2 and adds nothing.
    QTest::newRow("nuevo titular") << u"CMDNuevo"_s << QString()
                                   << u"No se pudo cargar el nuevo titular de la cuenta."_s
                                   << QStringList{u"1|1|MARTÍNEZ JORGE ALBERTO"_s,
                                                  u"1|2|GÓMEZ SILVIA BEATRIZ"_s, u"1|3|LUNA PEDRO"_s,
                                                  u"2|1|PEREYRA RAÚL ALBERTO"_s};
    QTest::newRow("titular modificado")
        << u"CMDModificar"_s << u"GÓMEZ SILVIA BEATRIZ"_s
        << u"No se pudo modificar el titular de la cuenta."_s
        << QStringList{u"1|1|MARTÍNEZ JORGE ALBERTO"_s, u"1|2|LUNA PEDRO"_s, u"2|1|PEREYRA RAÚL ALBERTO"_s};
}

// Another program holds the database when a holder's name is written: the window tells it once, in its
// words and the cause, and asks again showing the typed name; confirmed once the database is free, it is
// written and "Guardar" keeps it.
void TstFRMDatosBancarios::baseOcupadaConservaElTitularTecleado()
{
    QFETCH(QString, boton);
    QFETCH(QString, inicial);
    QFETCH(QString, mensaje);
    QFETCH(QStringList, guardados);
    BaseDePrueba base;
    base.Confirmar();
    // Kept outside the handler because two lambdas share it: the window handler takes the lock and
    // the answer to the second prompt releases it. Being optional lets it be closed in the middle
    // of the test.
    std::optional<Conexion> otroPrograma;
    QStringList mostrados;
    // Serves both prompts. The first time it types a name; the second time it returns exactly what
    // the prompt shows, so the right name is stored only if the window offered the typed one
    // again.
    const auto responder = [&](const QString& mostrado) -> std::optional<QString> {
        mostrados << mostrado;
        if (mostrados.size() == 1)
            return u"luna pedro"_s;
        otroPrograma.reset(); // the database is free for the second answer
        return mostrado;
    };
    DialogosGuion guion;
    guion.Ingreso(u"Nombre:"_s, kTitulo, responder)
        .Mensaje(MensajeBaseOcupada(mensaje))
        .Ingreso(u"Nombre:"_s, kTitulo, responder);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosBancarios>([&](FRMDatosBancarios& v) {
        QVERIFY(v.Grilla()->IrA(u"ID"_s, 2));
        // The lock is taken once the window is open and its holders are loaded, so it affects only
        // the write of the name and not the opening.
        otroPrograma.emplace();
        otroPrograma->IniciarEscritura();
        // This one click covers the whole exchange: prompt, refused write, message and second
        // prompt. When it returns, the name is already in the grid.
        clic(v.findChild<QPushButton*>(boton));
        QCOMPARE(v.Grilla()->Valor(u"NOMBRE"_s).toString(), u"LUNA PEDRO"_s);
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    FRMDatosBancarios(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The second prompt shows the name in small letters, as it was typed; the capitals appear only
    // in the grid and the table.
    QCOMPARE(mostrados, (QStringList{inicial, u"luna pedro"_s}));
    QCOMPARE(titulares(), guardados);
}

void TstFRMDatosBancarios::elegirSoloElTipoMarcaLaEmpresa()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosBancarios>([&base](FRMDatosBancarios& v) {
        // The stored account is a current one, so choosing savings is a real change although no
        // box is touched.
        clic(v.OPCajaAhorro);
        clic(v.BotonGuardar());
        QCOMPARE(modificado(base, Fixture::kJuridica), u"S"_s);
        // A second "Guardar" without changes stores again but marks nothing.
        base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
        // The N must be stored before the next click; finding it still there at the end shows that
        // the second save did not mark the company again.
        base.Confirmar();
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    FRMDatosBancarios(nullptr).MostrarFormulario(kJuridica);
    // Only the first part differs from the stored account: the type is now A and the other four
    // fields are as before.
    QCOMPARE(cuenta(base, Fixture::kCuentaJuridica),
             u"A|4520-0012345/6|0110452020045200123456|VALDORA CENTRO|CONSTRUCTORA DEL VALLE S.A."_s);
    QCOMPARE(modificado(base, Fixture::kJuridica), u"N"_s);
}

void TstFRMDatosBancarios::visualizarMuestraLoGuardado()
{
    BaseDePrueba base;
    QString vista;
    // The callback runs when the preview is requested, while the window still holds the unsaved
    // text. It reads through a second connection, so it sees only what is committed.
    GrabadorVistaPrevia grabador([&](const SolicitudVistaPrevia&) {
        Conexion otra;
        vista = otra.Valor(u"SELECT SUCURSAL FROM CUENTABANCARIA WHERE ID = 1"_s).toString();
    });
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosBancarios>([](FRMDatosBancarios& v) {
        QCOMPARE(v.BotonBorrador()->text(), u"Visualizar"_s);
        Teclear(v.TXTSucursal, u" norte"_s);
        clic(v.BotonBorrador());
        clic(v.BotonSalir());
    });
    FRMDatosBancarios(nullptr).MostrarFormulario(kJuridica);
    // A single entry means that one click asked for one preview.
    QCOMPARE(grabador.Resumen(), QStringList{u"11|1"_s});
    QCOMPARE(vista, u"VALDORA CENTRO"_s);
    // Sections count from 0, so 3 picks the fourth part of the text, the branch. It is read again
    // after leaving, to show that neither the preview nor "Salir" stored the typed text.
    QCOMPARE(cuenta(base, Fixture::kCuentaJuridica).section(u'|', 3, 3), u"VALDORA CENTRO"_s);
}

void TstFRMDatosBancarios::abreDesdeLaVentanaDeLaEmpresa()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosSociales>([](FRMDatosSociales& w) {
        // The menu action is found by its object name, so renaming it in the company window breaks
        // this test at the next check.
        auto* cuenta = w.findChild<QAction*>(u"MNUDatosBancarios"_s);
        QVERIFY(cuenta && cuenta->isEnabled());
        cuenta->trigger();
        w.BotonSalir()->click();
    });
    ventanas.Esperar<FRMDatosBancarios>([](FRMDatosBancarios& v) {
        // The code, the savings type and the single holder together show that the window loaded
        // the account of the company being edited.
        QCOMPARE(v.CodigoEmpresa(), qint64(Fixture::kFisica));
        QVERIFY(v.OPCajaAhorro->isChecked());
        QCOMPARE(v.Grilla()->CantidadFilas(), 1);
        v.BotonSalir()->click();
    });
    VentanasDelPrograma().EmpresaEditar(kFisica);
    QCOMPARE(ventanas.Pendientes(), 0);
}

QTEST_MAIN(TstFRMDatosBancarios)
#include "tst_frmdatosbancarios.moc"
