// The registrations window: its date and CUIT boxes, the modifications of the registry inscription, the
// specialities, the other registrations, the presentation mark of "Guardar", the tax picker's commit and
// "Salir".
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/DialogoRegistro.h"
#include "common/ventanas/GrillaConsulta.h"
#include "company/FRMInscrImpuestoAfip.h"
#include "company/FRMInscripciones.h"
#include "company/FRMModifRegPubCom.h"
#include "company/FRMOtrasInscripciones.h"
#include "company/MarcoAfip.h"
#include "company/MarcoConsejo.h"
#include "company/MarcoModificaciones.h"
#include "company/MarcoOtrasInscripciones.h"
#include "support/BaseOcupada.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Respuesta = Dialogos::Respuesta;

namespace {

// An expected dialog with an empty title and an OK-style icon. The date boxes use the default
// information icon, while the CUIT test passes the critical one. The title and icon are part of
// the scripted message, so a refusal cannot be swapped for an aviso, which carries the
// application's title and no icon.
Dialogos::Mensaje rechazo(const QString& texto, Dialogos::Icono icono = Dialogos::Icono::Informacion)
{
    return {texto, QString(), icono};
}

// A notice under the application's title with no icon. The frames' failed writes, the duplicate
// activity or tax and the council hint are expected in this form.
Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

// A yes/no question whose default answer is No. A test that wants the deletion to go ahead must
// therefore script Respuesta::Si beside it, as the deletion tests do.
Dialogos::Mensaje advertencia(const QString& texto)
{
    return {texto, u"Advertencia!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, Respuesta::No};
}

// The window takes the company as text. The SQL of the tests writes the same company as the
// literal 1, so the two must stay in step if the fixture's number changes.
const QString kEmpresa = QString::number(Fixture::kJuridica);
// Earlier than the stored registry date, 20/04/2005, so the fixture's own row meets the
// constitution rule and a test that leaves that box alone gets no refusal.
const QString kConstitucion = u"15/03/2005"_s;
const QString kAntesDeConstitucion =
    u"La fecha de inscripción en el registro debe ser mayor o igual a la fecha de constitución de la sociedad"_s;

// Opens the window on the legal person and lets the action drive it; the action must leave it. Dialogs it
// opens in turn are the further steps of `anidadas`.
void abrir(const std::function<void(FRMInscripciones&)>& accion,
           const std::function<void(VentanasGuion&)>& anidadas = {},
           const QString& constitucion = kConstitucion)
{
    // The script for the main window goes in first and those for the nested dialogs after it, the
    // order in which they open. All of this has to be queued before MostrarFormulario, because the
    // actions run while that call is in progress.
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInscripciones>(accion);
    if (anidadas)
        anidadas(ventanas);
    FRMInscripciones ventana;
    ventana.MostrarFormulario(kEmpresa, constitucion);
    // A dialog that was expected but did not open leaves a pending step and fails here. By default
    // QCOMPARE returns just from the function it stands in, so a failure inside an action ends
    // that lambda and not the whole test.
    QCOMPARE(ventanas.Pendientes(), 0);
}

// The entries from top to bottom, unsorted, so comparing them also checks the order the window
// gives its dates.
QStringList fechas(const QComboBox* lista)
{
    QStringList f;
    for (int i = 0; i < lista->count(); ++i)
        f.append(lista->itemText(i));
    return f;
}

// The texts of the ticked entries in list order. Comparing them with a literal list therefore
// checks both the ticks and the sorting by name.
QStringList marcadas(const QListWidget* lista)
{
    QStringList m;
    for (int i = 0; i < lista->count(); ++i) {
        if (lista->item(i)->checkState() == Qt::Checked)
            m.append(lista->item(i)->text());
    }
    return m;
}

// Exact, whole-text match. A missing name gives nullptr, which cargaLaEmpresa uses to prove that
// an entry is not listed; the tests that set a check state dereference the result directly and
// need a name the list holds.
QListWidgetItem* especialidad(const QListWidget* lista, const QString& nombre)
{
    const auto encontradas = lista->findItems(nombre, Qt::MatchExactly);
    return encontradas.isEmpty() ? nullptr : encontradas.first();
}

// What another program holding the database makes a frame's write tell after the frame's own words.
QString ocupada(const QString& mensaje)
{
    return mensaje + u"\nLa base de datos está siendo usada por otro programa o ventana. Ciérrelo e intente "
                     u"nuevamente."_s;
}

// Types "caja=texto" into a dialog's box, or chooses the entry in its list.
void teclear(QWidget& dialogo, const QString& tecleo)
{
    // The name ends at the first equals sign and the text is everything after it:
    // "TXTMotivo=CAMBIO DE OBJETO" gives the box TXTMotivo and the text CAMBIO DE OBJETO. The name
    // is tried as a combo box first, then as a line edit, and a name that fits neither fails the
    // test.
    const QString caja = tecleo.section(u'=', 0, 0);
    const QString texto = tecleo.section(u'=', 1);
    if (auto* lista = dialogo.findChild<QComboBox*>(caja))
        ElegirConRaton(lista, texto);
    else if (auto* cuadro = dialogo.findChild<QLineEdit*>(caja))
        Escribir(cuadro, texto);
    else
        QFAIL(qPrintable(u"No existe el cuadro "_s + caja));
}

// The presentation mark as stored, "S" or "N". Tests that care about it set it to "N" beforehand,
// so that an "S" can be put down to the window.
QString modificado(BaseDePrueba& base)
{
    return base.Valor(u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = ?"_s, {Fixture::kJuridica})
        .toString();
}

} // namespace

// Qt Test runs the private slots in the order declared and pairs a slot with its "_data" partner
// by name, running it once per row. The tests share no state through the class: each one builds
// its own BaseDePrueba, and that object has to exist before the window is opened on it.
class TstFRMInscripciones : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test, so the date texts compared below do not depend on the
    // machine's own settings.
    void initTestCase() { Formato::ImponerFormatos(); }

    void cargaLaEmpresa();
    void fechaAlSalir_data();
    void fechaAlSalir();
    void cuit_data();
    void cuit();
    void modificaciones();
    void modificacionesDeLaMismaFecha();
    void modificacionSinEditarNoCambiaNada();
    void especialidades();
    void otrasInscripciones();
    void marcaDePresentacion_data();
    void marcaDePresentacion();
    void impuestoConfirmaAunCancelado();
    void salirDeshace();
    void guardarFallido();
    void pistaDelConsejo();
    void primeraInscripcionSinRegistro();
    void baseOcupadaConservaLaEdicion_data();
    void baseOcupadaConservaLaEdicion();
    void baseOcupadaConservaLoIngresado_data();
    void baseOcupadaConservaLoIngresado();
    void actividadRepetidaSePreguntaDeNuevo();
};

// Opens the window, reads what it shows and leaves without saving. It is the reference for the
// fixture's contents that other tests count from: two modifications, two secondary activities,
// three taxes, one other registration and four specialities.
void TstFRMInscripciones::cargaLaEmpresa()
{
    BaseDePrueba base;
    abrir([&](FRMInscripciones& w) {
        QCOMPARE(w.windowTitle(), u"Inscripciones de la empresa..."_s);
        QCOMPARE(w.DCProvincia->currentText(),
                 base.Valor(u"SELECT NOMBRE FROM PROVINCIA WHERE CODIGOPROV = 1"_s).toString());
        QCOMPARE(w.TXTFechaInscRegistro->text(), u"20/04/2005"_s);
        QCOMPARE(w.TXTNroInscrRegistro->text(), u"1520"_s);
        // Newest first, the first shown.
        QCOMPARE(fechas(w.Modificaciones->CBFechasRegPub), (QStringList{u"22/11/2018"_s, u"03/08/2012"_s}));
        QCOMPARE(w.Modificaciones->TXTMotivo->text(), u"CAMBIO DE DOMICILIO LEGAL"_s);
        QCOMPARE(w.Afip->TXTNroInscAFIP->text(), Fixture::kCuitJuridica);
        QCOMPARE(w.Afip->LSTCodActSecunAfip->count(), 2);
        QCOMPARE(w.Afip->DGRDAfip->CantidadFilas(), 3);
        QCOMPARE(w.Otras->TXTFechaInscIB->text(), u"10/05/2005"_s);
        QCOMPARE(w.Otras->DGRDOtrasInscripciones->CantidadFilas(), 1);
        // By name, in force only.
        QCOMPARE(marcadas(w.Consejo->LSTEspecialidades),
                 (QStringList{u"ARQUITECTURA"_s, u"INGENIERÍA HIDRÁULICA"_s, u"INGENIERÍA VIAL"_s,
                              u"PUENTES Y ESTRUCTURAS ESPECIALES"_s}));
        // An expired speciality is missing from the list altogether, not merely unticked.
        QVERIFY(!especialidad(w.Consejo->LSTEspecialidades, u"PAVIMENTOS URBANOS"_s));
        // Spanish order: the accented letter counts as its plain one.
        QVERIFY(w.Consejo->LSTEspecialidades->row(
                    especialidad(w.Consejo->LSTEspecialidades, u"INGENIERÍA ELÉCTRICA"_s)) <
                w.Consejo->LSTEspecialidades->row(
                    especialidad(w.Consejo->LSTEspecialidades, u"INGENIERÍA ELECTROMECÁNICA"_s)));
        // Filling the boxes and ticking the list from the database must not count as the user's
        // change, or the mark would be set by a mere look at the company.
        QVERIFY(!w.Modificado());
        Pulsar(w.BotonSalir());
    });
    // The same four that were ticked: loading the list and leaving wrote no row and removed none.
    QCOMPARE(base.Contar(u"ESPECHABILITADASEMP"_s, u"EMPRESA = 1"_s), 4);
}

// A date typed into a box of the window and left: the text it keeps, the message and what "Guardar" stores.
void TstFRMInscripciones::fechaAlSalir_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("constitucion");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("queda");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("guardada"); // ISO, as the column holds it after "Guardar"

    const QString registro = u"La fecha de inscripción en el registro no es válida."_s;
    // The letters are dropped before the date is judged: "1a2/0b5/2003x" becomes 12/05/2003. That
    // is a real date but earlier than 15/03/2005, so the constitution message comes and not the
    // one for an invalid date.
    QTest::newRow("registro, limpiada") << u"TXTFechaInscRegistro"_s << kConstitucion << u"1a2/0b5/2003x"_s
                                        << u"12/05/2003"_s << kAntesDeConstitucion << u"2005-04-20"_s;
    QTest::newRow("registro, válida") << u"TXTFechaInscRegistro"_s << kConstitucion << u"1a2/0b5/2006x"_s
                                      << u"12/05/2006"_s << QString() << u"2006-05-12"_s;
    // "12/5/2006" names a real day but has nine characters instead of ten, and it is refused with
    // the format hint added. The text stays as typed, without being completed to 12/05/2006.
    QTest::newRow("registro, nueve caracteres")
        << u"TXTFechaInscRegistro"_s << kConstitucion << u"12/5/2006"_s << u"12/5/2006"_s
        << registro + u" Formato válido: dd/mm/yyyy"_s << u"2005-04-20"_s;
    // Ten characters, so the shape is right, but February has no 31st: the same message without
    // the format hint.
    QTest::newRow("registro, inexistente") << u"TXTFechaInscRegistro"_s << kConstitucion << u"31/02/2006"_s
                                           << u"31/02/2006"_s << registro << u"2005-04-20"_s;
    // This row and the next fix the boundary. With a constitution on 10/10/2000, the day before is
    // refused and the day itself is accepted, so the comparison is "greater or equal".
    QTest::newRow("registro, un día antes de la constitución")
        << u"TXTFechaInscRegistro"_s << u"10/10/2000"_s << u"09/10/2000"_s << u"09/10/2000"_s
        << kAntesDeConstitucion << u"2005-04-20"_s;
    QTest::newRow("registro, el día de la constitución")
        << u"TXTFechaInscRegistro"_s << u"10/10/2000"_s << u"10/10/2000"_s << u"10/10/2000"_s << QString()
        << u"2000-10-10"_s;
    // With an empty constitution date there is nothing to compare with, so a date in 1990 passes
    // and is stored.
    QTest::newRow("registro, persona física") << u"TXTFechaInscRegistro"_s << QString() << u"09/10/1990"_s
                                              << u"09/10/1990"_s << QString() << u"1990-10-09"_s;
    // An emptied box raises no message, and "Guardar" leaves the stored date as it was instead of
    // clearing the column.
    QTest::newRow("registro, vaciada") << u"TXTFechaInscRegistro"_s << kConstitucion << QString() << QString()
                                       << QString() << u"2005-04-20"_s;
    QTest::newRow("ingresos brutos, nueve caracteres")
        << u"TXTFechaInscIB"_s << kConstitucion << u"1/05/2001"_s << u"1/05/2001"_s
        << u"La fecha de inscripción en Ingresos Brutos no es válida. Formato válido: dd/mm/yyyy"_s
        << u"2005-05-10"_s;
    // No constitution rule for the other dates.
    QTest::newRow("ingresos brutos, antes de la constitución")
        << u"TXTFechaInscIB"_s << kConstitucion << u"01/05/2001"_s << u"01/05/2001"_s << QString()
        << u"2001-05-01"_s;
    // The IERIC box has its own wording, and its stored date, 2005-06-01, survives the refused
    // one.
    QTest::newRow("IERIC, inexistente")
        << u"TXTFechaInscIERIC"_s << kConstitucion << u"30/02/2006"_s << u"30/02/2006"_s
        << u"La fecha de inscripción en el IERIC no es válida."_s << u"2005-06-01"_s;
    QTest::newRow("IERIC, vaciada") << u"TXTFechaInscIERIC"_s << kConstitucion << QString() << QString()
                                    << QString() << u"2005-06-01"_s;
}

void TstFRMInscripciones::fechaAlSalir()
{
    QFETCH(QString, caja);
    QFETCH(QString, constitucion);
    QFETCH(QString, texto);
    QFETCH(QString, queda);
    QFETCH(QString, mensaje);
    QFETCH(QString, guardada);
    BaseDePrueba base;
    DialogosGuion guion;
    // The message is scripted just for the refused rows; the check on pending messages at the end
    // then proves that it was really shown.
    if (!mensaje.isEmpty())
        guion.Mensaje(rechazo(mensaje));
    // The column follows from the box name, with the IERIC column as the fallback. A new box in
    // the data table needs its own branch here, or the test would read the wrong column.
    const QString columna = caja == u"TXTFechaInscRegistro"_s ? u"FECHAINSRPCOM"_s
                            : caja == u"TXTFechaInscIB"_s     ? u"FECHAINSCIB"_s
                                                              : u"FECHAINSCIERIC"_s;
    abrir(
        [&](FRMInscripciones& w) {
            auto* fecha = w.findChild<CajaFecha*>(caja);
            QVERIFY(fecha);
            Escribir(fecha, texto);
            // The date is judged when the box loses the focus, so the test has to move to another
            // box; typing alone would not trigger the message.
            PasarA(w.TXTNroInscrRegistro);
            QCOMPARE(fecha->text(), queda);
            // A refusal brings the focus back to the box, while an accepted date lets it go on to
            // the registry number.
            QCOMPARE(fecha->hasFocus(), !mensaje.isEmpty());
            if (!mensaje.isEmpty()) {
                // Emptied, the box lets the user go on.
                fecha->clear();
                // No second message is scripted for this move, because an empty box is accepted.
                PasarA(w.TXTNroInscrRegistro);
            }
            Pulsar(w.BotonGuardar());
            Pulsar(w.BotonSalir());
        },
        {}, constitucion);
    QCOMPARE(guion.Pendientes(), 0);
    // Read from the database after the window has closed, so it shows what was really kept and not
    // what the box displayed.
    QCOMPARE(base.Valor(u"SELECT %1 FROM EMPRESAIND WHERE CODIGO = 1"_s.arg(columna)).toString(), guardada);
}

// Length decides, not content: ten and twelve characters are refused, while the eleven letters
// ABCDEFGHIJK pass. An empty box passes as well.
void TstFRMInscripciones::cuit_data()
{
    QTest::addColumn<QString>("cuit");
    QTest::addColumn<bool>("acepta");
    QTest::addRow("diez caracteres") << u"3071234567"_s << false;
    QTest::addRow("doce caracteres") << u"307123456712"_s << false;
    QTest::addRow("once letras") << u"ABCDEFGHIJK"_s << true;
    QTest::addRow("vacía") << QString() << true;
}

void TstFRMInscripciones::cuit()
{
    QFETCH(QString, cuit);
    QFETCH(bool, acepta);
    BaseDePrueba base;
    DialogosGuion guion;
    // This first message answers the move out of the box. The second one, for "Guardar", is
    // scripted later inside the action, so that it is not available before the button is pressed.
    if (!acepta)
        guion.Mensaje(
            rechazo(u"La Clave Única de Identificación Tributaria no es válida. \rIngrese únicamente "
                    u"los números."_s,
                    Dialogos::Icono::Critico));
    abrir([&](FRMInscripciones& w) {
        Escribir(w.Afip->TXTNroInscAFIP, cuit);
        PasarA(w.Afip->TXTCodActPcpalAfip);
        QCOMPARE(w.Afip->TXTNroInscAFIP->hasFocus(), !acepta);
        // "Guardar" cannot pass a refused CUIT: the box is checked again.
        if (!acepta)
            guion.Mensaje(rechazo(u"La Clave Única de Identificación Tributaria no es válida. \rIngrese "
                                  u"únicamente los números."_s,
                                  Dialogos::Icono::Critico));
        Pulsar(w.BotonGuardar());
        Pulsar(w.BotonSalir());
    });
    QCOMPARE(guion.Pendientes(), 0);
    // A refused CUIT leaves the fixture's number in the row. In the empty case the comparison does
    // not tell a NULL from an empty text, since QString treats both as equal.
    QCOMPARE(base.Valor(u"SELECT CUIT FROM EMPRESAIND WHERE CODIGO = 1"_s).toString(),
             acepta ? cuit : Fixture::kCuitJuridica);
}

// Takes the list through adding, editing and deleting, then saves. It starts with 22/11/2018 and
// 03/08/2012, gains 01/06/2010, sees that one moved to 01/01/2001, loses the first two and ends
// with a single row, which is compared with the database.
void TstFRMInscripciones::modificaciones()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(rechazo(kAntesDeConstitucion))
        .Mensaje(advertencia(u"¿Confirma la eliminación del dato seleccionado?"_s), Respuesta::Si)
        .Mensaje(advertencia(u"¿Confirma la eliminación del dato seleccionado?"_s), Respuesta::Si);
    // Returns an action with its own copy of the date, because the action runs later, when the
    // dialog opens. It fills the boxes and picks the first province; folio and book are left
    // untouched.
    const auto completar = [](const QString& fecha) {
        return [fecha](FRMModifRegPubCom& d) {
            d.TXTFechaInsc->setText(fecha);
            d.TXTNroInsc->setText(u"7001"_s);
            d.TXTMotivo->setText(u"CAMBIO DE OBJETO"_s);
            d.DCProvincia->setCurrentIndex(0);
            Pulsar(d.BotonAceptar());
        };
    };
    abrir(
        [&](FRMInscripciones& w) {
            MarcoModificaciones* m = w.Modificaciones;
            // A date before the constitution brings the dialog back; the second one passes.
            Pulsar(m->CMDNuevaModif);
            QCOMPARE(fechas(m->CBFechasRegPub),
                     (QStringList{u"22/11/2018"_s, u"03/08/2012"_s, u"01/06/2010"_s}));
            // The new entry lands third, since 01/06/2010 is older than the two loaded dates, and
            // it becomes the current one. The edit that follows relies on this selection.
            QCOMPARE(m->CBFechasRegPub->currentIndex(), 2);
            QCOMPARE(m->TXTMotivo->text(), u"CAMBIO DE OBJETO"_s);
            QCOMPARE(m->TXTNroInscREgistro->text(), u"7001"_s);
            // Edited to a date before the constitution: accepted; the entry keeps its place.
            Pulsar(m->CMDModificarRegPub);
            QCOMPARE(fechas(m->CBFechasRegPub),
                     (QStringList{u"22/11/2018"_s, u"03/08/2012"_s, u"01/01/2001"_s}));
            // Back to the newest entry. Two deletions in a row then remove 22/11/2018 and
            // 03/08/2012, because after the first one the next remaining entry is the current one.
            m->CBFechasRegPub->setCurrentIndex(0);
            Pulsar(m->CMDEliminarModif);
            Pulsar(m->CMDEliminarModif);
            QCOMPARE(fechas(m->CBFechasRegPub), QStringList{u"01/01/2001"_s});
            // One entry is still there, so the button must stay usable; it would be wrong to
            // disable it after any deletion.
            QVERIFY(m->CMDEliminarModif->isEnabled());
            Pulsar(w.BotonGuardar());
            Pulsar(w.BotonSalir());
        },
        [&](VentanasGuion& v) {
            // Three dialogs for two button presses. The first two belong to "CMDNuevaModif":
            // 01/06/2004 is before 15/03/2005, so the dialog returns, and 01/06/2010 passes. The
            // third belongs to the edit.
            v.Esperar<FRMModifRegPubCom>(completar(u"01/06/2004"_s))
                .Esperar<FRMModifRegPubCom>([](FRMModifRegPubCom& d) {
                    // As the user left it.
                    QCOMPARE(d.TXTFechaInsc->text(), u"01/06/2004"_s);
                    d.TXTFechaInsc->setText(u"01/06/2010"_s);
                    Pulsar(d.BotonAceptar());
                })
                .Esperar<FRMModifRegPubCom>([](FRMModifRegPubCom& d) {
                    QCOMPARE(d.TXTNroInsc->text(), u"7001"_s);
                    Escribir(d.TXTFechaInsc, u"01/01/2001"_s);
                    Pulsar(d.BotonAceptar());
                });
        });
    QCOMPARE(guion.Pendientes(), 0);
    // group_concat joins the company's rows, so a leftover second row would lengthen the text and
    // fail the comparison. The expected province code is that of the first name in alphabetical
    // order, which is what index 0 chose in the dialog.
    QCOMPARE(
        base.Valor(u"SELECT group_concat(FECHAINSRPCOM || ' ' || MOTIVO || ' ' || REGPUBCOMERCIO) "
                   u"FROM MODIFREGPUBCOM WHERE EMPRESA = 1"_s)
            .toString(),
        base.Valor(
                u"SELECT '2001-01-01 CAMBIO DE OBJETO ' || CODIGOPROV FROM PROVINCIA ORDER BY NOMBRE LIMIT 1"_s)
            .toString());
}

// Two modifications of the same date: each entry shows and deletes its own row.
void TstFRMInscripciones::modificacionesDeLaMismaFecha()
{
    BaseDePrueba base;
    base.Insertar(u"MODIFREGPUBCOM"_s, {{u"FECHAINSRPCOM"_s, QDate(2018, 11, 22)},
                                        {u"MOTIVO"_s, u"AUMENTO DE CAPITAL"_s},
                                        {u"NUMINSRPCOM"_s, u"5028"_s},
                                        {u"REGPUBCOMERCIO"_s, 1},
                                        {u"EMPRESA"_s, Fixture::kJuridica}});
    // The insert has to be confirmed before the window opens. Left open, it would hold the
    // database against the window's own writes, which is what guardarFallido does on purpose.
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(advertencia(u"¿Confirma la eliminación del dato seleccionado?"_s), Respuesta::Si);
    abrir([&](FRMInscripciones& w) {
        MarcoModificaciones* m = w.Modificaciones;
        // Just the first two entries matter here; the third is 03/08/2012.
        QCOMPARE(fechas(m->CBFechasRegPub).mid(0, 2), (QStringList{u"22/11/2018"_s, u"22/11/2018"_s}));
        m->CBFechasRegPub->setCurrentIndex(1);
        // The test does not assume which of the two rows comes first. It reads both numbers,
        // checks that they differ and later expects the one it did not delete.
        const QString segunda = m->TXTNroInscREgistro->text();
        m->CBFechasRegPub->setCurrentIndex(0);
        const QString primera = m->TXTNroInscREgistro->text();
        QVERIFY(primera != segunda);
        m->CBFechasRegPub->setCurrentIndex(1);
        Pulsar(m->CMDEliminarModif);
        // After entry 1 is deleted the boxes show entry 0. Had the deletion gone by date, or hit
        // the other row, the number here would not be that of the first entry.
        QCOMPARE(m->TXTNroInscREgistro->text(), primera);
        Pulsar(w.BotonGuardar());
        Pulsar(w.BotonSalir());
    });
    // Two loaded rows plus the inserted one make three, and one deletion leaves two, with a single
    // row left on the shared date.
    QCOMPARE(base.Contar(u"MODIFREGPUBCOM"_s, u"EMPRESA = 1"_s), 2);
    QCOMPARE(base.Contar(u"MODIFREGPUBCOM"_s, u"FECHAINSRPCOM = '2018-11-22'"_s), 1);
}

// A modification edited and accepted with no edit, then saved, keeps its row as stored: a NULL folio and
// book (the import's empty fields) stay NULL, a date stored with its time keeps it.
void TstFRMInscripciones::modificacionSinEditarNoCambiaNada()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE MODIFREGPUBCOM SET NUMFOLIORPCOM = NULL, NUMLIBRORPCOM = NULL, "
                             u"FECHAINSRPCOM = '2018-11-22T00:00:00.000' WHERE NUMINSRPCOM = '5027'"_s);
    base.Confirmar();
    // The snapshot is taken after the NULLs and the long date are in place, so the comparison at
    // the end starts from exactly the row the window loads.
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    abrir(
        [&](FRMInscripciones& w) {
            MarcoModificaciones* m = w.Modificaciones;
            // The stored text carries a time, yet the list shows the plain date. Writing the shown
            // text back would therefore lose the time.
            QCOMPARE(m->CBFechasRegPub->currentText(), u"22/11/2018"_s);
            Pulsar(m->CMDModificarRegPub);
            Pulsar(w.BotonGuardar());
            Pulsar(w.BotonSalir());
        },
        [&](VentanasGuion& v) {
            v.Esperar<FRMModifRegPubCom>([](FRMModifRegPubCom& d) {
                // A NULL folio looks the same as an empty one in the box. Accepting the dialog
                // must therefore not write back a box the user did not touch, or NULL would turn
                // into an empty text.
                QCOMPARE(d.TXTFolio->text(), QString());
                Pulsar(d.BotonAceptar());
            });
        });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"MODIFREGPUBCOM"_s}), QStringList());
}

// Ticks one speciality, unticks another and ticks and unticks a third, then compares the company's
// rows. The count stays at five: four loaded and the expired 17, less one, plus one.
void TstFRMInscripciones::especialidades()
{
    BaseDePrueba base;
    // A row of a speciality no longer in force stays untouched.
    base.Insertar(u"ESPECHABILITADASEMP"_s, {{u"ESPECIALIDAD"_s, 17}, {u"EMPRESA"_s, Fixture::kJuridica}});
    base.Confirmar();
    // Sorted by the database as numbers and compared as texts, which is why "10" comes after "4".
    const auto habilitadas = [&] {
        QStringList h;
        QSqlQuery q = base.conexion().Consulta(
            u"SELECT ESPECIALIDAD FROM ESPECHABILITADASEMP WHERE EMPRESA = 1 ORDER BY ESPECIALIDAD"_s);
        while (q.next())
            h.append(q.value(0).toString());
        return h;
    };
    abrir([&](FRMInscripciones& w) {
        QListWidget* lista = w.Consejo->LSTEspecialidades;
        especialidad(lista, u"INGENIERÍA SANITARIA"_s)->setCheckState(Qt::Checked);
        // The tick alone sets the flag, before anything is saved.
        QVERIFY(w.Modificado());
        especialidad(lista, u"ARQUITECTURA"_s)->setCheckState(Qt::Unchecked);
        QListWidgetItem* nueva = especialidad(lista, u"PERFORACIONES"_s);
        nueva->setCheckState(Qt::Checked);
        // Ticked and unticked again, PERFORACIONES must leave no row behind; what counts is the
        // final state and not the number of clicks.
        nueva->setCheckState(Qt::Unchecked);
        Pulsar(w.BotonGuardar());
        Pulsar(w.BotonSalir());
    });
    QCOMPARE(habilitadas(), (QStringList{u"2"_s, u"3"_s, u"4"_s, u"10"_s, u"17"_s}));
}

// Empties the grid, adds two identical registrations, changes the first and deletes the second. If
// rows were found by their values, the change would reach both twins or the deletion would take
// the wrong one; the single A-2 row at the end rules that out.
void TstFRMInscripciones::otrasInscripciones()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(advertencia(u"¿Confirma la eliminación del dato seleccionado?"_s), Respuesta::Si)
        .Mensaje(advertencia(u"¿Confirma la eliminación del dato seleccionado?"_s), Respuesta::Si);
    abrir(
        [&](FRMInscripciones& w) {
            MarcoOtrasInscripciones* o = w.Otras;
            Pulsar(o->CMDEliminarOtraInsc);
            // With the only row gone there is nothing to modify or delete, so both buttons are off
            // until a new registration is added.
            QVERIFY(!o->CMDEliminarOtraInsc->isEnabled());
            QVERIFY(!o->CMDModificarOtraInsc->isEnabled());
            Pulsar(o->CMDNuevaOtraInsc);
            QVERIFY(o->CMDModificarOtraInsc->isEnabled());
            Pulsar(o->CMDNuevaOtraInsc);
            o->DGRDOtrasInscripciones->EstablecerFilaActual(0);
            Pulsar(o->CMDModificarOtraInsc);
            o->DGRDOtrasInscripciones->EstablecerFilaActual(1);
            Pulsar(o->CMDEliminarOtraInsc);
            Pulsar(w.BotonGuardar());
            Pulsar(w.BotonSalir());
        },
        [](VentanasGuion& v) {
            // Two equal registrations, then the first changed: the second stays as it was.
            for (int i = 0; i < 2; ++i)
                v.Esperar<FRMOtrasInscripciones>([](FRMOtrasInscripciones& d) {
                    d.TXTFechaInscr->setText(u"01/02/2010"_s);
                    d.TXTNroInscr->setText(u"A-1"_s);
                    d.TXTOrganismo->setText(u"MUNICIPALIDAD"_s);
                    d.TXTImpuesto->setText(u"TASA"_s);
                    Pulsar(d.BotonAceptar());
                });
            v.Esperar<FRMOtrasInscripciones>([](FRMOtrasInscripciones& d) {
                // The dialog opens with the values of the chosen row, so changing the number alone
                // keeps the rest.
                QCOMPARE(d.TXTFechaInscr->text(), u"01/02/2010"_s);
                d.TXTNroInscr->setText(u"A-2"_s);
                Pulsar(d.BotonAceptar());
            });
        });
    QCOMPARE(guion.Pendientes(), 0);
    // This table keeps the date as typed, 01/02/2010, unlike the registry columns, which hold the
    // ISO form.
    QCOMPARE(
        base.Valor(u"SELECT group_concat(ORGANISMO || '|' || FECHAINS || '|' || NOMBREIMP || '|' || NROINSC) "
                   u"FROM INSCREMP WHERE EMPRESA = 1"_s)
            .toString(),
        u"MUNICIPALIDAD|01/02/2010|TASA|A-2"_s);
}

// "Guardar" marks the presentation data as modified only after a change that counts.
void TstFRMInscripciones::marcaDePresentacion_data()
{
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<QString>("marca");
    QTest::newRow("sin cambios") << u"nada"_s << u"N"_s;
    QTest::newRow("un número") << u"numero"_s << u"S"_s;
    QTest::newRow("otra modificación elegida") << u"modificacion"_s << u"S"_s;
    QTest::newRow("una actividad") << u"actividad"_s << u"S"_s;
    QTest::newRow("impuesto dado de baja") << u"impuesto"_s << u"N"_s;
    QTest::newRow("fecha de impuesto cambiada") << u"fechaImpuesto"_s << u"N"_s;
}

void TstFRMInscripciones::marcaDePresentacion()
{
    QFETCH(QString, cambio);
    QFETCH(QString, marca);
    BaseDePrueba base;
    // Starting from "N" makes an "S" at the end the work of "Guardar".
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    DialogosGuion guion;
    if (cambio == u"actividad"_s)
        guion.Ingreso(u"Código:"_s, u"Código de la actividad secundaria..."_s, u"439990"_s);
    if (cambio == u"impuesto"_s)
        guion.Mensaje(advertencia(u"¿Confirma la eliminación del dato seleccionado?"_s), Respuesta::Si);
    // The first press asks for a date, refuses 30/02/2003 and ends there; the second press asks
    // afresh and takes 1/2/03. Hence two presses below, unlike the duplicate activity, where the
    // same press asks again.
    if (cambio == u"fechaImpuesto"_s)
        guion.Ingreso(u"Ingrese la nueva fecha:"_s, u"Fecha de Inscripción..."_s, u"30/02/2003"_s)
            .Mensaje(rechazo(u"La fecha ingresada no es válida."_s))
            .Ingreso(u"Ingrese la nueva fecha:"_s, u"Fecha de Inscripción..."_s, u"1/2/03"_s);
    abrir([&](FRMInscripciones& w) {
        if (cambio == u"numero"_s) {
            Escribir(w.Otras->TXTNroInscIERIC, u"99999"_s);
            // Moving to the next box completes the edit as a user would, before the button is
            // pressed.
            PasarA(w.Otras->TXTNroInscIB);
        } else if (cambio == u"modificacion"_s)
            w.Modificaciones->CBFechasRegPub->setCurrentIndex(1);
        else if (cambio == u"actividad"_s)
            Pulsar(w.Afip->CMDNuevoActSec);
        else if (cambio == u"impuesto"_s)
            Pulsar(w.Afip->CMDEliminarAfip);
        else if (cambio == u"fechaImpuesto"_s) {
            Pulsar(w.Afip->CMDModifFechaAfip);
            Pulsar(w.Afip->CMDModifFechaAfip);
        }
        Pulsar(w.BotonGuardar());
        Pulsar(w.BotonSalir());
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(modificado(base), marca);
    if (cambio == u"numero"_s)
        QCOMPARE(base.Valor(u"SELECT IERIC FROM EMPRESAIND WHERE CODIGO = 1"_s).toString(), u"99999"_s);
    if (cambio == u"actividad"_s)
        QCOMPARE(base.Contar(u"ACTIVIDADESEMP"_s, u"EMPRESA = 1 AND ACTIVIDAD = '439990'"_s), 1);
    // Three taxes were loaded, so two are left: the deletion is saved even though it does not set
    // the mark.
    if (cambio == u"impuesto"_s)
        QCOMPARE(base.Contar(u"INSC_AFIP"_s, u"EMPRESA = 1"_s), 2);
    // The tax date is stored as typed, without being completed to 01/02/2003, so the short form is
    // what the query looks for.
    if (cambio == u"fechaImpuesto"_s)
        QCOMPARE(base.Contar(u"INSC_AFIP"_s, u"EMPRESA = 1 AND FECHAINSC = '1/2/03'"_s), 1);
}

// The tax picker opens only after "Guardar": the window's pending changes are committed even when the
// picker is then cancelled, and "Salir" keeps them.
void TstFRMInscripciones::impuestoConfirmaAunCancelado()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(aviso(u"El impuesto seleccionado ya existe."_s));
    abrir(
        [&](FRMInscripciones& w) {
            // The change the test follows. "Guardar" is never pressed in this test, so if it is in
            // the database at the end, opening the picker put it there.
            Escribir(w.Otras->TXTNroInscIB, u"901-000000-1"_s);
            Pulsar(w.Afip->CMDNuevoAfip);
            // A tax the company already has.
            Pulsar(w.Afip->CMDNuevoAfip);
            QCOMPARE(w.Afip->DGRDAfip->CantidadFilas(), 3);
            Pulsar(w.BotonSalir());
        },
        [](VentanasGuion& v) {
            v.Esperar<FRMInscrImpuestoAfip>([](FRMInscrImpuestoAfip& d) {
                 Pulsar(d.BotonCancelar());
             }).Esperar<FRMInscrImpuestoAfip>([](FRMInscrImpuestoAfip& d) {
                d.TXTTextoBuscar->setText(u"10"_s);
                // Places the grid on code 10 itself, so the choice does not rest on what the
                // search text leaves selected.
                d.DGRDImpuestos->IrA(u"CODIGO"_s, 10);
                d.TXTFechaInsc->setText(u"01/01/2010"_s);
                Pulsar(d.BotonAceptar());
                // The picker stays with the choice; the user gives it up.
                QVERIFY(d.isVisible());
                Pulsar(d.BotonCancelar());
            });
        });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(u"SELECT INGBRUTOS FROM EMPRESAIND WHERE CODIGO = 1"_s).toString(),
             u"901-000000-1"_s);
    // Still one row for tax 10: the refused choice added no duplicate.
    QCOMPARE(base.Contar(u"INSC_AFIP"_s, u"EMPRESA = 1 AND CODIGOAFIP = '10'"_s), 1);
    QCOMPARE(modificado(base), u"S"_s);
}

// Makes a change in four places and leaves without saving. The dialog and the input box write as
// soon as they are accepted, as the busy-database tests show, so "Salir" has to undo rows already
// written as well as drop the boxes' contents.
void TstFRMInscripciones::salirDeshace()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Ingreso(u"Código:"_s, u"Código de la actividad secundaria..."_s, u"439990"_s);
    abrir(
        [&](FRMInscripciones& w) {
            Pulsar(w.Modificaciones->CMDNuevaModif);
            Pulsar(w.Afip->CMDNuevoActSec);
            especialidad(w.Consejo->LSTEspecialidades, u"ARQUITECTURA"_s)->setCheckState(Qt::Unchecked);
            Escribir(w.Consejo->TXTNroInscConsejo, u"E/T"_s);
            PasarA(w.TXTNroInscrRegistro);
            Pulsar(w.BotonSalir());
        },
        [](VentanasGuion& v) {
            // The reason is left empty here and the dialog still accepts the modification.
            v.Esperar<FRMModifRegPubCom>([](FRMModifRegPubCom& d) {
                d.TXTFechaInsc->setText(u"01/06/2010"_s);
                d.TXTNroInsc->setText(u"7001"_s);
                d.DCProvincia->setCurrentIndex(0);
                Pulsar(d.BotonAceptar());
            });
        });
    QCOMPARE(guion.Pendientes(), 0);
    // The counts are those of the fixture: two modifications, two activities and four
    // specialities, and the council number is back to E-2345.
    QCOMPARE(base.Contar(u"MODIFREGPUBCOM"_s, u"EMPRESA = 1"_s), 2);
    QCOMPARE(base.Contar(u"ACTIVIDADESEMP"_s, u"EMPRESA = 1"_s), 2);
    QCOMPARE(base.Contar(u"ESPECHABILITADASEMP"_s, u"EMPRESA = 1"_s), 4);
    QCOMPARE(base.Valor(u"SELECT NROINSCCONSEJO FROM EMPRESAIND WHERE CODIGO = 1"_s).toString(), u"E-2345"_s);
}

// Another window holds the database: "Guardar" tells it in the window's words and the boxes show the
// stored row again; the change still counts for the next "Guardar".
void TstFRMInscripciones::guardarFallido()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(aviso(u"No pudieron actualizarse los datos guardados.\nLa base de datos está siendo usada "
                        u"por otro programa o ventana. Ciérrelo e intente nuevamente."_s));
    abrir([&](FRMInscripciones& w) {
        Escribir(w.Otras->TXTNroInscIB, u"901-000000-1"_s);
        // Sets a column of another company to its own value: no data changes, but the open write
        // holds the database until Deshacer below.
        base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET CUIT = CUIT WHERE CODIGO = 3"_s);
        Pulsar(w.BotonGuardar());
        // The typed 901-000000-1 is gone and the stored number is back, so the box does not show
        // something that was not saved.
        QCOMPARE(w.Otras->TXTNroInscIB->text(), u"901-123456-7"_s);
        QVERIFY(w.Modificado());
        // The database must be released before the second "Guardar", which is expected to succeed
        // without a message.
        base.conexion().Deshacer();
        Escribir(w.Otras->TXTNroInscIERIC, u"99999"_s);
        Pulsar(w.BotonGuardar());
        Pulsar(w.BotonSalir());
    });
    QCOMPARE(guion.Pendientes(), 0);
    // The first edit was lost with the failed save and only the second one is stored, yet the mark
    // is "S".
    QCOMPARE(base.Valor(u"SELECT INGBRUTOS || ' ' || IERIC FROM EMPRESAIND WHERE CODIGO = 1"_s).toString(),
             u"901-123456-7 99999"_s);
    QCOMPARE(modificado(base), u"S"_s);
}

// The hint shows each time the user enters the empty council box, not while it holds a number or E/T.
void TstFRMInscripciones::pistaDelConsejo()
{
    BaseDePrueba base;
    DialogosGuion guion;
    abrir([&](FRMInscripciones& w) {
        QLineEdit* consejo = w.Consejo->TXTNroInscConsejo;
        // Entering the box here raises no hint, as it still holds E-2345 at that moment; it
        // becomes empty after the focus has arrived.
        Escribir(consejo, QString());
        PasarA(w.TXTNroInscrRegistro);
        const Dialogos::Mensaje pista = aviso(
            u"Si la empresa aún no está inscripta coloque E/T en el Número de Inscripción en el Consejo "
            u"Profesional"_s);
        guion.Mensaje(pista);
        PasarA(consejo);
        // Checked at once, so the hint is tied to entering the box and not to a later step.
        QCOMPARE(guion.Pendientes(), 0);
        PasarA(w.TXTNroInscrRegistro);
        // This second hint belongs to the next line: Escribir enters the box while it is still
        // empty and then types E/T. The later return to the box has no message scripted, because
        // it is no longer empty.
        guion.Mensaje(pista);
        Escribir(consejo, u"E/T"_s);
        PasarA(w.TXTNroInscrRegistro);
        PasarA(consejo);
        Pulsar(w.BotonGuardar());
        Pulsar(w.BotonSalir());
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(u"SELECT NROINSCCONSEJO FROM EMPRESAIND WHERE CODIGO = 1"_s).toString(), u"E/T"_s);
}

// Without a registry province the first inscription's boxes stay empty whatever the row holds; choosing
// a province writes its code.
void TstFRMInscripciones::primeraInscripcionSinRegistro()
{
    // Only the province is removed. The row still holds the number 1520, which the last check
    // relies on.
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET REGPUBCOMERCIO = NULL WHERE CODIGO = 1"_s);
    base.Confirmar();
    QString elegida;
    abrir([&](FRMInscripciones& w) {
        QCOMPARE(w.DCProvincia->currentIndex(), -1);
        // A loop over a braced list needs one common type, so the date box is cast to QLineEdit
        // like the others.
        for (QLineEdit* c : {static_cast<QLineEdit*>(w.TXTFechaInscRegistro), w.TXTNroInscrRegistro,
                             w.TXTFolioInscrRegistro, w.TXTLibroInsRegistro})
            QVERIFY(c->text().isEmpty());
        w.DCProvincia->setCurrentIndex(1);
        // In Qt, setCurrentIndex does not emit activated, which is kept for a choice made by the
        // user. The signal is sent by hand so that the window treats this as such a choice.
        emit w.DCProvincia->activated(1);
        elegida = w.DCProvincia->currentText();
        QVERIFY(w.Modificado());
        Pulsar(w.BotonGuardar());
        Pulsar(w.BotonSalir());
    });
    // The join gives a row just when the province code was written. The number is still 1520
    // although its box was shown empty, so saving did not overwrite it with a blank.
    QCOMPARE(base.Valor(u"SELECT P.NOMBRE || ' ' || E.NUMINSRPCOM FROM EMPRESAIND E JOIN PROVINCIA P "
                        u"ON P.CODIGOPROV = E.REGPUBCOMERCIO WHERE E.CODIGO = 1"_s)
                 .toString(),
             elegida + u" 1520"_s);
}

void TstFRMInscripciones::baseOcupadaConservaLaEdicion_data()
{
    QTest::addColumn<QString>("boton");       // of the frame, opens the dialog
    QTest::addColumn<QStringList>("tecleos"); // "box=text", in order
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("guardado"); // counts the rows that hold the edit

    // The dialog takes the province by name and the query looks for its code: CATAMARCA is stored
    // as 4.
    QTest::newRow("nueva modificación del registro")
        << u"CMDNuevaModif"_s
        << QStringList{u"TXTFechaInsc=01/06/2010"_s, u"TXTNroInsc=7001"_s, u"DCProvincia=CATAMARCA"_s,
                       u"TXTMotivo=CAMBIO DE OBJETO"_s}
        << u"No pudo agregarse la modificación en el Registro Público de Comercio."_s
        << u"SELECT COUNT(*) FROM MODIFREGPUBCOM WHERE EMPRESA = 1 AND NUMINSRPCOM = '7001' "
           u"AND REGPUBCOMERCIO = 4 AND MOTIVO = 'CAMBIO DE OBJETO'"_s;
    // Number 5027 is the modification of 22/11/2018, the newest and so the one shown when the
    // window opens; no entry has to be chosen first.
    QTest::newRow("modificación del registro editada")
        << u"CMDModificarRegPub"_s << QStringList{u"TXTMotivo=CAMBIO DE OBJETO"_s}
        << u"No pudo modificarse la modificación en el Registro Público de Comercio."_s
        << u"SELECT COUNT(*) FROM MODIFREGPUBCOM WHERE NUMINSRPCOM = '5027' AND MOTIVO = 'CAMBIO DE OBJETO'"_s;
    QTest::newRow("nueva otra inscripción")
        << u"CMDNuevaOtraInsc"_s
        << QStringList{u"TXTOrganismo=MUNICIPALIDAD"_s, u"TXTFechaInscr=01/02/2010"_s, u"TXTImpuesto=TASA"_s,
                       u"TXTNroInscr=A-1"_s}
        << u"No pudo agregarse la inscripción."_s
        << u"SELECT COUNT(*) FROM INSCREMP WHERE EMPRESA = 1 AND ORGANISMO = 'MUNICIPALIDAD' "
           u"AND FECHAINS = '01/02/2010' AND NOMBREIMP = 'TASA' AND NROINSC = 'A-1'"_s;
    // The query also asks for the original organisation, so the edit must change the number and
    // keep the rest of the row.
    QTest::newRow("otra inscripción editada")
        << u"CMDModificarOtraInsc"_s << QStringList{u"TXTNroInscr=A-2"_s}
        << u"No pudo modificarse la inscripción."_s
        << u"SELECT COUNT(*) FROM INSCREMP WHERE EMPRESA = 1 AND ORGANISMO = 'MUNICIPALIDAD DE VALDORA' "
           u"AND NROINSC = 'A-2'"_s;
    QTest::newRow("nueva inscripción en la AFIP")
        << u"CMDNuevoAfip"_s << QStringList{u"TXTTextoBuscar=103"_s, u"TXTFechaInsc=01/02/2010"_s}
        << u"No pudo cargarse la inscripción al impuesto en la AFIP."_s
        << u"SELECT COUNT(*) FROM INSC_AFIP WHERE EMPRESA = 1 AND CODIGOAFIP = '103' "
           u"AND FECHAINSC = '01/02/2010'"_s;
}

// Another program holds the database: "Aceptar" of a frame's dialog tells it in the frame's words, once,
// and keeps the dialog open with the user's edit; accepted again once the database is free, the edit is
// written and the window's "Guardar" keeps it.
void TstFRMInscripciones::baseOcupadaConservaLaEdicion()
{
    QFETCH(QString, boton);
    QFETCH(QStringList, tecleos);
    QFETCH(QString, mensaje);
    QFETCH(QString, guardado);
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(aviso(ocupada(mensaje)));
    abrir(
        [&](FRMInscripciones& w) {
            auto* abre = w.findChild<QPushButton*>(boton);
            QVERIFY(abre);
            Clic(abre);
            Pulsar(w.BotonGuardar());
            Pulsar(w.BotonSalir());
        },
        [&](VentanasGuion& v) {
            // The rows open different dialogs, so the step waits for their common base class and
            // finds the boxes by name.
            v.Esperar<DialogoRegistro>([&](DialogoRegistro& d) {
                for (const QString& t : tecleos)
                    teclear(d, t);
                AceptarConBaseOcupada(d, [&] {
                    for (const QString& t : tecleos) {
                        // A box that is not a line edit is skipped, so the province list is not
                        // compared here; the final query covers it through its code.
                        if (auto* cuadro = d.findChild<QLineEdit*>(t.section(u'=', 0, 0)))
                            QCOMPARE(cuadro->text(), t.section(u'=', 1));
                    }
                });
            });
        });
    QCOMPARE(guion.Pendientes(), 0);
    // Exactly one row: the failed attempt left nothing behind and the repeated one wrote once.
    QCOMPARE(base.Valor(guardado).toInt(), 1);
}

void TstFRMInscripciones::baseOcupadaConservaLoIngresado_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("guardado");

    QTest::newRow("nueva actividad secundaria")
        << u"CMDNuevoActSec"_s << u"Código:"_s << u"Código de la actividad secundaria..."_s << u"439990"_s
        << u"No pudo agregarse la actividad secundaria."_s
        << u"SELECT COUNT(*) FROM ACTIVIDADESEMP WHERE EMPRESA = 1 AND ACTIVIDAD = '439990'"_s;
    // The query wants the new code present and 410021 gone, so an activity that was added instead
    // of replaced would give zero.
    QTest::newRow("actividad secundaria modificada")
        << u"CMDModifActSec"_s << u"Código:"_s << u"Código de la Actividad Secundaria: "_s << u"439990"_s
        << u"No pudo modificarse la actividad secundaria."_s
        << u"SELECT COUNT(*) FROM ACTIVIDADESEMP WHERE EMPRESA = 1 AND ACTIVIDAD = '439990' AND NOT EXISTS "
           u"(SELECT 1 FROM ACTIVIDADESEMP WHERE EMPRESA = 1 AND ACTIVIDAD = '410021')"_s;
    QTest::newRow("fecha de inscripción en un impuesto")
        << u"CMDModifFechaAfip"_s << u"Ingrese la nueva fecha:"_s << u"Fecha de Inscripción..."_s
        << u"01/02/2010"_s << u"No pudo cambiarse la fecha de inscripción al impuesto."_s
        << u"SELECT COUNT(*) FROM INSC_AFIP WHERE EMPRESA = 1 AND FECHAINSC = '01/02/2010'"_s;
}

// Another program holds the database when a frame writes what the user typed in an input box: the frame
// tells it once and asks again showing the typed text; confirmed once the database is free, it is
// written and "Guardar" keeps it.
void TstFRMInscripciones::baseOcupadaConservaLoIngresado()
{
    QFETCH(QString, boton);
    QFETCH(QString, texto);
    QFETCH(QString, titulo);
    QFETCH(QString, tecleado);
    QFETCH(QString, mensaje);
    QFETCH(QString, guardado);
    BaseDePrueba base;
    // The second connection lives in an optional outside the window's action, so the scripted
    // dialogs can close it in the middle of the click.
    std::optional<Conexion> otroPrograma;
    QString mostrado;
    DialogosGuion guion;
    IngresoConBaseOcupada(guion, texto, titulo, tecleado, aviso(ocupada(mensaje)), otroPrograma, mostrado);
    abrir([&](FRMInscripciones& w) {
        // The first activity chosen, for its change.
        QListWidget* actividades = w.Afip->LSTCodActSecunAfip;
        // Item views take mouse events on their viewport, so the click goes there, at the centre
        // of the first entry. The rows that do not change an activity are not affected by this
        // selection.
        QTest::mouseClick(actividades->viewport(), Qt::LeftButton, {},
                          actividades->visualItemRect(actividades->item(0)).center());
        // Opened after the window has loaded and just before the click, so the lock meets the
        // frame's write and nothing earlier.
        otroPrograma.emplace();
        otroPrograma->IniciarEscritura();
        Clic(w.findChild<QPushButton*>(boton));
        // The script released the connection while the click was still running, which is what let
        // the second confirmation be written. It also leaves the database free for "Guardar".
        QVERIFY(!otroPrograma);
        Pulsar(w.BotonGuardar());
        Pulsar(w.BotonSalir());
    });
    QCOMPARE(guion.Pendientes(), 0);
    // The text offered the second time is the one typed the first time.
    QCOMPARE(mostrado, tecleado);
    QCOMPARE(base.Valor(guardado).toInt(), 1);
}

// An activity the company already has is told, and the box asks again with the typed code, to correct.
void TstFRMInscripciones::actividadRepetidaSePreguntaDeNuevo()
{
    BaseDePrueba base;
    QString mostrado;
    DialogosGuion guion;
    guion.Ingreso(u"Código:"_s, u"Código de la actividad secundaria..."_s, u"410021"_s)
        .Mensaje(aviso(u"La actividad ingresada ya existe."_s))
        .Ingreso(u"Código:"_s, u"Código de la actividad secundaria..."_s,
                 [&](const QString& inicial) -> std::optional<QString> {
                     // Keeps the text offered on the second asking and answers with one more
                     // digit, 4100219. If the box came back empty, the answer would be just "9"
                     // and the checks below would fail.
                     mostrado = inicial;
                     return inicial + u'9';
                 });
    abrir([&](FRMInscripciones& w) {
        Clic(w.Afip->CMDNuevoActSec);
        // Two loaded activities plus the corrected one; the refused duplicate added no entry.
        QCOMPARE(w.Afip->LSTCodActSecunAfip->count(), 3);
        Pulsar(w.BotonGuardar());
        Pulsar(w.BotonSalir());
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(mostrado, u"410021"_s);
    // The pattern matches the original 410021 and the new 4100219.
    QCOMPARE(base.Contar(u"ACTIVIDADESEMP"_s, u"EMPRESA = 1 AND ACTIVIDAD LIKE '410021%'"_s), 2);
}

// Supplies main with the application object the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(TstFRMInscripciones)
#include "tst_frminscripciones.moc"
