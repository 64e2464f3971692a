/*
 * Drives the choice of a tender's technical representatives through the real windows against a
 * test database. Each test prepares the data, then queues what to do in each window and which
 * messages to expect, and last calls abrir(), which opens the tender window and sets the queue
 * going. The tender window's step opens the picker, whose own step runs before the click returns,
 * so the grid can be checked right after it. At the end both queues must be empty, which proves
 * that the expected windows and messages appeared, and the stored rows are compared as one string.
 */
#include "common/base/Conexion.h"
#include "common/ventanas/GrillaConsulta.h"
#include "support/BaseOcupada.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/OrdenDeLectura.h"
#include "support/VentanasGuion.h"
#include "tenders/FRMDatosLicitacion.h"
#include "tenders/FRMSelecRepTecLic.h"
#include "tenders/MarcoRepTecLic.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

const int kNumero = Fixture::kLicitacionJuridicaNumero; // two specialities; its engineer represents it
// Full names as the picker's NOMBRE column holds them, used to find a row; the tender window's
// grid is checked by APELLIDO alone.
const QString kOlivera = u"OLIVERA MARÍA INÉS"_s;
const QString kPereyra = u"PEREYRA RAÚL ALBERTO"_s;
const QString kRomero = u"ROMERO CARLOS EDUARDO"_s;

// Opens the tender window for the legal-person company. Year, number, client and type together
// name the tender, so a row inserted by a test must use the same four values to be found. Steps
// have to be queued before this call.
void abrir(int numero = kNumero)
{
    CLSLicitacion l;
    l.AnioLic = Fixture::kLicitacionAnio;
    l.NroLic = numero;
    l.Comitente = QString::number(Fixture::kComitenteVialidad);
    l.TipoLic = u"P"_s;
    FRMDatosLicitacion v;
    v.MostrarFormulario(QString::number(Fixture::kJuridica), Fixture::kRazonSocialJuridica, QString(), l);
}

// The stored representatives of the tender: "document|company", by document number.
QString guardados(BaseDePrueba& base, int numero = kNumero)
{
    // The concatenation returns NULL when the tender has no rows, which toString() turns into an
    // empty string. Sorting by document makes the expected text independent of the order of
    // choosing.
    return base
        .Valor(
            u"SELECT GROUP_CONCAT(F, ';') FROM (SELECT NUMERODOC || '|' || EMPRESA AS F FROM REPTECOBRALIC "
            "WHERE NROOBRA = ? ORDER BY NUMERODOC)"_s,
            {numero})
        .toString();
}

// The surnames in the window's grid.
QStringList apellidos(const MarcoRepTecLic& m)
{
    QStringList r;
    for (int f = 0; f < m.DGRDRepTec->CantidadFilas(); ++f)
        r << m.DGRDRepTec->Modelo()->Valor(f, u"APELLIDO"_s).toString();
    return r;
}

// Selects the row by name, then presses the picker's select button. A failed QVERIFY returns from
// this helper alone: the failure is recorded, the button is not pressed, and the calling step goes
// on.
void elegir(FRMSelecRepTecLic& d, const QString& nombre)
{
    QVERIFY(d.DGRDRepTec->IrA(u"NOMBRE"_s, nombre));
    Pulsar(d.CMDSelecRep);
}

// Expected when the picker is accepted with nobody chosen.
const Dialogos::Mensaje kDebeSeleccionar{u"Debe seleccionar un representante técnico."_s,
                                         Dialogos::TituloAplicacion()};

} // namespace

class TstRepTecLic : public QObject
{
    Q_OBJECT

private slots:
    void unaEspecialidadUnSoloRepresentante();
    void variosRepresentantesDeLasEmpresasQueLicitan();
    void reemplazoRechazadoConservaLosAnteriores();
    void baseOcupadaConservaLaEleccion();
    void sinEmpresasNoHayCandidatos();
};

void TstRepTecLic::unaEspecialidadUnSoloRepresentante()
{
    BaseDePrueba base;
    // The tender has two specialities; removing one leaves a single one, which makes the picker
    // take one representative in a text box in place of a list.
    base.conexion().Ejecutar(u"DELETE FROM ESPECOBRALIC WHERE NROLIC = ? AND ESPECIALIDAD = 10"_s, {kNumero});
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        // The click below replaces the stored representative in the grid; the database is compared
        // after the window has been saved and closed.
        QCOMPARE(apellidos(*v.RepTecnicos), QStringList{u"ROMERO"_s});
        Pulsar(v.RepTecnicos->CMDSeleccionar);
        QCOMPARE(apellidos(*v.RepTecnicos), QStringList{u"OLIVERA"_s});
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMSelecRepTecLic>([&](FRMSelecRepTecLic& d) {
        QCOMPARE(d.windowTitle(), u"Datos de la Empresa..."_s);
        QVERIFY(d.TXTDirTecnico->isVisible());
        QVERIFY(d.LSTDirTecnicos->isHidden());
        QVERIFY(d.CMDQuitarDir->isHidden());
        QCOMPARE(SaltosEnCadaPestana(d), QString());
        // The message must be queued before the click that raises it. The picker stays open
        // afterwards, so the same step can go on choosing.
        guion.Mensaje(kDebeSeleccionar);
        Pulsar(d.BotonAceptar());
        elegir(d, kRomero);
        elegir(d, kOlivera); // replaces the first choice
        QCOMPARE(d.TXTDirTecnico->text(), kOlivera);
        // The second choice must replace the first in the collection as well as in the box, or two
        // rows would be written.
        QCOMPARE(d.RepTec.CantidadElementos(), 1);
        Pulsar(d.BotonAceptar());
    });
    abrir();
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The document is that of the second choice, stored with company 1.
    QCOMPARE(guardados(base), u"6543210|1"_s);
}

void TstRepTecLic::variosRepresentantesDeLasEmpresasQueLicitan()
{
    // With both specialities kept, the picker works with a list, and the company added here widens
    // the candidates.
    BaseDePrueba base;
    // The natural person bids too: its owner, its technical representative, becomes a candidate.
    base.Insertar(u"EMPLICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                       {u"NUMERO"_s, kNumero},
                                       {u"COMITENTE"_s, Fixture::kComitenteVialidad},
                                       {u"TIPOLIC"_s, u"P"_s},
                                       {u"EMPRESA"_s, Fixture::kFisica},
                                       {u"PORCENTAJE"_s, 10.0},
                                       {u"APORTACAPTEC"_s, u"N"_s}});
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        // The two clicks use the two picker steps queued below, in that order: the first cancels,
        // the second chooses.
        Pulsar(v.RepTecnicos->CMDSeleccionar); // cancelled: nothing changes
        QCOMPARE(apellidos(*v.RepTecnicos), QStringList{u"ROMERO"_s});
        Pulsar(v.RepTecnicos->CMDSeleccionar);
        QCOMPARE(apellidos(*v.RepTecnicos), (QStringList{u"PEREYRA"_s, u"ROMERO"_s}));
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    // Must be queued before the choosing step, since steps for the same kind of window are used in
    // order.
    ventanas.Esperar<FRMSelecRepTecLic>([](FRMSelecRepTecLic& d) { Pulsar(d.BotonCancelar()); });
    ventanas.Esperar<FRMSelecRepTecLic>([&](FRMSelecRepTecLic& d) {
        QVERIFY(d.TXTDirTecnico->isHidden());
        QVERIFY(d.LSTDirTecnicos->isVisible());
        QCOMPARE(SaltosEnCadaPestana(d), QString());
        QCOMPARE(d.DGRDRepTec->Modelo()->Valor(0, u"NOMBRE"_s).toString(), kOlivera); // by surname
        guion.Mensaje(kDebeSeleccionar);
        Pulsar(d.BotonAceptar());
        elegir(d, kPereyra);
        elegir(d, kOlivera);
        elegir(d, kRomero);
        // Rows count from 0, so this marks the second of the three chosen. RepTec counts from 1:
        // after the removal its item 2 is the one chosen third, which shows that list and
        // collection lost the same person.
        d.LSTDirTecnicos->setCurrentRow(1);
        // Cancel is the default button of the question; the script answers with accept, so the
        // removal goes ahead.
        guion.Mensaje({u"¿Está seguro de la eliminación del representante técnico seleccionado?"_s,
                       u"Confirmación!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
                       Dialogos::Respuesta::Cancelar},
                      Dialogos::Respuesta::Aceptar);
        Pulsar(d.CMDQuitarDir);
        QCOMPARE(d.LSTDirTecnicos->count(), 2);
        QCOMPARE(d.RepTec.Item<CLSInfoReptec>(2)->NumeroDoc, Fixture::kIngenieroJuridica.numero);
        Pulsar(d.BotonAceptar());
    });
    abrir();
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Every row carries the window's company, the partner's representative too.
    QCOMPARE(guardados(base), u"17844563|1;24123456|1"_s);
}

void TstRepTecLic::reemplazoRechazadoConservaLosAnteriores()
{
    BaseDePrueba base;
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        Pulsar(v.RepTecnicos->CMDSeleccionar);
        // After the refused attempt and the cancel, the grid must still show the earlier
        // representative, and saving must write that one back.
        QCOMPARE(apellidos(*v.RepTecnicos), QStringList{u"ROMERO"_s});
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMSelecRepTecLic>([&](FRMSelecRepTecLic& d) {
        elegir(d, kOlivera);
        // The picker itself does not refuse the repetition: both entries reach the list, and the
        // write fails on accepting.
        elegir(d, kOlivera); // the table takes a person once per tender
        guion.Mensaje({u"No se pudo modificar el representante técnico correspondiente a la obra."_s,
                       Dialogos::TituloAplicacion()});
        Pulsar(d.BotonAceptar());
        QVERIFY(d.isVisible()); // with the choice, to correct or give up
        QCOMPARE(d.LSTDirTecnicos->count(), 2);
        Pulsar(d.BotonCancelar());
    });
    abrir();
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(guardados(base), u"24123456|1"_s);
}

// Another program holds the database when the choice is written: the picker tells it once, in the frame's
// words and the cause, and stays open with the representatives chosen; accepted again once the database is
// free, the choice replaces the tender's and "Guardar" keeps it.
void TstRepTecLic::baseOcupadaConservaLaEleccion()
{
    BaseDePrueba base;
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(
        MensajeBaseOcupada(u"No se pudo modificar el representante técnico correspondiente a la obra."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        Pulsar(v.RepTecnicos->CMDSeleccionar);
        QCOMPARE(apellidos(*v.RepTecnicos), QStringList{u"OLIVERA"_s});
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMSelecRepTecLic>([](FRMSelecRepTecLic& d) {
        elegir(d, kOlivera);
        // The checks look at both the visible list and the collection behind it, because the retry
        // writes what they hold.
        AceptarConBaseOcupada(d, [&] {
            QCOMPARE(d.LSTDirTecnicos->count(), 1);
            QCOMPARE(d.RepTec.Item<CLSInfoReptec>(1)->NumeroDoc, u"6543210"_s);
        });
    });
    abrir();
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(guardados(base), u"6543210|1"_s);
}

void TstRepTecLic::sinEmpresasNoHayCandidatos()
{
    BaseDePrueba base;
    // A tender with no company rows, under a number of its own so that the prepared tender does
    // not interfere.
    base.Insertar(u"OBRALICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                        {u"NUMERO"_s, 40},
                                        {u"COMITENTE"_s, Fixture::kComitenteVialidad},
                                        {u"TIPOLIC"_s, u"P"_s}});
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        // No picker step is queued: with no candidates the click ends in this message and the grid
        // stays empty.
        guion.Mensaje({u"Aún no se han registrado los representantes técnicos de la empresa."_s,
                       Dialogos::TituloAplicacion()});
        Pulsar(v.RepTecnicos->CMDSeleccionar);
        QCOMPARE(v.RepTecnicos->Filas(), 0);
        Pulsar(v.BotonSalir());
    });
    abrir(40);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

// These tests create widgets, so they need the QApplication that this macro sets up.
QTEST_MAIN(TstRepTecLic)
#include "tst_repteclic.moc"
