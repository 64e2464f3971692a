/*
 * Exercises the company window from two entry points: the buttons of the start window, and an edit
 * request made through the registered windows. Each test first queues a script per expected
 * window, then triggers the action that opens it, and finally compares the resulting state. The
 * scripts act on the live widgets, so their order must match the order in which the windows
 * appear.
 */
#include "common/base/Formato.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/Preguntas.h"
#include "company/FRMDatosSociales.h"
#include "company/FRMInscripciones.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/registro/Registro.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

// The main window's "Alta" and "Modificación" open the company window and list what it saved.
class TstAltaEmpresa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Formato::ImponerFormatos(); }
    void altaYModificacionListadas();
    void inscripcionesDesdeLaBarra_data();
    void inscripcionesDesdeLaBarra();
};

namespace {

// Replaces the company name, saves and leaves.
std::function<void(FRMDatosSociales&)> guardarNombre(const QString& nombre)
{
    // The name is captured by value because the script runs after this function has returned.
    return [nombre](FRMDatosSociales& w) {
        auto* razon = w.findChild<QLineEdit*>(u"TXTRazonSocial"_s);
        razon->setFocus();
        // Selecting and deleting first matters on the second use, when the field may already hold
        // the saved name.
        razon->selectAll();
        QTest::keyClick(razon, Qt::Key_Delete);
        Teclear(razon, nombre);
        w.BotonGuardar()->click();
        w.BotonSalir()->click();
    };
}

} // namespace

void TstAltaEmpresa::altaYModificacionListadas()
{
    // The later checks need a list that starts at 0 companies and gives the first one code 1.
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    DialogosGuion guion;
    VentanasGuion ventanas;
    // The first script serves the CMDNueva click and the second the CMDModificar click.
    ventanas.Esperar<FRMDatosSociales>(guardarNombre(u"CONSTRUCTORA DEL SUR S.A."_s))
        .Esperar<FRMDatosSociales>(guardarNombre(u"CONSTRUCTORA DEL SUR S.R.L."_s));
    FRMInicio inicio;
    QVERIFY(inicio.Iniciar());
    QCOMPARE(inicio.CantidadEmpresas(), 0);

    inicio.Boton(u"CMDNueva"_s)->click();
    QCOMPARE(inicio.CantidadEmpresas(), 1);
    QCOMPARE(inicio.EmpresaActual()->Codigo(), u"1"_s);
    QCOMPARE(inicio.EmpresaActual()->RazonSocial, u"CONSTRUCTORA DEL SUR S.A."_s);

    inicio.Boton(u"CMDModificar"_s)->click();
    // Still 1: modifying must rename the existing entry, not add another.
    QCOMPARE(inicio.CantidadEmpresas(), 1);
    QCOMPARE(inicio.EmpresaActual()->RazonSocial, u"CONSTRUCTORA DEL SUR S.R.L."_s);
}

void TstAltaEmpresa::inscripcionesDesdeLaBarra_data()
{
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QStringList>("mensajes");
    QTest::newRow("sociedad") << Fixture::kJuridica
                              << QStringList{
                                     u"La fecha de inscripción en el registro debe ser mayor o igual a la "
                                     u"fecha de constitución de la sociedad"_s};
    // A sole owner has no constitution date to compare with.
    QTest::newRow("persona física") << Fixture::kFisica << QStringList();
}

// The company window's "Inscripciones" opens the registrations window on the company, with the
// constitution date shown.
void TstAltaEmpresa::inscripcionesDesdeLaBarra()
{
    QFETCH(int, empresa);
    QFETCH(QStringList, mensajes);
    BaseDePrueba base;
    DialogosGuion guion;
    // Expected messages are queued before any window opens; the sole owner row queues none.
    for (const QString& m : mensajes)
        guion.Mensaje({m, QString(), Dialogos::Icono::Informacion});
    VentanasGuion ventanas;
    ventanas
        .Esperar<FRMDatosSociales>([](FRMDatosSociales& w) {
            w.findChild<QAction*>(u"MNUInscripciones"_s)->trigger();
            w.BotonSalir()->click();
        })
        .Esperar<FRMInscripciones>([&](FRMInscripciones& w) {
            // A failed QCOMPARE here leaves only this lambda, so the remaining steps, including
            // the exit click, are skipped.
            QCOMPARE(w.CodigoEmpresa(), empresa);
            w.TXTFechaInscRegistro->setFocus(Qt::TabFocusReason);
            w.TXTFechaInscRegistro->setText(u"14/03/2005"_s);
            w.TXTNroInscrRegistro->setFocus(Qt::TabFocusReason);
            // Lets pending events run, so a focus change posted by the date check is settled
            // before the comparison.
            QCoreApplication::processEvents();
            // For the sociedad row, 14/03/2005 brings one message and focus must be back on the
            // date; for persona física it must have moved on.
            QCOMPARE(w.TXTFechaInscRegistro->hasFocus(), !mensajes.isEmpty());
            w.BotonSalir()->click();
        });
    VentanasRegistradas registradas;
    RegistrarEmpresa(registradas);
    registradas.EmpresaEditar(QString::number(empresa));
    // Zero pending on both proves that each scripted window opened and each expected message was
    // shown.
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

QTEST_MAIN(TstAltaEmpresa)
#include "tst_altaempresa.moc"
