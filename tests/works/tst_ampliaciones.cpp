/*
 * Tests the extensions of a work, in term, amount or both, at three levels: the dialog that edits
 * one, the frame that lists, adds, changes and deletes them, and the work editor that holds the
 * frame. Tests of the dialog alone fill its boxes and call Aceptar(). The others queue steps for
 * the dialog, point the frame at a connection and a work, load it and click its buttons; the steps
 * run while the click is in progress. Results are read back from the AMPLIACION table and from the
 * frame's own boxes.
 */
#include "common/base/Conexion.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "support/BaseOcupada.h"
#include "support/CabeEnPantalla.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"
#include "works/FRMNuevaAmpl.h"
#include "works/FRMNuevaObra.h"
#include "works/MarcoAmpliacion.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

// Lets a whole expected message travel as a column of the data table; it must stand at global
// scope.
Q_DECLARE_METATYPE(Dialogos::Mensaje)

namespace {

// Message with the application's title and no icon. The dialog's refusals use either this form or
// the one of info(), so each row has to pick the right one.
Dialogos::Mensaje simple(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

// Message with an information icon and no title of its own.
Dialogos::Mensaje info(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Informacion};
}

// Builds a step that fills in an extension of term and accepts it. The closure copies both texts,
// because it runs when the dialog opens, long after this function has returned.
std::function<void(FRMNuevaAmpl&)> plazo(const QString& fecha, const QString& meses)
{
    return [=](FRMNuevaAmpl& d) {
        d.TXTFecha->setText(fecha);
        d.TXTDatoAmpl->setText(meses);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    };
}

// Returns an empty record when the id does not exist. isNull() answers true for a field that a
// record lacks, so a test must also compare some value, such as the work, before a null check
// means anything.
QSqlRecord ampliacion(Conexion& c, int id)
{
    QSqlQuery q = c.Consulta(u"SELECT * FROM AMPLIACION WHERE IDAMPL = ?"_s, {id});
    return q.next() ? q.record() : QSqlRecord();
}

} // namespace

class TstAmpliaciones : public QObject
{
    Q_OBJECT

private slots:
    void aceptarRechaza_data();
    void aceptarRechaza();
    void ambosConservaElPlazo();
    void aceptarSinEditarNoCambiaNada();
    void altasConIdGlobalYFechasRepetidas();
    void deduccionDeMontoYPlazo();
    void eliminarLaUltimaDeshabilita();
    void fechaEnteraEnElEditor();
    void editorNoCreceConUnMonto();
    void baseOcupadaConservaLaEdicion_data();
    void baseOcupadaConservaLaEdicion();
};

// Each row is complete but for one fault, so a single message is expected. "dato" is the term or
// the amount according to "tipo"; "plazo" counts when both are extended.
void TstAmpliaciones::aceptarRechaza_data()
{
    QTest::addColumn<int>("tipo"); // 0 term, 1 amount, 2 both
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<QString>("dato");
    QTest::addColumn<QString>("plazo");
    QTest::addColumn<QString>("base");
    QTest::addColumn<Dialogos::Mensaje>("mensaje");

    const auto falta = info(u"Debe completar el dato correspondiente a la ampliación."_s);
    QTest::newRow("sin dato") << 0 << u"05/03/2010"_s << QString() << QString() << QString() << falta;
    QTest::newRow("ambos sin plazo") << 2 << u"05/03/2010"_s << u"1000"_s << QString() << u"03/2010"_s
                                     << falta;
    // The mask left in the box counts as no date at all, and gets a different message from a date
    // that is badly written.
    QTest::newRow("sin fecha") << 0 << u"dd/mm/yyyy"_s << u"3"_s << QString() << QString()
                               << info(u"Debe ingresar la fecha de la ampliación."_s);
    QTest::newRow("sin fecha base") << 1 << u"05/03/2010"_s << u"1000"_s << QString() << u"mm/yyyy"_s
                                    << simple(u"Debe ingresar la fecha base del monto que se amplía."_s);
    // The year has one digit too many; the text as a whole is refused before the month is judged.
    QTest::newRow("base de 5 cifras") << 1 << u"05/03/2010"_s << u"1000"_s << QString() << u"03/20100"_s
                                      << simple(u"Debe ingresar la fecha base con el formato mm/yyyy."_s);
    QTest::newRow("base mes 13") << 1 << u"05/03/2010"_s << u"1000"_s << QString() << u"13/2010"_s
                                 << simple(u"El mes ingresado debe ser un número entero de 1 a 12."_s);
    QTest::newRow("base año corto") << 1 << u"05/03/2010"_s << u"1000"_s << QString() << u"03/10"_s
                                    << simple(u"Debe ingresar el año completo."_s);
    // The day and month of this date need their leading zeros, unlike the month of the base date,
    // which is accepted with one digit.
    QTest::newRow("fecha sin ceros") << 0 << u"5/3/2010"_s << u"3"_s << QString() << QString()
                                     << info(
                                            u"La fecha ingresada no es válida. Formato válido: dd/mm/yyyy"_s);
}

void TstAmpliaciones::aceptarRechaza()
{
    QFETCH(int, tipo);
    QFETCH(QString, fecha);
    QFETCH(QString, dato);
    QFETCH(QString, plazo);
    QFETCH(QString, base);
    QFETCH(Dialogos::Mensaje, mensaje);

    DialogosGuion guion;
    guion.Mensaje(mensaje);
    FRMNuevaAmpl d;
    // Indexed by the "tipo" column, so the order must stay term, amount, both.
    QRadioButton* opciones[] = {d.OPPlazo, d.OPMonto, d.OPAmbos};
    // Choose the kind before filling the boxes: changing it moves or clears what they hold.
    QTest::mouseClick(opciones[tipo], Qt::LeftButton);
    d.TXTFecha->setText(fecha);
    d.TXTDatoAmpl->setText(dato);
    d.TXTPlazo->setText(plazo);
    d.TXTFechaBase->setText(base);
    d.Aceptar();
    QCOMPARE(guion.Pendientes(), 0);
    // 0 means the dialog has not been accepted; an accepted one gives -1.
    QCOMPARE(d.ModalResult(), 0);
}

void TstAmpliaciones::ambosConservaElPlazo()
{
    FRMNuevaAmpl d;
    d.CargarDatos({.Fecha = u"10/02/2022"_s,
                   .plazo = *Decimal::Leer(u"3,5"),
                   .Monto = 0,
                   .Tipo = u"P"_s,
                   .FechaBase = QString()});
    // With an extension of term the main box holds the term. Switching to both moves 3,5 to the
    // box of its own and empties the main one, which now asks for the amount.
    QCOMPARE(d.TXTDatoAmpl->text(), u"3,5"_s);
    QTest::mouseClick(d.OPAmbos, Qt::LeftButton);
    QCOMPARE(d.TXTPlazo->text(), u"3,5"_s);
    QCOMPARE(d.TXTDatoAmpl->text(), QString());
    QCOMPARE(d.LBLTipoAmpl->text(), u"Monto:"_s);
    d.TXTDatoAmpl->setText(u"1500"_s);
    // The base month is typed with one digit and returned with two, "03/2022".
    d.TXTFechaBase->setText(u"3/2022"_s);
    d.Aceptar();
    QCOMPARE(d.ModalResult(), -1);
    const CLSAmpliacion a = d.Devolverdatos();
    // "A" is the kind for amount and term together; "P" is term alone and "M" amount alone.
    QCOMPARE(a.Tipo, u"A"_s);
    QCOMPARE(a.plazo, *Decimal::Leer(u"3,5"));
    QCOMPARE(a.Monto, Decimal(1500));
    QCOMPARE(a.FechaBase, u"03/2022"_s);
}

// An extension as the first builds stored it (its date with a time of day, its base month of one digit),
// accepted as loaded: every cell stays as stored.
void TstAmpliaciones::aceptarSinEditarNoCambiaNada()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    c.Ejecutar(u"UPDATE AMPLIACION SET FECHAAMPL = '2022-12-01T00:00:00.000', FECHAMONTO = '3/2022' "
               u"WHERE IDAMPL = 3"_s);
    base.Confirmar();
    // Taken after the commit, so that the altered formats are part of the starting point and any
    // later difference comes from accepting the dialog.
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaAmpl>([](FRMNuevaAmpl& d) {
        // The dialog shows the stored date without its time of day, yet accepting must not write
        // this shorter form back.
        QCOMPARE(d.TXTFecha->text(), u"01/12/2022"_s);
        QCOMPARE(d.TXTFechaBase->text(), u"3/2022"_s);
        Pulsar(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    MarcoAmpliacion marco;
    marco.EstablecerObra(&c, Fixture::kObraTerminadaFisica);
    marco.CargarAmpliaciones();
    Pulsar(marco.CMDModificarAmpl);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    base.Confirmar();
    // An empty list means that no cell changed, neither the date nor the one-digit month.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"AMPLIACION"_s}), QStringList());
}

void TstAmpliaciones::altasConIdGlobalYFechasRepetidas()
{
    // The fixture's extensions 1 and 2 belong to another work: the ids go on from the whole table. Two
    // extensions of one date are each found by their own id.
    BaseDePrueba base;
    Conexion& c = base.conexion();
    // Read before anything is added. If the highest id were 3, the two new extensions would be 4
    // and 5.
    const int siguiente = c.Valor(u"SELECT MAX(IDAMPL) FROM AMPLIACION"_s).toInt() + 1;
    VentanasGuion ventanas;
    // Steps are used in order: two additions of the same date with terms 2 and 4, then the change
    // of the second into an amount.
    ventanas.Esperar<FRMNuevaAmpl>(plazo(u"01/07/2024"_s, u"2"_s))
        .Esperar<FRMNuevaAmpl>(plazo(u"01/07/2024"_s, u"4"_s))
        .Esperar<FRMNuevaAmpl>([](FRMNuevaAmpl& d) {
            QCOMPARE(d.TXTDatoAmpl->text(), u"4"_s); // the second one, not the first of that date
            QTest::mouseClick(d.OPMonto, Qt::LeftButton);
            d.TXTDatoAmpl->setText(u"250000,5"_s);
            d.TXTFechaBase->setText(u"06/2024"_s);
            QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        });
    MarcoAmpliacion marco;
    marco.EstablecerObra(&c, Fixture::kObraEnEjecucionJuridica);
    marco.CargarAmpliaciones();
    // A work with no extensions has nothing to pick or modify; the first addition enables the
    // controls.
    QVERIFY(!marco.CBFechas->isEnabled());
    QVERIFY(!marco.CMDModificarAmpl->isEnabled());
    QTest::mouseClick(marco.CMDNuevaAmpl, Qt::LeftButton);
    QVERIFY(marco.CMDModificarAmpl->isEnabled());
    QTest::mouseClick(marco.CMDNuevaAmpl, Qt::LeftButton);
    QCOMPARE(marco.CBFechas->count(), 2);
    // Both entries show the same date, so the id kept as item data is what tells them apart. The
    // one just added must be current.
    QCOMPARE(marco.CBFechas->currentData().toInt(), siguiente + 1);
    QCOMPARE(marco.TXTDatoAmpl->text(), u"4"_s);
    QTest::mouseClick(marco.CMDModificarAmpl, Qt::LeftButton);
    QCOMPARE(ventanas.Pendientes(), 0);

    const QSqlRecord primera = ampliacion(c, siguiente);
    QCOMPARE(primera.value(u"OBRA"_s).toString(), Fixture::kObraEnEjecucionJuridica);
    QCOMPARE(primera.value(u"TIPOAMPL"_s).toString(), u"P"_s);
    QCOMPARE(primera.value(u"PLAZOAMPL"_s).toDouble(), 2.0);
    // An extension of term leaves the amount and its base month as NULL, not as 0 or empty text.
    QVERIFY(primera.isNull(u"MONTOAMPL"_s));
    QVERIFY(primera.isNull(u"FECHAMONTO"_s));
    const QSqlRecord segunda = ampliacion(c, siguiente + 1);
    QCOMPARE(segunda.value(u"TIPOAMPL"_s).toString(), u"M"_s);
    QCOMPARE(segunda.value(u"MONTOAMPL"_s).toDouble(), 250000.5);
    QCOMPARE(segunda.value(u"FECHAMONTO"_s).toString(), u"06/2024"_s);
    QCOMPARE(segunda.value(u"PLAZOAMPL"_s).toDouble(), 4.0); // the former kind's column stays
    // After the change of kind the frame must show the base date in the additional box, without
    // being loaded again.
    QCOMPARE(marco.LBLAdicionalAmpl->text(), u"Fecha Base"_s);
    QCOMPARE(marco.TXTFechaBaseAmpl->text(), u"06/2024"_s);
}

// The frame takes deductions: a negative amount and term go through the dialog's boxes, with no message,
// and are stored and shown as typed.
void TstAmpliaciones::deduccionDeMontoYPlazo()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    const int id = c.Valor(u"SELECT MAX(IDAMPL) FROM AMPLIACION"_s).toInt() + 1;
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaAmpl>([](FRMNuevaAmpl& d) {
        // Choosing both first makes the main box take the amount and shows the term in its own
        // box.
        Pulsar(d.OPAmbos);
        Escribir(d.TXTFecha, u"01/07/2024"_s);
        Escribir(d.TXTDatoAmpl, u"-500000,5"_s);
        PasarA(d.TXTPlazo);
        Escribir(d.TXTPlazo, u"-2"_s);
        PasarA(d.TXTFechaBase);
        Escribir(d.TXTFechaBase, u"06/2024"_s);
        Pulsar(d.BotonAceptar());
    });
    MarcoAmpliacion marco;
    marco.EstablecerObra(&c, Fixture::kObraEnEjecucionJuridica);
    marco.CargarAmpliaciones();
    Pulsar(marco.CMDNuevaAmpl);
    QCOMPARE(ventanas.Pendientes(), 0);
    // With no message queued, this checks that the script is empty at the end.
    QCOMPARE(guion.Pendientes(), 0);
    const QSqlRecord r = ampliacion(c, id);
    // Signs must survive in both columns: -500000,5 is stored as -500000.5 and the term as -2.
    QCOMPARE(r.value(u"TIPOAMPL"_s).toString(), u"A"_s);
    QCOMPARE(r.value(u"MONTOAMPL"_s).toDouble(), -500000.5);
    QCOMPARE(r.value(u"PLAZOAMPL"_s).toDouble(), -2.0);
    QCOMPARE(marco.TXTDatoAmpl->text(), u"-500000,5"_s);
    QCOMPARE(marco.TXTPlazoAmpl->text(), u"-2"_s);
}

void TstAmpliaciones::eliminarLaUltimaDeshabilita()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    DialogosGuion guion;
    const Dialogos::Mensaje pregunta{u"¿Está seguro de la eliminación de la ampliación seleccionada?"_s,
                                     u"Confirmación!"_s, Dialogos::Icono::Ninguno,
                                     Dialogos::Botones::AceptarCancelar, Dialogos::Respuesta::Cancelar};
    // One answer for each of the three clicks below. The first is a refusal, so three clicks
    // delete two extensions.
    guion.Mensaje(pregunta, Dialogos::Respuesta::Cancelar)
        .Mensaje(pregunta, Dialogos::Respuesta::Aceptar)
        .Mensaje(pregunta, Dialogos::Respuesta::Aceptar);
    MarcoAmpliacion marco;
    marco.EstablecerObra(&c, Fixture::kObraTerminadaJuridica);
    marco.CargarAmpliaciones();
    QCOMPARE(marco.CBFechas->currentText(), u"10/02/2022"_s);
    QCOMPARE(marco.TXTDatoAmpl->text(), u"3"_s);
    QTest::mouseClick(marco.CMDEliminarAmpl, Qt::LeftButton);
    QTest::mouseClick(marco.CMDEliminarAmpl, Qt::LeftButton);
    // The refused click left 10/02/2022 in place and the next one deleted it, so the frame has
    // moved on to the remaining extension.
    QCOMPARE(marco.CBFechas->currentText(), u"05/03/2022"_s);
    QTest::mouseClick(marco.CMDEliminarAmpl, Qt::LeftButton);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(c.Valor(u"SELECT COUNT(*) FROM AMPLIACION WHERE OBRA = ?"_s, {Fixture::kObraTerminadaJuridica})
                 .toInt(),
             0);
    // With the last one gone the frame must return to the state of a work without extensions, its
    // boxes cleared too.
    QVERIFY(!marco.CBFechas->isEnabled());
    QVERIFY(!marco.CMDEliminarAmpl->isEnabled());
    QCOMPARE(marco.TXTDatoAmpl->text(), QString());
}

// The work editor shows an extension added after it opened whole in the dates list.
void TstAmpliaciones::fechaEnteraEnElEditor()
{
    FRMNuevaObra editor;
    QComboBox* fechas = editor.Ampliaciones->CBFechas;
    // The order matters: by default a combo box takes its width from its contents at the first
    // show, so the date is added afterwards to test a list that was empty then.
    editor.show(); // no extension yet, as a new work opens
    fechas->addItem(u"05/03/2022"_s);
    // Applies the pending layout at once, so the measurement does not depend on the event loop.
    editor.layout()->activate();
    QStyleOptionComboBox opcion;
    opcion.initFrom(fechas);
    // Measures the text area alone, without the arrow and frame, since the whole widget could be
    // wide enough while the date is still cut.
    const QRect campo =
        fechas->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, fechas);
    // On failure the message gives the width found, in pixels.
    QVERIFY2(campo.width() >= fechas->fontMetrics().horizontalAdvance(fechas->currentText()),
             qPrintable(QString::number(campo.width())));
}

// An extension of amount and term shows its amount, base date and term in the room the editor opened with.
void TstAmpliaciones::editorNoCreceConUnMonto()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    FRMNuevaObra editor;
    editor.Ampliaciones->EstablecerObra(&c, Fixture::kObraEnEjecucionJuridica);
    // This work has no extensions yet, so the size taken below is that of the editor with the
    // frame empty.
    editor.Ampliaciones->CargarAmpliaciones();
    editor.show();
    editor.layout()->activate();
    const QSize abierto = editor.size();

    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaAmpl>([](FRMNuevaAmpl& d) {
        QTest::mouseClick(d.OPAmbos, Qt::LeftButton);
        d.TXTFecha->setText(u"01/07/2024"_s);
        d.TXTDatoAmpl->setText(u"1250000,75"_s);
        d.TXTPlazo->setText(u"6"_s);
        d.TXTFechaBase->setText(u"06/2024"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    QTest::mouseClick(editor.Ampliaciones->CMDNuevaAmpl, Qt::LeftButton);
    QCOMPARE(ventanas.Pendientes(), 0);
    editor.layout()->activate();
    // The boxes must really be visible; if they were hidden, an unchanged size would prove
    // nothing.
    QVERIFY(editor.Ampliaciones->TXTFechaBaseAmpl->isVisible());
    QVERIFY(editor.Ampliaciones->TXTPlazoAmpl->isVisible());
    QCOMPARE(editor.size(), abierto);
    QCOMPARE(FaltasDePantalla(editor), QString());
}

void TstAmpliaciones::baseOcupadaConservaLaEdicion_data()
{
    // The same script runs for an addition and for a change, which write by different routes but
    // must keep the typed data alike.
    QTest::addColumn<bool>("modificada");
    QTest::newRow("nueva") << false;
    QTest::newRow("modificada") << true;
}

// Another program holds the database: "Aceptar" of the extension dialog tells it once, in the frame's
// words, and stays open with the typed term; accepted again once the database is free, the extension is
// written and shown.
void TstAmpliaciones::baseOcupadaConservaLaEdicion()
{
    QFETCH(bool, modificada);
    BaseDePrueba base;
    Conexion& c = base.conexion();
    base.Confirmar();
    // For a new extension the id is worked out before the write. In the other case it is the
    // extension that the frame selects on loading, whose date and term are both replaced.
    const int id =
        modificada ? 1 : c.Valor(u"SELECT MAX(IDAMPL) FROM AMPLIACION"_s).toInt() + 1; // 1: of 10/02/2022
    DialogosGuion guion;
    // One message is queued for the refused attempt; the accepted retry must raise none.
    guion.Mensaje(MensajeBaseOcupada(u"No se pudo guardar la ampliación."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaAmpl>([](FRMNuevaAmpl& d) {
        Escribir(d.TXTFecha, u"01/07/2024"_s);
        Escribir(d.TXTDatoAmpl, u"7"_s);
        // The checks passed here look at the typed date and term, which the second attempt writes
        // without typing them again.
        AceptarConBaseOcupada(d, [&] {
            QCOMPARE(d.TXTFecha->text(), u"01/07/2024"_s);
            QCOMPARE(d.TXTDatoAmpl->text(), u"7"_s);
        });
    });
    MarcoAmpliacion marco;
    marco.EstablecerObra(&c, Fixture::kObraTerminadaJuridica);
    marco.CargarAmpliaciones();
    Clic(modificada ? marco.CMDModificarAmpl : marco.CMDNuevaAmpl);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    const QSqlRecord r = ampliacion(c, id);
    QCOMPARE(r.value(u"OBRA"_s).toString(), Fixture::kObraTerminadaJuridica);
    QCOMPARE(r.value(u"TIPOAMPL"_s).toString(), u"P"_s);
    QCOMPARE(r.value(u"PLAZOAMPL"_s).toDouble(), 7.0);
    // The frame must end on the extension just written, under its new date even when it replaced
    // 10/02/2022.
    QCOMPARE(marco.CBFechas->currentText(), u"01/07/2024"_s);
    QCOMPARE(marco.TXTDatoAmpl->text(), u"7"_s);
}

// Widgets are created here, so the macro that builds a QApplication is needed.
QTEST_MAIN(TstAmpliaciones)
#include "tst_ampliaciones.moc"
