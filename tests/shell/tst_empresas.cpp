// The company list's commands: "Alta", "Modificación", "Borrar" and "Cargar Código QERN".

#include "VentanasFalsas.h"
#include "common/base/Conexion.h"
#include "shell/inicio/FRMInicio.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// Expected notice in the form the list's commands raise it: application title, no icon and a
// single Accept button, so a test supplies nothing but the text.
Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::Aceptar};
}

const Dialogos::Mensaje kConfirmaBorrar{u"¿Confirma la eliminación del registro seleccionado?"_s,
                                        u"Advertencia!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo,
                                        Dialogos::Respuesta::No}; // a stray Enter keeps the company

// Finds the label by its object name, so renaming LBLRazonSocial in the window means changing this
// lookup as well.
QString nombreMostrado(const FRMInicio& w)
{
    return w.findChild<QLabel*>(u"LBLRazonSocial"_s)->text();
}

// What the company window does when the user saves a new company: its own connection, committed.
void guardarEmpresaNueva(int codigo, const QString& nombre)
{
    Conexion propia;
    // The same code goes into both tables: EMPRESAS holds the register entry and EMPRESAIND the
    // name that the list shows.
    propia.Ejecutar(u"INSERT INTO EMPRESAS (CODIGO, TIPO) VALUES (?, 'I')"_s, {codigo});
    propia.Ejecutar(u"INSERT INTO EMPRESAIND (CODIGO, RAZONSOCIAL) VALUES (?, ?)"_s, {codigo, nombre});
    // The main window reads through a different connection, so the two rows stay invisible to it
    // until this commit.
    propia.Confirmar();
}

// An SQL parameter can stand for a value but not for a table name, so the table is written into
// the text and the company code is bound.
QVariant codigoQern(BaseDePrueba& base, const QString& tabla, int empresa)
{
    return base.Valor(u"SELECT CODIGOQERN FROM %1 WHERE CODIGO = ?"_s.arg(tabla), {empresa});
}

} // namespace

// Tests build the database first, then the fake windows and the dialogue script, and the main
// window last. Locals are destroyed in reverse order, so the window goes before the objects it
// uses; keep that order when adding a test.
class TestEmpresas : public QObject
{
    Q_OBJECT

private slots:
    void altaConEmpresaRegistrada();
    void altaSinGuardar();
    void altaGuardada_data();
    void altaGuardada();
    void sinEmpresaSeleccionada_data();
    void sinEmpresaSeleccionada();
    void modificacion();
    void borrar();
    void cargarCodigoQern_data();
    void cargarCodigoQern();
    void cargarCodigoQernFallido();
    void conexionReabiertaPorUnaHerramienta();
};

void TestEmpresas::altaConEmpresaRegistrada()
{
    BaseDePrueba base;
    VentanasFalsas falsas;
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());
    // The click runs the command to its end before returning, so the expected notice has to be
    // queued first. The button and the menu item each take one notice from the script.
    guion.Mensaje(aviso(u"Solo se puede registrar una empresa."_s));
    w.Boton(u"CMDNueva"_s)->click();
    guion.Mensaje(aviso(u"Solo se puede registrar una empresa."_s));
    w.AccionMenu(u"MNUAlta"_s)->trigger();
    // An empty list of calls shows that the refusal comes before the company window is opened.
    QCOMPARE(falsas.llamadas, QStringList());
}

void TestEmpresas::altaSinGuardar()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    VentanasFalsas falsas;
    // Zero as the first value means that the window was left without saving. The code "1" beside
    // it must then have no effect, and the list stays at 0 companies.
    falsas.resultadoEmpresa = {0, u"1"_s};
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());
    w.Boton(u"CMDNueva"_s)->click();
    QCOMPARE(falsas.llamadas, QStringList{u"EmpresaNueva()"_s});
    QCOMPARE(w.CantidadEmpresas(), 0);
}

void TestEmpresas::altaGuardada_data()
{
    QTest::addColumn<QString>("idEmpresa");
    QTest::addColumn<bool>("actual");
    // The test stores companies 6 and 7. Returning "7" must select the second one, which shows
    // that the choice follows the returned code and not the first row; "8" matches neither, so no
    // row is current.
    QTest::newRow("la nueva queda seleccionada") << u"7"_s << true;
    QTest::newRow("código desconocido: ninguna seleccionada") << u"8"_s << false;
}

void TestEmpresas::altaGuardada()
{
    QFETCH(QString, idEmpresa);
    QFETCH(bool, actual);
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    VentanasFalsas falsas;
    // Stands in for the user's work inside the company window: both rows are committed before the
    // main window receives the result below.
    falsas.alMostrarEmpresa = [] {
        guardarEmpresaNueva(6, u"ALFA CONSTRUCCIONES S.A."_s);
        guardarEmpresaNueva(7, u"BETA OBRAS S.R.L."_s);
    };
    // A first value of -1 reports a save, which makes the main window read the list again and look
    // for idEmpresa.
    falsas.resultadoEmpresa = {-1, idEmpresa};
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());
    w.AccionMenu(u"MNUAlta"_s)->trigger();
    // The main window sees what the company window committed.
    QCOMPARE(w.CantidadEmpresas(), 2);
    QCOMPARE(w.EmpresaActual().has_value(), actual);
    // With no current company the name label must be empty, not left with an earlier name.
    QCOMPARE(nombreMostrado(w), actual ? u"BETA OBRAS S.R.L."_s : QString());
    if (actual)
        QCOMPARE(w.EmpresaActual()->codigo, 7);
}

void TestEmpresas::sinEmpresaSeleccionada_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("mensaje");
    // This notice has no final full stop while the other two have one; the texts are compared
    // literally, so the difference matters.
    QTest::newRow("Modificación") << u"CMDModificar"_s << u"Debe seleccionar una empresa"_s;
    QTest::newRow("Borrar") << u"CMDBorrar"_s << u"Debe seleccionar una empresa."_s;
    QTest::newRow("Cargar Código QERN") << u"CMDCargarCodigo"_s << u"Debe seleccionar una empresa."_s;
}

void TestEmpresas::sinEmpresaSeleccionada()
{
    QFETCH(QString, boton);
    QFETCH(QString, mensaje);
    // Covers the two ways of having no selection: a list with no companies, and a list with
    // companies but no current row.
    for (const bool vacia : {true, false}) {
        BaseDePrueba base(vacia ? BaseDePrueba::Contenido::SoloDatosIniciales
                                : BaseDePrueba::Contenido::Empresas);
        VentanasFalsas falsas;
        DialogosGuion guion;
        FRMInicio w(falsas.Todas());
        QVERIFY(w.Iniciar());
        // After Iniciar the first company is current when there is one; -1 clears that selection.
        w.EstablecerFilaActual(-1);
        // Counted beforehand so that the comparison after the click shows that Borrar removed
        // nothing.
        const qint64 filas = base.Contar(u"EMPRESAIND"_s);
        guion.Mensaje(aviso(mensaje));
        w.Boton(boton)->click();
        QCOMPARE(falsas.llamadas, QStringList());
        QCOMPARE(base.Contar(u"EMPRESAIND"_s), filas);
    }
}

void TestEmpresas::modificacion()
{
    BaseDePrueba base;
    VentanasFalsas falsas;
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());
    // Rows count from 0, so row 1 is the second company, the one with code 2 that both
    // EmpresaEditar(2) calls name.
    w.EstablecerFilaActual(1);

    // Left without saving: nothing is read again.
    falsas.resultadoEmpresa = {0, u"2"_s};
    w.Boton(u"CMDModificar"_s)->click();
    QCOMPARE(falsas.llamadas, QStringList{u"EmpresaEditar(2)"_s});
    QCOMPARE(w.EmpresaActual()->codigo, Fixture::kFisica);

    // Saved: the list is read again and the company edited stays current, under its new name.
    falsas.alMostrarEmpresa = [] {
        Conexion propia;
        propia.Ejecutar(u"UPDATE EMPRESAIND SET RAZONSOCIAL = ? WHERE CODIGO = ?"_s,
                        {u"PEREYRA RAÚL ALBERTO E HIJOS"_s, Fixture::kFisica});
        propia.Confirmar();
    };
    falsas.resultadoEmpresa = {-1, u"2"_s};
    w.AccionMenu(u"MNUModif"_s)->trigger();
    // The call from the unsaved attempt is still in the list, so the last entry is the one to look
    // at.
    QCOMPARE(falsas.llamadas.last(), u"EmpresaEditar(2)"_s);
    QCOMPARE(w.EmpresaActual()->codigo, Fixture::kFisica);
    QCOMPARE(nombreMostrado(w), u"PEREYRA RAÚL ALBERTO E HIJOS"_s);
}

void TestEmpresas::borrar()
{
    // Both companies get a presentation made, so that deleting one can be shown to remove its own
    // row and leave the other's.
    BaseDePrueba base;
    for (int empresa : {Fixture::kJuridica, Fixture::kFisica})
        base.Insertar(u"PRESENTACIONHECHA"_s, {{u"EMPRESA"_s, empresa}, {u"TIPOTRAMITE"_s, u"I"_s}});
    base.Confirmar();
    VentanasFalsas falsas;
    DialogosGuion guion;
    FRMInicio w(falsas.Todas());
    QVERIFY(w.Iniciar());

    // Answering No must leave both the stored row and the displayed list as they were.
    guion.Mensaje(kConfirmaBorrar, Dialogos::Respuesta::No);
    w.Boton(u"CMDBorrar"_s)->click();
    QCOMPARE(base.Contar(u"EMPRESAIND"_s, u"CODIGO = ?"_s, {Fixture::kJuridica}), 1);
    QCOMPARE(w.CantidadEmpresas(), 2);

    // Through the hidden menu item too; committed at once, the company register row stays.
    guion.Mensaje(kConfirmaBorrar, Dialogos::Respuesta::Si);
    w.AccionMenu(u"MNUEliminar"_s)->trigger();
    QCOMPARE(base.Contar(u"EMPRESAIND"_s, u"CODIGO = ?"_s, {Fixture::kJuridica}), 0);
    QCOMPARE(base.Contar(u"EMPRESAS"_s, u"CODIGO = ?"_s, {Fixture::kJuridica}), 1);
    QCOMPARE(base.Contar(u"EMPRESAIND"_s, u"CODIGO = ?"_s, {Fixture::kFisica}), 1);
    // Its presentation made goes with it.
    QCOMPARE(base.Contar(u"PRESENTACIONHECHA"_s, u"EMPRESA = ?"_s, {Fixture::kJuridica}), 0);
    QCOMPARE(base.Contar(u"PRESENTACIONHECHA"_s, u"EMPRESA = ?"_s, {Fixture::kFisica}), 1);
    // The deleted company leaves the list.
    QCOMPARE(w.CantidadEmpresas(), 1);
    // With the first company gone, the remaining one becomes current without the user choosing it.
    QCOMPARE(w.EmpresaActual()->codigo, Fixture::kFisica);
    QCOMPARE(falsas.llamadas, QStringList());
}

void TestEmpresas::cargarCodigoQern_data()
{
    QTest::addColumn<std::optional<QString>>("respuesta");
    QTest::addColumn<QString>("guardado");
    // An optional without a value is a cancelled box; one holding an empty string is a box
    // accepted with nothing typed. Both must leave the old code in place.
    QTest::newRow("cancelado") << std::optional<QString>() << Fixture::kCodigoQernFisica;
    QTest::newRow("vacío") << std::optional(QString()) << Fixture::kCodigoQernFisica;
    // The leading and trailing spaces are part of the expected value: the code is stored
    // untrimmed.
    QTest::newRow("tal como se escribe") << std::optional(u" 0012-b "_s) << u" 0012-b "_s;
    // An apostrophe would end a quoted SQL literal, so this row passes only if the typed text is
    // kept apart from the statement.
    QTest::newRow("con apóstrofo") << std::optional(u"O'HIGGINS 12"_s) << u"O'HIGGINS 12"_s;
}

void TestEmpresas::cargarCodigoQern()
{
    QFETCH(std::optional<QString>, respuesta);
    QFETCH(QString, guardado);
    BaseDePrueba base;
    DialogosGuion guion;
    // No other window is registered here, because this command works with nothing more than its
    // input box.
    FRMInicio w(VentanasRegistradas{});
    QVERIFY(w.Iniciar());
    w.EstablecerFilaActual(1);
    guion.Ingreso(u"Código:"_s, u"Código QERN..."_s, respuesta);
    w.Boton(u"CMDCargarCodigo"_s)->click();
    // Both tables, committed; the other company untouched; the grid shows it on the same row.
    QCOMPARE(codigoQern(base, u"EMPRESAIND"_s, Fixture::kFisica).toString(), guardado);
    QCOMPARE(codigoQern(base, u"EMPRESAS"_s, Fixture::kFisica).toString(), guardado);
    QCOMPARE(codigoQern(base, u"EMPRESAIND"_s, Fixture::kJuridica).toString(), Fixture::kCodigoQernJuridica);
    QCOMPARE(w.EmpresaActual()->codigo, Fixture::kFisica);
    QCOMPARE(w.EmpresaActual()->CodigoQERN, std::optional(guardado));
}

void TestEmpresas::cargarCodigoQernFallido()
{
    BaseDePrueba base;
    // The second statement fails: the first must not stay.
    base.conexion().Ejecutar(u"CREATE TRIGGER NO_EMPRESAS BEFORE UPDATE ON EMPRESAS "
                             "BEGIN SELECT RAISE(ABORT, 'registro bloqueado'); END"_s);
    // Committing puts the trigger in force for other connections and ends this transaction before
    // the window starts to write.
    base.Confirmar();
    DialogosGuion guion;
    FRMInicio w(VentanasRegistradas{});
    QVERIFY(w.Iniciar());
    QString mostrado;
    // Told once; the box asks again with the typed code, and is given up.
    guion.Ingreso(u"Código:"_s, u"Código QERN..."_s, u"9999"_s)
        .Mensaje({u"No se pudo guardar el código QERN; los datos de la empresa quedan como estaban.\n"
                  "Error en la base de datos: registro bloqueado"_s,
                  u"Error!"_s, Dialogos::Icono::Critico})
        .Ingreso(u"Código:"_s, u"Código QERN..."_s, [&](const QString& inicial) -> std::optional<QString> {
            // The box's starting text is kept for the check below, and returning no value cancels
            // the box, which ends the retry.
            mostrado = inicial;
            return std::nullopt;
        });
    w.Boton(u"CMDCargarCodigo"_s)->click();
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(mostrado, u"9999"_s);
    // RAISE(ABORT) undoes just the failing statement, so the earlier change to EMPRESAIND
    // disappears only if the command rolls its transaction back. The old code here proves that it
    // did.
    QCOMPARE(codigoQern(base, u"EMPRESAIND"_s, Fixture::kJuridica).toString(), Fixture::kCodigoQernJuridica);
    QCOMPARE(w.EmpresaActual()->CodigoQERN, std::optional(Fixture::kCodigoQernJuridica));
    // No transaction is left open on the main connection.
    base.Insertar(u"PAIS"_s, {{u"IDPAIS"_s, 98}, {u"NOMBRE"_s, u"CHILE"_s}});
    base.Confirmar();
}

void TestEmpresas::conexionReabiertaPorUnaHerramienta()
{
    BaseDePrueba base;
    DialogosGuion guion;
    FRMInicio w(VentanasRegistradas{});
    QVERIFY(w.Iniciar());
    // A backup or a restore closes the main connection and opens it again; a tool that fails may
    // leave it closed. The commands work on the connection in force either way.
    w.CerrarConexion();
    w.AbrirConexion();
    guion.Ingreso(u"Código:"_s, u"Código QERN..."_s, u"1600"_s);
    w.Boton(u"CMDCargarCodigo"_s)->click();
    // The first round runs on a reopened connection; the second, after the close below, starts
    // with none open and must still store and display 1700.
    QCOMPARE(w.EmpresaActual()->CodigoQERN, std::optional(u"1600"_s));
    w.CerrarConexion();
    guion.Ingreso(u"Código:"_s, u"Código QERN..."_s, u"1700"_s);
    w.Boton(u"CMDCargarCodigo"_s)->click();
    QCOMPARE(codigoQern(base, u"EMPRESAS"_s, Fixture::kJuridica).toString(), u"1700"_s);
    QCOMPARE(w.EmpresaActual()->CodigoQERN, std::optional(u"1700"_s));
}

// Creates the application object and runs the private slots. The .moc include after it is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestEmpresas)
#include "tst_empresas.moc"
