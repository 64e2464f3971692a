/*
 * Drives the window that lists a company's e-mail addresses, and the dialog that edits one of
 * them, with simulated keys and clicks, then reads the CORREO table back to see what was stored.
 * Each test prepares a test database, queues a handler for each window it expects and an answer
 * for each message, and only then calls the function that opens the first window. The handlers run
 * while that call is in progress, so the code that appears first in a test often runs after the
 * code below it. Additions, changes and deletions stay inside the list window until "Guardar";
 * leaving without it drops them.
 */
#include "common/base/Conexion.h"
#include "common/ventanas/GrillaConsulta.h"
#include "company/FRMDatosSociales.h"
#include "people/FRMCorreos.h"
#include "people/FRMNuevoCorreo.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/BaseOcupada.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;
using Respuesta = Dialogos::Respuesta;
using Fixture::BaseDePrueba;

namespace {

const QString kJuridica = QString::number(Fixture::kJuridica);

// The closing Cancelar is part of the expected message itself. The reply a test gives is the
// separate argument next to it in guion.Mensaje.
Dialogos::Mensaje preguntaEliminar()
{
    return {u"¿Está seguro de la eliminación del correo seleccionado?"_s, u"Confirmación!"_s,
            Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar, Respuesta::Cancelar};
}

// Returns a handler instead of filling the dialog at once, because the dialog does not exist yet
// when the test queues it. Both texts are captured by value so that they outlive the call that
// created them.
std::function<void(FRMNuevoCorreo&)> llenar(const QString& nombre, const QString& direccion)
{
    return [nombre, direccion](FRMNuevoCorreo& d) {
        // Each box is emptied first, so the result is the given text whatever the dialog opened
        // with; an empty argument leaves the box empty.
        d.CajaNombre()->clear();
        Teclear(d.CajaNombre(), nombre);
        d.CajaDireccion()->clear();
        Teclear(d.CajaDireccion(), direccion);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    };
}

// "ID|CODEMP|EMAIL|NOMBRE|NOTIFICADOVENC" of every committed address, by id (read as another window).
QStringList correos()
{
    Conexion otra;
    QSqlQuery q =
        otra.Consulta(u"SELECT ID, CODEMP, EMAIL, NOMBRE, NOTIFICADOVENC FROM CORREO ORDER BY ID"_s);
    QStringList r;
    while (q.next()) {
        QStringList campos;
        // A NULL and an empty text both come out as nothing between two bars, so this list cannot
        // tell them apart; aceptarSinEditarNoCambiaNada compares cells instead.
        for (int i = 0; i < 5; ++i)
            campos.append(q.value(i).toString());
        r.append(campos.join(u'|'));
    }
    return r;
}

} // namespace

class TstFRMCorreos : public QObject
{
    Q_OBJECT

private slots:
    void altaCambioYBajaHastaGuardar();
    void salirDescartaSinPreguntar();
    void primerCorreoDeLaTablaEsUno();
    void abreDesdeLaVentanaDeLaEmpresa();
    // QtTest pairs this slot with the test of the same name by its _data suffix and runs that test
    // once per row, so both must be renamed together.
    void baseOcupadaConservaLaEdicion_data();
    void baseOcupadaConservaLaEdicion();
    void aceptarSinEditarNoCambiaNada();
};

void TstFRMCorreos::altaCambioYBajaHastaGuardar()
{
    BaseDePrueba base;
    // All marks start at N, so the S read at the end can only come from this window's save.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(preguntaEliminar(), Respuesta::Cancelar).Mensaje(preguntaEliminar(), Respuesta::Aceptar);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCorreos>([](FRMCorreos& v) {
        QCOMPARE(v.windowTitle(), u"Correos Electrónicos de la Empresa..."_s);
        QCOMPARE(v.Grilla()->CantidadFilas(), 2);
        // Ids run over the whole table: the other company holds 3.
        QTest::mouseClick(v.BotonNuevo(), Qt::LeftButton);
        QCOMPARE(v.Grilla()->Valor(u"ID"_s).toInt(), 4);
        QTest::mouseClick(v.BotonNuevo(), Qt::LeftButton);
        QCOMPARE(v.Grilla()->Valor(u"ID"_s).toInt(), 5);
        // No IrA is needed here: the second addition left the grid on row 5, which is the row to
        // be edited.
        QTest::mouseClick(v.BotonModificar(), Qt::LeftButton);
        v.Grilla()->IrA(u"ID"_s, 2);
        QTest::mouseClick(v.BotonEliminar(), Qt::LeftButton); // cancelled
        QTest::mouseClick(v.BotonEliminar(), Qt::LeftButton);
        // Of the company's rows 1 and 2 plus the new 4 and 5, only 2 is gone, which leaves three.
        QCOMPARE(v.Grilla()->CantidadFilas(), 3);
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    // The three handlers for this dialog are used in the order queued: the first fills row 4, the
    // second row 5, and the third edits row 5.
    ventanas.Esperar<FRMNuevoCorreo>([](FRMNuevoCorreo& d) {
        QCOMPARE(d.windowTitle(), u"Nuevo Correo..."_s);
        llenar(u"O'Brien Ana"_s, u"ana@obras.com.ar"_s)(d); // as typed: no capitals, apostrophe kept
    });
    // Both boxes stay empty and the dialog still accepts, so row 5 exists with no name or address
    // until the next handler gives it an address.
    ventanas.Esperar<FRMNuevoCorreo>(llenar(QString(), QString()));
    ventanas.Esperar<FRMNuevoCorreo>([](FRMNuevoCorreo& d) {
        QCOMPARE(d.windowTitle(), u"Editar Correo..."_s);
        QCOMPARE(d.CajaNombre()->text(), QString());
        Teclear(d.CajaDireccion(), u"compras@obras.com.ar"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    FRMCorreos v;
    v.MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Row 2 is deleted, row 3 of the other company is untouched, and row 5 keeps its empty name.
    QCOMPARE(correos(), (QStringList{
                            u"1|1|administracion@constructoradelvalle.com.ar|MARTÍNEZ JORGE ALBERTO|N"_s,
                            u"3|2|rpereyra.construcciones@gmail.com|PEREYRA RAÚL ALBERTO|N"_s,
                            u"4|1|ana@obras.com.ar|O'Brien Ana|N"_s,
                            u"5|1|compras@obras.com.ar||N"_s,
                        }));
    QCOMPARE(
        base.Valor(u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = 1 AND TIPOTRAMITE <> 'L'"_s).toString(),
        u"S"_s);
}

void TstFRMCorreos::salirDescartaSinPreguntar()
{
    BaseDePrueba base;
    const QStringList antes = correos();
    DialogosGuion guion; // nothing is asked
    guion.Mensaje(preguntaEliminar(), Respuesta::Aceptar);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCorreos>([](FRMCorreos& v) {
        QTest::mouseClick(v.BotonEliminar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonNuevo(), Qt::LeftButton);
        // A deletion and an addition are both pending at this point, so "Salir" really has
        // something to drop.
        QVERIFY(v.Modificado());
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMNuevoCorreo>(llenar(u"X"_s, u"x@x"_s));
    FRMCorreos v;
    v.MostrarFormulario(kJuridica);
    QCOMPARE(correos(), antes);
}

void TstFRMCorreos::primerCorreoDeLaTablaEsUno()
{
    BaseDePrueba base;
    // The addresses of all companies are removed, not just this one's, because ids are counted
    // over the whole table and a single row left would keep the new one from being 1.
    base.conexion().Ejecutar(u"DELETE FROM CORREO"_s);
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCorreos>([&base](FRMCorreos& v) {
        // With no row in the grid there is nothing to edit; the button must come alive as soon as
        // the first address is added.
        QVERIFY(!v.BotonModificar()->isEnabled());
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton); // nothing changed: no mark
        QCOMPARE(base.Valor(u"SELECT COUNT(*) FROM DATOSEMP WHERE MODIFICADO = 'S'"_s).toInt(), 0);
        QTest::mouseClick(v.BotonNuevo(), Qt::LeftButton);
        QVERIFY(v.BotonModificar()->isEnabled());
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMNuevoCorreo>(llenar(u"Luna"_s, u"luna@obra.ar"_s));
    FRMCorreos v;
    v.MostrarFormulario(kJuridica);
    QCOMPARE(correos(), QStringList{u"1|1|luna@obra.ar|Luna|N"_s});
}

// EmpresaEditar opens the company window, whose handler triggers the menu action, which in turn
// opens the address window for its own handler.
void TstFRMCorreos::abreDesdeLaVentanaDeLaEmpresa()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosSociales>([](FRMDatosSociales& w) {
        auto* emails = w.findChild<QAction*>(u"MNUEmail"_s);
        QVERIFY(emails && emails->isEnabled());
        emails->trigger();
        w.BotonSalir()->click();
    });
    ventanas.Esperar<FRMCorreos>([](FRMCorreos& v) {
        // The code must be that of the company being edited, which shows that the menu action
        // hands it on.
        QCOMPARE(v.CodigoEmpresa(), qint64(Fixture::kFisica));
        QCOMPARE(v.Grilla()->CantidadFilas(), 1);
        v.BotonSalir()->click();
    });
    VentanasDelPrograma().EmpresaEditar(QString::number(Fixture::kFisica));
    QCOMPARE(ventanas.Pendientes(), 0);
}

void TstFRMCorreos::baseOcupadaConservaLaEdicion_data()
{
    // The flag chooses which button opens the dialog, and the text is the message that belongs to
    // that operation.
    QTest::addColumn<bool>("modificar");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("nuevo") << false << u"No se pudo cargar el nuevo email."_s;
    QTest::newRow("modificado") << true << u"No se pudo modificar los datos del email seleccionado."_s;
}

// Another program holds the database: "Aceptar" of the address tells it once, in the window's words, and
// stays open with the typed address; accepted again once the database is free, "Guardar" keeps it.
void TstFRMCorreos::baseOcupadaConservaLaEdicion()
{
    QFETCH(bool, modificar);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(MensajeBaseOcupada(mensaje));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCorreos>([modificar](FRMCorreos& v) {
        // "Modificar" works on the row that is current when the window opens, here id 1; "Nuevo"
        // creates id 4, since 3 is the highest in the table.
        Clic(modificar ? v.BotonModificar() : v.BotonNuevo());
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoCorreo>([](FRMNuevoCorreo& d) {
        Escribir(d.CajaNombre(), u"Luna Ana"_s);
        Escribir(d.CajaDireccion(), u"luna@obra.ar"_s);
        // The checks passed in concern the dialog after the refused write: both boxes must still
        // hold what was typed.
        AceptarConBaseOcupada(d, [&] {
            QCOMPARE(d.CajaNombre()->text(), u"Luna Ana"_s);
            QCOMPARE(d.CajaDireccion()->text(), u"luna@obra.ar"_s);
        });
    });
    FRMCorreos v;
    v.MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(
        correos().contains(modificar ? u"1|1|luna@obra.ar|Luna Ana|N"_s : u"4|1|luna@obra.ar|Luna Ana|N"_s));
}

// An address modified and accepted with no edit, then saved, keeps its row as stored: a NULL name (the
// import's empty field) stays NULL.
void TstFRMCorreos::aceptarSinEditarNoCambiaNada()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE CORREO SET NOMBRE = NULL WHERE ID = 1"_s);
    base.Confirmar();
    // The snapshot is taken after the name is set to NULL, or the test's own update would show up
    // as a difference.
    const QStringList antes = CeldasDeLaBase();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCorreos>([](FRMCorreos& v) {
        QVERIFY(v.Grilla()->IrA(u"ID"_s, 1));
        Clic(v.BotonModificar());
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoCorreo>([](FRMNuevoCorreo& d) {
        // The box shows a NULL name as empty text, so writing the box back unconditionally would
        // replace the NULL with an empty string.
        QCOMPARE(d.CajaNombre()->text(), QString());
        Clic(d.BotonAceptar());
    });
    FRMCorreos v;
    v.MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"CORREO"_s}), QStringList());
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TstFRMCorreos)
#include "tst_frmcorreos.moc"
