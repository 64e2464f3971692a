// The three dialogs of the company's registrations: the registry modification, the AFIP tax picker and
// the other registration. Their date rules, their acceptance checks and what they hand back.
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "company/FRMInscrImpuestoAfip.h"
#include "company/FRMModifRegPubCom.h"
#include "company/FRMOtrasInscripciones.h"
#include "support/BaseOcupada.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

// Lets a message be a column of test data, for addColumn and QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Dialogos::Mensaje)

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// Replaces the content through key presses and not with setText, so what the box does to typed
// text, such as turning it to capitals, takes effect. An empty text just leaves the box empty.
void escribir(QLineEdit* cuadro, const QString& texto)
{
    cuadro->setFocus(Qt::TabFocusReason);
    cuadro->selectAll();
    QTest::keyClick(cuadro, Qt::Key_Delete);
    Teclear(cuadro, texto);
}

// Leaves the focused box for another control and lets its check run.
void pasarA(QWidget* destino)
{
    // A refused date takes the focus back, so tests must look at the focus only after the events
    // have run.
    destino->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// Any message the click raises is answered from the script, so the outcome can be checked as soon
// as this returns.
void clic(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// An expected message with no title and the information icon. Those that carry the application's
// title are written out by the tests that need them.
Dialogos::Mensaje rechazo(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Informacion};
}

// Two refusals for the same box: 31/02/2001 has the right shape but is no real day and gets the
// short text, while 3/4/2001 lacks its zeros and gets the one that names the format.
const QString kNoValida = u"La fecha de inscripción no es válida."_s;
const QString kFormato = u"La fecha de inscripción no es válida. Formato válido: dd/mm/yyyy"_s;
const QString kAmarillo = u"Para guardar los datos debe completar todos los cuadros en amarillo."_s;

// Lists the codes in the order the grid shows them, so comparing the result checks the sorting as
// well as the content.
QStringList codigos(const GrillaConsulta* grilla)
{
    QStringList c;
    for (int fila = 0; fila < grilla->CantidadFilas(); ++fila)
        c.append(grilla->Modelo()->Valor(fila, u"CODIGO"_s).toString());
    return c;
}

} // namespace

// The tests declare the database, where they use one, then the script and then the dialog. Locals
// are destroyed in reverse, so the dialog goes first, while what it relies on still exists.
class TstDialogosInscripciones : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test, so the formats are in place when the first
    // dialog is built.
    void initTestCase() { Formato::ImponerFormatos(); }

    void fechaAlSalir_data();
    void fechaAlSalir();
    void modificacionGuardar_data();
    void modificacionGuardar();
    void modificacionEditada();
    void impuestoBuscar_data();
    void impuestoBuscar();
    void impuestoNuevoSeAcepta();
    void impuestoCancelarDescartaLosAgregados();
    void impuestoNuevoConBaseOcupada();
    void impuestoAceptarRechaza_data();
    void impuestoAceptarRechaza();
    void otraInscripcionAceptar_data();
    void otraInscripcionAceptar();
    void otraInscripcionLargosYMayusculas();
};

// The date box of each dialog, left with a typed text: the text it keeps and the message it shows.
void TstDialogosInscripciones::fechaAlSalir_data()
{
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("queda");
    QTest::addColumn<QString>("mensaje");

    // A refused text stays in the box as typed, so the user can correct it.
    QTest::newRow("modificación, sin ceros") << u"modif"_s << u"3/4/2001"_s << u"3/4/2001"_s << kFormato;
    QTest::newRow("modificación, válida") << u"modif"_s << u"03/04/2001"_s << u"03/04/2001"_s << QString();
    // Letters cannot be typed into the box: only the two slashes remain, and this dialog refuses
    // them.
    QTest::newRow("modificación, letras") << u"modif"_s << u"ab/cd/efgh"_s << u"//"_s << kNoValida;
    QTest::newRow("modificación, inexistente")
        << u"modif"_s << u"31/02/2001"_s << u"31/02/2001"_s << kNoValida;
    // The untouched mask counts as no date yet and may be left without a message.
    QTest::newRow("modificación, máscara") << u"modif"_s << u"dd/mm/yyyy"_s << u"dd/mm/yyyy"_s << QString();
    // The picker tests the length first and lets only an empty box through.
    QTest::newRow("impuesto, máscara") << u"afip"_s << u"dd/mm/yyyy"_s << u"//"_s << kFormato;
    // Its ten characters pass the length test, so it gets the message for a day that does not
    // exist. The next row has eight and is stopped earlier.
    QTest::newRow("impuesto, inexistente") << u"afip"_s << u"31/02/2001"_s << u"31/02/2001"_s << kNoValida;
    QTest::newRow("impuesto, sin ceros") << u"afip"_s << u"3/4/2001"_s << u"3/4/2001"_s << kFormato;
    QTest::newRow("impuesto, vacía") << u"afip"_s << QString() << QString() << QString();
    // The other registration empties a text of separators only.
    QTest::newRow("otra, letras") << u"otra"_s << u"ab/cd/efgh"_s << QString() << QString();
    // Letters alone also leave the box empty, but this time with a message, unlike the row above.
    QTest::newRow("otra, sólo letras") << u"otra"_s << u"abc"_s << QString() << kNoValida;
    QTest::newRow("otra, sin ceros") << u"otra"_s << u"1/2/2005"_s << u"1/2/2005"_s << kFormato;
    QTest::newRow("otra, válida") << u"otra"_s << u"01/02/2005"_s << u"01/02/2005"_s << QString();
}

void TstDialogosInscripciones::fechaAlSalir()
{
    QFETCH(QString, dialogo);
    QFETCH(QString, texto);
    QFETCH(QString, queda);
    QFETCH(QString, mensaje);
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    DialogosGuion guion;
    // A message is scripted only for the rows that expect one. The check of Pendientes at the end
    // proves that it was really shown.
    if (!mensaje.isEmpty())
        guion.Mensaje(rechazo(mensaje));
    // Owns whichever dialog is built below. The two plain pointers are to boxes inside it and are
    // valid only while it lives.
    std::unique_ptr<DialogoRegistro> d;
    CajaFecha* fecha = nullptr;
    QLineEdit* otro = nullptr;
    // Each branch keeps the concrete type just long enough to pick the date box and another box to
    // move to. From there on the three dialogs are treated alike.
    if (dialogo == u"modif"_s) {
        auto* m = new FRMModifRegPubCom;
        fecha = m->TXTFechaInsc;
        otro = m->TXTNroInsc;
        d.reset(m);
    } else if (dialogo == u"afip"_s) {
        auto* a = new FRMInscrImpuestoAfip;
        fecha = a->TXTFechaInsc;
        otro = a->TXTTextoBuscar;
        d.reset(a);
    } else {
        auto* o = new FRMOtrasInscripciones;
        fecha = o->TXTFechaInscr;
        otro = o->TXTNroInscr;
        d.reset(o);
    }
    // The window must be active before the focus is moved, since the check under test runs when
    // the date box loses it.
    MostrarActiva(d.get());
    QCOMPARE(fecha->text(), u"dd/mm/yyyy"_s);
    fecha->setFocus(Qt::TabFocusReason);
    fecha->selectAll();
    QTest::keyClick(fecha, Qt::Key_Delete);
    // Three ways to fill the box. An empty text leaves it as the Delete key did, and the mask is
    // set directly because its letters would be dropped if typed.
    if (texto.isEmpty())
        pasarA(otro);
    else if (texto == u"dd/mm/yyyy"_s)
        fecha->setText(texto);
    else
        Teclear(fecha, texto);
    pasarA(otro);
    QCOMPARE(fecha->text(), queda);
    // A refused date keeps the focus.
    QCOMPARE(fecha->hasFocus(), !mensaje.isEmpty());
    QCOMPARE(guion.Pendientes(), 0);
}

// Each refused row lacks or spoils a single field, so the one message expected tells which check
// stopped the save.
void TstDialogosInscripciones::modificacionGuardar_data()
{
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("provincia");
    QTest::addColumn<QStringList>("mensajes");

    QTest::newRow("sin fecha") << QString() << u"12"_s << u"CHACO"_s
                               << QStringList{u"Debe ingresar la fecha de inscripción"_s};
    QTest::newRow("sin número") << u"03/04/2001"_s << QString() << u"CHACO"_s
                                << QStringList{u"Debe ingresar el número de Inscripción"_s};
    QTest::newRow("sin provincia") << u"03/04/2001"_s << u"12"_s << QString()
                                   << QStringList{u"Debe seleccionar la provincia"_s};
    // A bad date that was never left is refused by "Guardar" with the box's own message.
    QTest::newRow("fecha no válida") << u"31/02/2001"_s << u"12"_s << u"CHACO"_s << QStringList{kNoValida};
    QTest::newRow("completa") << u"03/04/2001"_s << u"12"_s << u"CHACO"_s << QStringList();
}

void TstDialogosInscripciones::modificacionGuardar()
{
    QFETCH(QString, fecha);
    QFETCH(QString, numero);
    QFETCH(QString, provincia);
    QFETCH(QStringList, mensajes);
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    DialogosGuion guion;
    for (const QString& m : mensajes)
        guion.Mensaje(rechazo(m));
    FRMModifRegPubCom d;
    // State 0 goes with a dialog that receives no record, so it opens with no province selected.
    // The editing test uses state 1 together with CargarDatos.
    d.EstablecerEstado(0);
    MostrarActiva(&d);
    QCOMPARE(d.windowTitle(), u"Datos de la Modificación en el Reg. Pub. Comercio..."_s);
    QCOMPARE(d.DCProvincia->currentIndex(), -1);
    // A missing date is given as the mask, which is what the box shows when nobody has touched it.
    d.TXTFechaInsc->setText(fecha.isEmpty() ? u"dd/mm/yyyy"_s : fecha);
    d.TXTNroInsc->setText(numero);
    // Folio and book are typed in small letters to see them come back as 12B and IV. The reason is
    // set directly and must keep its case.
    escribir(d.TXTFolio, u"12b"_s);
    escribir(d.TXTLibro, u"iv"_s);
    d.TXTMotivo->setText(u"Aumento de capital"_s);
    // A name that is not in the list gives index -1, which leaves the combo with nothing selected.
    // The row without a province relies on this.
    d.DCProvincia->setCurrentIndex(d.DCProvincia->findText(provincia));
    clic(d.BotonAceptar());
    // -1 is the result of an accepted dialog. A refused one still has 0, as if nothing had been
    // pressed.
    QCOMPARE(d.ModalResult(), mensajes.isEmpty() ? -1 : 0);
    QCOMPARE(guion.Pendientes(), 0);
    if (!mensajes.isEmpty())
        return;
    const CLSModifReg r = d.Devolverdatos();
    // The text is read day first: 03/04/2001 is 3 April.
    QCOMPARE(r.FechaInsc, QDate(2001, 4, 3));
    QCOMPARE(r.NroInscr, u"12"_s);
    QCOMPARE(r.Folio, u"12B"_s);
    QCOMPARE(r.Libro, u"IV"_s);
    QCOMPARE(r.Motivo, u"Aumento de capital"_s);
    // The register is handed back as the code of the chosen province in text form, 5 for Chaco.
    QCOMPARE(r.Registro, u"5"_s);
}

void TstDialogosInscripciones::modificacionEditada()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    DialogosGuion guion;
    // The third value, 5, is the province's code. The dialog has to find its name for the combo
    // and turn it back into the code on saving.
    const CLSModifReg guardada{u"A-1"_s, QDate(2004, 3, 2), u"5"_s, u"7"_s, u"II"_s, u"CAMBIO DE SEDE"_s};
    FRMModifRegPubCom d;
    d.EstablecerEstado(1);
    d.CargarDatos(guardada);
    MostrarActiva(&d);
    QCOMPARE(d.DCProvincia->currentText(), u"CHACO"_s);
    QCOMPARE(d.TXTFechaInsc->text(), u"02/03/2004"_s);
    clic(d.BotonAceptar());
    QCOMPARE(d.ModalResult(), -1);
    // Opening a stored record and saving it untouched must return an equal one, so no conversion
    // on the way to the boxes and back may lose anything. The date, for example, goes through the
    // text 02/03/2004.
    QVERIFY(d.Devolverdatos() == guardada);
}

void TstDialogosInscripciones::impuestoBuscar_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("codigos");
    // Ordered by name.
    QTest::newRow("código que empieza con 30") << u"30"_s << QStringList{u"308"_s, u"301"_s, u"30"_s};
    QTest::newRow("nombre que contiene gan") << u"gan"_s << QStringList{u"103"_s, u"11"_s, u"10"_s, u"217"_s};
    QTest::newRow("acentos") << u"física"_s << QStringList{u"11"_s};
    // If the percent sign worked as a wildcard, this would find every code that starts with 5.
    // Taken as plain text it finds nothing.
    QTest::newRow("comodín tomado como texto") << u"5%"_s << QStringList();
    // The quote must reach the database as part of the searched text. Pasted into the SQL it would
    // break the statement.
    QTest::newRow("apóstrofo") << u"d'a"_s << QStringList();
}

void TstDialogosInscripciones::impuestoBuscar()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, codigos);
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    DialogosGuion guion;
    FRMInscrImpuestoAfip d;
    MostrarActiva(&d);
    // The initial data has 13 taxes, all listed when the picker opens.
    QCOMPARE(d.DGRDImpuestos->CantidadFilas(), 13);
    escribir(d.TXTTextoBuscar, texto);
    // The leading colons are needed because the fetched column of the same name hides the
    // function.
    QCOMPARE(::codigos(d.DGRDImpuestos), codigos);
    // A search with results makes its first row current. With none there is no current row, and
    // accepting is then refused, as a later test shows.
    QCOMPARE(d.DGRDImpuestos->FilaActual(), codigos.isEmpty() ? -1 : 0);
    // Emptying the box, or "Mostrar Todos", lists every tax again.
    clic(d.CMDTodas);
    QCOMPARE(d.DGRDImpuestos->CantidadFilas(), 13);
    // The button lists everything but leaves the search text in the box, so text and list may
    // disagree until the user types again.
    QCOMPARE(d.TXTTextoBuscar->text(), texto);
}

void TstDialogosInscripciones::impuestoNuevoSeAcepta()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    DialogosGuion guion;
    // Scripts the answer to the name prompt: its title, its question and the text typed. The name
    // is stored in capitals.
    guion.Ingreso(u"Impuesto/Régimen"_s, u"Nombre del Impuesto o Régimen..."_s, u"tasa vial"_s);
    FRMInscrImpuestoAfip d;
    MostrarActiva(&d);
    // Adding while a search is active is the hard case: the new tax does not match 30 but must
    // still be shown.
    escribir(d.TXTTextoBuscar, u"30"_s);
    clic(d.CMDAgregarNuevoImpuesto);
    // The largest code by value plus one, shown and current whatever the search.
    QCOMPARE(::codigos(d.DGRDImpuestos), (QStringList{u"308"_s, u"301"_s, u"30"_s, u"768"_s}));
    QCOMPARE(d.DGRDImpuestos->Valor(u"IMPUESTO"_s).toString(), u"TASA VIAL"_s);
    escribir(d.TXTFechaInsc, u"01/07/2020"_s);
    clic(d.BotonAceptar());
    QCOMPARE(d.ModalResult(), -1);
    // The new row was made current by adding it, so accepting hands back its code with no further
    // selection.
    QCOMPARE(d.codigo, u"768"_s);
    QCOMPARE(d.TXTFechaInsc->text(), u"01/07/2020"_s);
    // Committed for every later opening.
    Conexion otra;
    QCOMPARE(otra.Valor(u"SELECT IMPUESTO FROM IMPUESTOSAFIP WHERE CODIGO = 768"_s).toString(),
             u"TASA VIAL"_s);
}

void TstDialogosInscripciones::impuestoCancelarDescartaLosAgregados()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    DialogosGuion guion;
    guion.Ingreso(u"Impuesto/Régimen"_s, u"Nombre del Impuesto o Régimen..."_s, u"uno"_s)
        .Ingreso(u"Impuesto/Régimen"_s, u"Nombre del Impuesto o Régimen..."_s, u"dos"_s)
        .Ingreso(u"Impuesto/Régimen"_s, u"Nombre del Impuesto o Régimen..."_s, std::nullopt);
    FRMInscrImpuestoAfip d;
    MostrarActiva(&d);
    clic(d.CMDAgregarNuevoImpuesto);
    clic(d.CMDAgregarNuevoImpuesto);
    clic(d.CMDAgregarNuevoImpuesto); // cancelled: nothing added
    // The second addition gets 769 because the first, still uncommitted, already took 768. The
    // cancelled prompt leaves that row current.
    QCOMPARE(d.DGRDImpuestos->Valor(u"CODIGO"_s).toString(), u"769"_s);
    clic(d.BotonCancelar());
    QCOMPARE(d.ModalResult(), 0);
    // Cancelling undoes both additions, leaving only the 13 taxes of the initial data.
    QCOMPARE(base.Contar(u"IMPUESTOSAFIP"_s), 13);
}

// Another program holds the database when a new tax is added: the picker tells it once and asks again
// showing the typed name; confirmed once the database is free, the tax is added.
void TstDialogosInscripciones::impuestoNuevoConBaseOcupada()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    // Held in an optional so that the helper, which receives it by reference, can close this
    // connection in the middle of the exchange and free the database.
    std::optional<Conexion> otroPrograma;
    otroPrograma.emplace();
    otroPrograma->IniciarEscritura();
    QString mostrado;
    DialogosGuion guion;
    // Must be scripted before the click, because the first prompt, the message and the second
    // prompt all happen inside it.
    IngresoConBaseOcupada(
        guion, u"Impuesto/Régimen"_s, u"Nombre del Impuesto o Régimen..."_s, u"tasa vial"_s,
        {u"No se pudo agregar el nuevo impuesto.\nLa base de datos está siendo usada por otro "
         u"programa o ventana. Ciérrelo e intente nuevamente."_s,
         Dialogos::TituloAplicacion()},
        otroPrograma, mostrado);
    FRMInscrImpuestoAfip d;
    MostrarActiva(&d);
    clic(d.CMDAgregarNuevoImpuesto);
    QCOMPARE(guion.Pendientes(), 0);
    // The second prompt offers the name just as it was typed. Capitals are applied only when it is
    // stored.
    QCOMPARE(mostrado, u"tasa vial"_s);
    QCOMPARE(d.DGRDImpuestos->Valor(u"IMPUESTO"_s).toString(), u"TASA VIAL"_s);
    escribir(d.TXTFechaInsc, u"01/07/2020"_s);
    clic(d.BotonAceptar());
    QCOMPARE(d.ModalResult(), -1);
    // One row exactly: the attempt that failed left nothing behind that the second could
    // duplicate.
    QCOMPARE(base.Contar(u"IMPUESTOSAFIP"_s, u"IMPUESTO = 'TASA VIAL'"_s), 1);
}

void TstDialogosInscripciones::impuestoAceptarRechaza_data()
{
    QTest::addColumn<QString>("busqueda");
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<Dialogos::Mensaje>("mensaje");
    QTest::newRow("sin fecha") << QString() << QString()
                               << rechazo(
                                      u"Debe ingresar la fecha de inscripción en el impuesto o régimen"_s);
    // The date is valid here, so the refusal can only come from the search that leaves no tax to
    // choose.
    QTest::newRow("búsqueda sin resultado")
        << u"999"_s << u"01/07/2020"_s
        << Dialogos::Mensaje{u"No existe un impuesto o régimen con el código ingresado."_s,
                             Dialogos::TituloAplicacion()};
}

void TstDialogosInscripciones::impuestoAceptarRechaza()
{
    QFETCH(QString, busqueda);
    QFETCH(QString, fecha);
    QFETCH(Dialogos::Mensaje, mensaje);
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    DialogosGuion guion;
    guion.Mensaje(mensaje);
    FRMInscrImpuestoAfip d;
    MostrarActiva(&d);
    // With an empty search the full list stays and a tax is current, so in the first row only the
    // date is missing.
    escribir(d.TXTTextoBuscar, busqueda);
    if (!fecha.isEmpty())
        escribir(d.TXTFechaInsc, fecha);
    clic(d.BotonAceptar());
    QCOMPARE(d.ModalResult(), 0);
    // After a refusal the dialog must stay open with what was typed.
    QVERIFY(d.isVisible());
    QCOMPARE(guion.Pendientes(), 0);
}

void TstDialogosInscripciones::otraInscripcionAceptar_data()
{
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<bool>("acepta");
    QTest::newRow("completa") << u"01/02/2005"_s << true;
    // A mask left in the box counts as an empty field here, so the message is the general one
    // about the yellow boxes and not one about dates.
    QTest::newRow("fecha en máscara") << u"dd/mm/yyyy"_s << false;
}

void TstDialogosInscripciones::otraInscripcionAceptar()
{
    QFETCH(QString, fecha);
    QFETCH(bool, acepta);
    // No database is created for this dialog's tests from here on.
    DialogosGuion guion;
    if (!acepta)
        guion.Mensaje({kAmarillo, Dialogos::TituloAplicacion()});
    FRMOtrasInscripciones d;
    MostrarActiva(&d);
    QCOMPARE(d.windowTitle(), u"Otras Inscripciones..."_s);
    d.TXTFechaInscr->setText(fecha);
    escribir(d.TXTNroInscr, u"901-1"_s);
    escribir(d.TXTOrganismo, u"municipalidad"_s);
    escribir(d.TXTImpuesto, u"tasa comercial"_s);
    clic(d.BotonAceptar());
    QCOMPARE(d.ModalResult(), acepta ? -1 : 0);
    // The colour shows which box held up the save: the date box keeps the required colour when
    // refused, while a filled one has the complete colour in both cases.
    QCOMPARE(d.TXTFechaInscr->palette().color(QPalette::Base),
             acepta ? QColor(Aspecto::kCompleto) : QColor(Aspecto::kRequerido));
    QCOMPARE(d.TXTOrganismo->palette().color(QPalette::Base), QColor(Aspecto::kCompleto));
    QCOMPARE(guion.Pendientes(), 0);
}

void TstDialogosInscripciones::otraInscripcionLargosYMayusculas()
{
    DialogosGuion guion;
    FRMOtrasInscripciones d;
    MostrarActiva(&d);
    // Each text is ten letters over its limit. Typing past 50, 100 and 150 characters must be
    // ignored, and what remains must be in capitals.
    escribir(d.TXTNroInscr, QString(60, u'a'));
    escribir(d.TXTOrganismo, QString(110, u'b'));
    escribir(d.TXTImpuesto, QString(160, u'c'));
    QCOMPARE(d.TXTNroInscr->text(), QString(50, u'A'));
    QCOMPARE(d.TXTOrganismo->text(), QString(100, u'B'));
    QCOMPARE(d.TXTImpuesto->text(), QString(150, u'C'));
}

// These tests open real widgets and need a full graphical application, unlike tests that can run
// with a guiless main.
QTEST_MAIN(TstDialogosInscripciones)
#include "tst_dialogosinscripciones.moc"
