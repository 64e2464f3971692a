/*
 * Drives the company data window with keystrokes and clicks, as a user would, and then reads the
 * database with SQL to check what was stored. A test builds its own database, scripts the messages
 * and prompts it expects with the answers to give, and passes abrir an action that works the
 * window and has to close it. The script is filled before the step that raises the message, since
 * the dialogue is answered while the click is still running. Rows are compared either as one
 * joined string or as a snapshot of the cells before and after. Tests with several cases take them
 * from the slot of the same name ending in _data, and no state passes from one test to the next.
 */
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/personas/PersonasRepo.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/FRMNuevoLugar.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/Preguntas.h"
#include "company/BarraEmpresa.h"
#include "company/FRMDatosSociales.h"
#include "company/FRMNuevoRepLegal.h"
#include "support/CeldasDeLaBase.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Respuesta = Dialogos::Respuesta;

namespace {

// Looks for a descendant at any depth by its object name and its type together. A missing control
// ends the whole program through qFatal, so callers use the pointer without testing it. Where a
// name belongs to one frame, the callers pass that frame instead of the window to narrow the
// search, as they do with FRMConyuge.
template <class T> T* hijo(QWidget& ventana, const QString& nombre)
{
    // findChild returns null both when the name is absent and when the control has that name but
    // is not a T, so changing a control's class in the window stops the tests here as well.
    T* h = ventana.findChild<T*>(nombre);
    if (!h)
        qFatal("No existe el control %s", qPrintable(nombre));
    return h;
}

// Shorthand for the single-line boxes; the company's purpose is a QPlainTextEdit and has to go
// through hijo or reescribir. In tests with a data column also named caja, the local variable
// hides this function, and they call it as ::caja.
QLineEdit* caja(QWidget& ventana, const QString& nombre)
{
    return hijo<QLineEdit>(ventana, nombre);
}

// Finds a button by its caption, for "Guardar", "Salir" and "Ver Borrador"; buttons inside the
// frames are found by object name with hijo. The comparison is exact, so a shortcut mark added to
// a caption would make it fail. Nothing is returned after the loop because qFatal does not come
// back.
QPushButton* boton(QWidget& ventana, const QString& texto)
{
    // The search covers all levels below the window and stops at the first match, so a caption
    // used here has to belong to a single button of the window.
    for (QPushButton* b : ventana.findChildren<QPushButton*>()) {
        if (b->text() == texto)
            return b;
    }
    qFatal("No existe el botón %s", qPrintable(texto));
}

// Types into a box as the user does, replacing its text.
void escribir(QLineEdit* cuadro, const QString& texto)
{
    // Focus arrives as if by the Tab key, so the window gets the same focus events a user's typing
    // would cause. The old text is removed by a real Delete key before typing starts, and with an
    // empty texto that key alone does the work: the box is left empty.
    cuadro->setFocus(Qt::TabFocusReason);
    cuadro->selectAll();
    QTest::keyClick(cuadro, Qt::Key_Delete);
    Teclear(cuadro, texto);
}

// Types into a box of one line or of several, replacing its text; returns the text it showed.
QString reescribir(QWidget& ventana, const QString& nombre, const QString& texto)
{
    // A null result is expected here and is no failure: it means the name belongs to a box of
    // several lines. That is why findChild is called directly and hijo, which would end the
    // program, is kept for the second attempt.
    if (auto* linea = ventana.findChild<QLineEdit*>(nombre)) {
        // The text is read before it is replaced, so that a test can type the returned value back
        // later and check that the row ends as it began.
        const QString antes = linea->text();
        escribir(linea, texto);
        return antes;
    }
    auto* varias = hijo<QPlainTextEdit>(ventana, nombre);
    const QString antes = varias->toPlainText();
    varias->setFocus(Qt::TabFocusReason);
    varias->selectAll();
    QTest::keyClick(varias, Qt::Key_Delete);
    // The text goes straight to QTest::keyClicks, so the box receives one key event per character,
    // as it does for a user.
    QTest::keyClicks(varias, texto);
    return antes;
}

// Leaves the focused box for another control and lets its check run.
void pasarA(QWidget* destino)
{
    // Moving the focus is what makes the box being left run its check. The destination may not
    // keep the focus: when the value is refused, the window gives it back to the box that was
    // left, and reglasDeCampos tests exactly that.
    destino->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// Takes the common base class, so push buttons, radio buttons and check boxes are all clicked the
// same way. The events are processed before returning, so that what the click queued has run when
// the caller looks at the window.
void clic(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void elegir(QComboBox* combo, const QString& texto)
{
    // findText matches the whole text with its case by default and answers -1 when it is absent. A
    // failed check leaves this helper alone; the calling test goes on with the combo unchanged,
    // but it is already recorded as failed.
    const int i = combo->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    // Setting the row from code emits currentIndexChanged when the row really changes, and does
    // not emit activated. Choosing the text already shown therefore tells the window nothing.
    combo->setCurrentIndex(i);
}

// Builds the message expected when a value or an entry is refused: no title and the information
// icon. It differs from aviso in both, so choosing the right one of the two is part of what a test
// states.
Dialogos::Mensaje rechazo(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Informacion};
}

// Builds the message expected for notices: the application's title and no icon. The tests use it
// for what the window says about saving, about the toolbar and about stored data, where rechazo
// covers the checks of what was typed.
Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

// Reads the phones of one address as "key:number" strings in key order, such as "1:0380-4427700".
// Comparing one list then checks how many phones there are, their numbers and the keys they were
// given.
QStringList telefonos(BaseDePrueba& base, int domicilio)
{
    QSqlQuery q = base.conexion().Consulta(
        u"SELECT IDTEL, TELEFONO FROM TELEFONODOMICILIO WHERE DOMICILIO = ? ORDER BY IDTEL"_s, {domicilio});
    QStringList t;
    while (q.next())
        t.append(q.value(0).toString() + u':' + q.value(1).toString());
    return t;
}

// Opens the window on a company (or a new one) and lets the action drive it; the action must leave it.
// Windows it opens in turn are the further steps of ventanas.
// The toolbar opens the windows of `barra`.
int abrir(const QString& codigo, std::function<void(FRMDatosSociales&)> accion, QString* idEmpresa = nullptr,
          const std::function<void(VentanasGuion&)>& anidadas = {}, VentanasEmpresa barra = {})
{
    // The script is prepared before the window exists, because MostrarFormulario does not return
    // until the window has been left. The action for the company window is queued first and the
    // steps for the windows opened from it come after, in the order in which they will appear.
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosSociales>(std::move(accion));
    if (anidadas)
        anidadas(ventanas);
    FRMDatosSociales ventana(std::move(barra));
    // An empty code means a new company. The tests pass {} for it and kJuridica or kFisica for a
    // stored one.
    if (codigo.isEmpty())
        ventana.EstablecerModoNueva();
    else
        ventana.EditarDatosEmpresa(codigo);
    // The action runs inside this call. An action that does not leave the window would keep the
    // test here, so each of them ends by clicking "Salir".
    ventana.MostrarFormulario();
    // The code is read once the window has closed but while the object still lives. A new company
    // has a code here even when nothing was saved, which altaSinGuardarNoDejaFilas relies on.
    if (idEmpresa)
        *idEmpresa = ventana.IDEmpresa();
    return ventana.ModalResult();
}

// The same two companies as in Fixture, as text, because EditarDatosEmpresa takes its code as a
// string. Some queries bind this text and others the number from Fixture; both pick the same row.
const QString kJuridica = QString::number(Fixture::kJuridica);
const QString kFisica = QString::number(Fixture::kFisica);

} // namespace

// Qt Test runs the private slots in the order they are declared here, and runs a slot ending in
// _data before the test it feeds. The class has no fields: what a test needs is local to it, so
// tests can be run alone or moved about. A new slot has to be declared here as well, or it is
// never run.
class TstFRMDatosSociales : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, ahead of the tests, so the formats are set before the first
    // window is built and before a date or a decimal comma is typed.
    void initTestCase() { Formato::ImponerFormatos(); }

    void altaDeSociedad();
    void altaSinGuardarNoDejaFilas();
    void salirConGuardarQueSeDetieneQuedaAbierta();
    void personaFisicaConDuenoYConyuge();
    void reglasDeCampos_data();
    void reglasDeCampos();
    void mesCierreGuardaElNumeroLeido_data();
    void mesCierreGuardaElNumeroLeido();
    void mesCierreGuardadoSinEditar_data();
    void mesCierreGuardadoSinEditar();
    void prorrogaConElVencimientoTecleadoDespues();
    void prorrogaGuardadaSinEditar_data();
    void prorrogaGuardadaSinEditar();
    void prorrogaGuardadaQueNoEsNumero();
    void objetoSocialNuloQuedaNulo();
    void guardarSinEditarConservaLosNulos_data();
    void guardarSinEditarConservaLosNulos();
    void tecleadoDeNuevoTrasGuardar_data();
    void tecleadoDeNuevoTrasGuardar();
    void fisicaYJuridicaGuardaLoMostrado();
    void guardadoRechazadoYTecleadoDeNuevo();
    void empresaNuevaVaciadaTrasGuardar();
    void conyugeBuscadoSeGuardaComoSeMuestra_data();
    void conyugeBuscadoSeGuardaComoSeMuestra();
    void duenoConElTipoElegidoDespues();
    void duenoConOtroTipoConservaLosNombres();
    void duenoSinNombresNoSeGuarda_data();
    void duenoSinNombresNoSeGuarda();
    void conyugeCorregidoEnOtraVentana();
    void telefonosEnDosGuardados();
    void domicilioEnLaProvincia();
    void eliminarDomicilio();
    void nuevaLocalidad();
    void barraDeHerramientas();
    void ventanasDePersonasRefrescanDuenoYConyuge_data();
    void ventanasDePersonasRefrescanDuenoYConyuge();
    void duenoSigueLaCorreccionDeSuRepresentante();
    void representanteEscritoConservaLoEditado_data();
    void representanteEscritoConservaLoEditado();
    void conyugeGuardadoVuelveTrasOtroDocumento_data();
    void conyugeGuardadoVuelveTrasOtroDocumento();
    void numeroDejadoSinCambiosConservaLosNombres_data();
    void numeroDejadoSinCambiosConservaLosNombres();
    void verBorradorAunqueGuardarFalle();
    void empresaValdorina();
    void guardarMarcaLaPresentacion();
    void nombreNuevoEnSusUte_data();
    void nombreNuevoEnSusUte();
    void disposicionEstable();
    void nombreLargoSeVeDesdeElPrincipio();
};

// Creates a company from an empty register, where the first code is 1, and checks both its rows.
// What is typed differs on purpose from what is stored: the name goes in as small letters and
// comes out in capitals, and 01/05/2000 becomes 2000-05-01, while the purpose keeps its letters as
// typed.
void TstFRMDatosSociales::altaDeSociedad()
{
    // This content holds the initial data and no companies, so the new one can be checked with
    // fixed numbers.
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    DialogosGuion guion;
    QString id;
    const int resultado = abrir(
        {},
        [](FRMDatosSociales& w) {
            // A new company starts as a legal person, with the sole owner's frame out of sight;
            // the test does not touch the radio buttons.
            QVERIFY(hijo<QRadioButton>(w, u"OPJuridica"_s)->isChecked());
            QVERIFY(!hijo<QGroupBox>(w, u"FRMPersonaFisica"_s)->isVisible());
            escribir(caja(w, u"TXTRazonSocial"_s), u"constructora del sur s.a."_s);
            escribir(caja(w, u"TXTFechaConsSoc"_s), u"01/05/2000"_s);
            escribir(caja(w, u"TXTFechaVencSoc"_s), u"01/05/2099"_s);
            escribir(caja(w, u"TXTAños"_s), u"2"_s);
            escribir(caja(w, u"TXTFechaCierreEjer"_s), u"6"_s);
            auto* objeto = hijo<QPlainTextEdit>(w, u"TXTObjetoSocial"_s);
            objeto->setFocus();
            QTest::keyClicks(objeto, u"Obras viales"_s);
            clic(boton(w, u"Guardar"_s));
            // Saving does not close the window: the result is still -1, the value it also has
            // after "Salir".
            QCOMPARE(w.ModalResult(), -1);
            clic(boton(w, u"Salir"_s)); // saved: no question
        },
        &id);
    QCOMPARE(resultado, -1);
    QCOMPARE(id, u"1"_s);
    QCOMPARE(base.Valor(u"SELECT TIPO FROM EMPRESAS WHERE CODIGO = 1"_s).toString(), u"I"_s);
    // Joining the columns with || checks the eight of them in one comparison. In SQL a NULL makes
    // the whole joined text NULL, so a column left unset would fail the test as surely as a wrong
    // value.
    QCOMPARE(
        base.Valor(
                u"SELECT RAZONSOCIAL || '|' || SOCIEDAD || '|' || TIPOLOC || '|' || FECHACONSSOC || '|' || "
                u"FECHAVENCSOC || '|' || PRORROGAVENCSOC || '|' || CIERREEJER || '|' || OBJETOSOCIAL "
                u"FROM EMPRESAIND WHERE CODIGO = 1"_s)
            .toString(),
        u"CONSTRUCTORA DEL SUR S.A.|S|S|2000-05-01|2099-05-01|2|6|Obras viales"_s);
}

// Leaves a new company without saving, answering No to the question. A name has been typed, which
// is what makes the window ask; altaDeSociedad leaves straight after a save and is not asked.
void TstFRMDatosSociales::altaSinGuardarNoDejaFilas()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(Preguntas::GuardarAntesDeSalir(), Respuesta::No);
    QString id;
    const int resultado = abrir(
        {},
        [](FRMDatosSociales& w) {
            escribir(caja(w, u"TXTRazonSocial"_s), u"NUEVA"_s);
            clic(boton(w, u"Salir"_s));
        },
        &id);
    // The caller refreshes its list and finds no such company.
    QCOMPARE(resultado, -1);
    // The window reports 5 as the new company's code although no row has been written. Code that
    // calls the window cannot take a code as proof that the company was stored.
    QCOMPARE(id, u"5"_s);
    QCOMPARE(base.Contar(u"EMPRESAS"_s, u"CODIGO = 5"_s), 0);
    QCOMPARE(base.Contar(u"EMPRESAIND"_s, u"CODIGO = 5"_s), 0);
}

// Answering Yes on leaving starts a save that may be refused, and then the window must not close.
// The first attempt stops at the missing name; once the name is typed, the second one saves and
// leaves.
void TstFRMDatosSociales::salirConGuardarQueSeDetieneQuedaAbierta()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    DialogosGuion guion;
    // The three messages are listed in the order they have to come: the question, the refusal
    // raised by the save that the Yes began, and the question again on the second "Salir".
    guion.Mensaje(Preguntas::GuardarAntesDeSalir(), Respuesta::Si)
        .Mensaje(rechazo(u"Ingrese la razón social de la empresa"_s))
        .Mensaje(Preguntas::GuardarAntesDeSalir(), Respuesta::Si);
    abrir({}, [&](FRMDatosSociales& w) {
        auto* objeto = hijo<QPlainTextEdit>(w, u"TXTObjetoSocial"_s);
        objeto->setFocus();
        QTest::keyClicks(objeto, u"Obras"_s);
        clic(boton(w, u"Salir"_s));
        // The user asked to save: the window stays open with what was typed.
        QVERIFY(w.isVisible());
        // The refused save has to leave the boxes alone; the purpose typed before it is the same
        // text that is stored at the end.
        QCOMPARE(objeto->toPlainText(), u"Obras"_s);
        escribir(caja(w, u"TXTRazonSocial"_s), u"OBRAS SRL"_s);
        clic(boton(w, u"Salir"_s));
    });
    // No company code is given in the query because this database starts without companies, so the
    // one just saved is the sole row.
    QCOMPARE(base.Valor(u"SELECT RAZONSOCIAL || '|' || OBJETOSOCIAL FROM EMPRESAIND"_s).toString(),
             u"OBRAS SRL|Obras"_s);
}

// Goes through a sole owner's company twice: first it is created, with owner and spouse found by
// their documents, and then it is opened again to see them loaded. Opening it again relies on the
// code 5 that the first half was given.
void TstFRMDatosSociales::personaFisicaConDuenoYConyuge()
{
    BaseDePrueba base;
    DialogosGuion guion;
    abrir({}, [](FRMDatosSociales& w) {
        escribir(caja(w, u"TXTRazonSocial"_s), u"PEREYRA RAUL"_s);
        // The date is typed so that there is something to remove: switching to a natural person
        // has to empty the society's boxes as well as hide them, or a date nobody can see would be
        // stored.
        escribir(caja(w, u"TXTFechaConsSoc"_s), u"01/05/2000"_s);
        clic(hijo<QRadioButton>(w, u"OPFisica"_s));
        // A sole owner closes in December and has no society dates nor members.
        QVERIFY(!caja(w, u"TXTFechaCierreEjer"_s)->isVisible());
        // The box is hidden but still holds the month to be stored, so it is read although the
        // user cannot see it. The query after the save finds the same 12 in CIERREEJER.
        QCOMPARE(caja(w, u"TXTFechaCierreEjer"_s)->text(), u"12"_s);
        for (const QString& nombre : {u"TXTFechaConsSoc"_s, u"TXTFechaVencSoc"_s, u"TXTAños"_s}) {
            QVERIFY(!caja(w, nombre)->isVisible());
            QVERIFY(caja(w, nombre)->text().isEmpty());
        }
        QVERIFY(!hijo<QAction>(w, u"MNUIntegrantes"_s)->isVisible());
        QVERIFY(hijo<QGroupBox>(w, u"FRMPersonaFisica"_s)->isVisible());
        QVERIFY(hijo<QCheckBox>(w, u"CHKCasado"_s)->isChecked());

        // Owner and spouse looked up by document, dots removed.
        elegir(hijo<QComboBox>(w, u"CBTipoDocDueño"_s), u"DNI"_s);
        // The number is typed with dots and the box is left. The dots go, giving 17844563, and
        // that is the number used to look up the person, whose names then fill their boxes.
        escribir(caja(w, u"TXTNroDocDueño"_s), u"17.844.563"_s);
        pasarA(caja(w, u"TXTApellidoDueño"_s));
        QCOMPARE(caja(w, u"TXTNroDocDueño"_s)->text(), u"17844563"_s);
        QCOMPARE(caja(w, u"TXTNombreDueño"_s)->text(), u"RAÚL ALBERTO"_s);
        QCOMPARE(caja(w, u"TXTApellidoDueño"_s)->text(), u"PEREYRA"_s);
        elegir(hijo<QComboBox>(w, u"CBTipoDoc"_s), u"DNI"_s);
        // The spouse goes through the same steps in her own boxes, and her CUIL is shown too. The
        // address typed afterwards belongs to the person, so it is checked in PERSONA and not in
        // the company's row.
        escribir(caja(w, u"TXTNroDocumento"_s), u"18.666.777"_s);
        pasarA(caja(w, u"TXTApellido"_s));
        QCOMPARE(caja(w, u"TXTNroDocumento"_s)->text(), u"18666777"_s);
        QCOMPARE(caja(w, u"TXTNombre"_s)->text(), u"NORMA ELENA"_s);
        QCOMPARE(caja(w, u"TXTcuitConyuge"_s)->text(), u"27186667779"_s);
        escribir(caja(w, u"TXTDomicilio"_s), u"catamarca 233"_s);
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    // IFNULL turns a missing date into the word NULL. It shows that the date typed at the start
    // was dropped and stored as no date, and it keeps the joined text from becoming NULL itself.
    QCOMPARE(base.Valor(u"SELECT SOCIEDAD || '|' || CIERREEJER || '|' || IFNULL(FECHACONSSOC, 'NULL') FROM "
                        u"EMPRESAIND WHERE CODIGO = 5"_s)
                 .toString(),
             u"N|12|NULL"_s);
    // The expected text is five columns in a row: DNI and 17844563 for the owner, S for the
    // marriage, DNI and 18666777 for the spouse. The owner's column names are quoted because they
    // contain an ñ.
    QCOMPARE(
        base.Valor(u"SELECT \"TIPODOCDUEÑO\" || \"NUMERODOCDUEÑO\" || CASADO || TIPODOC || NUMERODOC FROM "
                   u"EMPUNIPERSONAL WHERE EMPRESA = 5"_s)
            .toString(),
        u"DNI17844563SDNI18666777"_s);
    QCOMPARE(base.Valor(u"SELECT DOMICILIO FROM PERSONA WHERE NUMERODOC = '18666777'"_s).toString(),
             u"CATAMARCA 233"_s);

    // Loading the sole owner shows owner and spouse; an unknown document empties the names.
    guion.Mensaje(Preguntas::GuardarAntesDeSalir(), Respuesta::No);
    abrir(u"5"_s, [](FRMDatosSociales& w) {
        QVERIFY(hijo<QRadioButton>(w, u"OPFisica"_s)->isChecked());
        QCOMPARE(caja(w, u"TXTApellido"_s)->text(), u"SOSA"_s);
        // With the dots removed this is 99999, a number no stored person has, so both name boxes
        // have to be emptied and the previous owner's names must not stay beside another document.
        escribir(caja(w, u"TXTNroDocDueño"_s), u"99.999"_s);
        pasarA(caja(w, u"TXTApellidoDueño"_s));
        QVERIFY(caja(w, u"TXTNombreDueño"_s)->text().isEmpty());
        QVERIFY(caja(w, u"TXTApellidoDueño"_s)->text().isEmpty());
        // Unticking the marriage empties the spouse's document at once. The changes are then
        // dropped by the No scripted before the window was opened.
        hijo<QCheckBox>(w, u"CHKCasado"_s)->click();
        QVERIFY(caja(w, u"TXTNroDocumento"_s)->text().isEmpty());
        clic(boton(w, u"Salir"_s));
    });
}

// A case is a box, the text typed into it, the text it shows after it is left, and the message
// expected. An empty message means that the value is accepted.
void TstFRMDatosSociales::reglasDeCampos_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<QString>("mensaje");
    const QString cons = u"TXTFechaConsSoc"_s;
    const QString venc = u"TXTFechaVencSoc"_s;
    const QString formatoCons = u"La fecha de constitución de la sociedad debe tener el formato dd/mm/yyyy"_s;
    const QString mes = u"TXTFechaCierreEjer"_s;
    const QString mesNoValido = u"El mes de cierre del ejercicio comercial no es un mes de 1 a 12."_s;
    // The format is checked before the date: 1/5/2000 is a real day but fails on the number of
    // digits, whereas 31/02/2000 has the right shape and is refused as no date. The two faults
    // have different messages.
    QTest::newRow("día de una cifra") << cons << u"1/5/2000"_s << u"1/5/2000"_s << formatoCons;
    QTest::newRow("mes de una cifra") << cons << u"01/5/2000"_s << u"01/5/2000"_s << formatoCons;
    QTest::newRow("31 de febrero") << cons << u"31/02/2000"_s << u"31/02/2000"_s
                                   << u"La fecha de constitución de la sociedad no es válida."_s;
    // Characters a date cannot hold are dropped while typing: from 01-05/2000x the hyphen and the
    // x go and 0105/2000 is left. That text gets the message for an invalid date, not the one
    // about the format.
    QTest::newRow("letras descartadas") << cons << u"01-05/2000x"_s << u"0105/2000"_s
                                        << u"La fecha de constitución de la sociedad no es válida."_s;
    // A year of two digits passes the check, and the box goes on showing it as typed.
    QTest::newRow("año de dos cifras") << cons << u"01/05/20"_s << u"01/05/20"_s << QString();
    QTest::newRow("vencimiento")
        << venc << u"1/5/2000"_s << u"1/5/2000"_s
        << u"La fecha de vencimiento de la sociedad debe tener el formato dd/mm/yyyy"_s;
    // The limits of the range from both sides: 0 and 13 are refused and 12 is accepted.
    QTest::newRow("mes 13") << mes << u"13"_s << u"13"_s << mesNoValido;
    QTest::newRow("mes 0") << mes << u"0"_s << u"0"_s << mesNoValido;
    QTest::newRow("mes 12") << mes << u"12"_s << u"12"_s << QString();
    // The two halves guard against rounding. Rounding to the nearest even number would turn 3,5
    // into 4 and 2,5 into 2, both valid months, so a check made after such rounding would let them
    // through.
    QTest::newRow("mes 3,5, no abril") << mes << u"3,5"_s << u"3,5"_s << mesNoValido;
    QTest::newRow("mes 2,5, no febrero") << mes << u"2,5"_s << u"2,5"_s << mesNoValido;
    // A text that is no number at all has its own message, different from that of a number outside
    // 1 to 12.
    QTest::newRow("mes con letra") << mes << u"a"_s << u"a"_s
                                   << u"El mes de cierre del ejercicio comercial no es un número válido."_s;
    const QString prorroga = u"Debe expresar la prórroga en cantidad de años. Ingrese un número válido."_s;
    QTest::newRow("prórroga en palabras") << u"TXTAños"_s << u"dos"_s << u"dos"_s << prorroga;
    // A negative extension moves the expiry back and is accepted while the resulting date exists:
    // one year before 2104 does. With -32768 the sum is 2104 - 32768 = -30664, and that is
    // refused.
    QTest::newRow("prórroga negativa") << u"TXTAños"_s << u"-1"_s << u"-1"_s << QString();
    // 32768 is one more than the largest signed 16-bit number, so this case fails if the value
    // ever passes through an integer of that size.
    QTest::newRow("prórroga de más de 16 bits") << u"TXTAños"_s << u"32768"_s << u"32768"_s << QString();
    // The society expires on 15/03/2104: back to a date before year 1.
    QTest::newRow("prórroga antes del año 1") << u"TXTAños"_s << u"-32768"_s << u"-32768"_s << prorroga;
}

// Types one value, leaves its box and checks the text, the message and where the focus is. The
// legal person is used because it shows the boxes for the dates, the month and the extension.
void TstFRMDatosSociales::reglasDeCampos()
{
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, mostrado);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    DialogosGuion guion;
    // The refusal is scripted for the cases that expect one, and the question on leaving for all
    // of them, since the box was typed into in each case. It is answered No, so the database is
    // not written.
    if (!mensaje.isEmpty())
        guion.Mensaje(rechazo(mensaje));
    guion.Mensaje(Preguntas::GuardarAntesDeSalir(), Respuesta::No);
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        QLineEdit* cuadro = ::caja(w, caja);
        escribir(cuadro, tecleado);
        pasarA(::caja(w, u"TXTRazonSocial"_s));
        QCOMPARE(cuadro->text(), mostrado);
        // A refused value keeps the focus in its box.
        QCOMPARE(QApplication::focusWidget() == cuadro, !mensaje.isEmpty());
        clic(boton(w, u"Salir"_s));
    });
}

// Different ways of typing the same month: 3,0 and 03 are both the number 3. The expected value is
// compared with the stored text and with what the box shows after saving.
void TstFRMDatosSociales::mesCierreGuardaElNumeroLeido_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("decimales en cero") << u"3,0"_s << u"3"_s;
    QTest::newRow("cero a la izquierda") << u"03"_s << u"3"_s;
    QTest::newRow("diciembre") << u"12,0"_s << u"12"_s;
}

// The month stored is the number read, never the text typed, so that every reader finds the same month;
// once saved, the box shows it as stored.
void TstFRMDatosSociales::mesCierreGuardaElNumeroLeido()
{
    // The box is not left by hand before "Guardar", so the save itself has to bring the typed text
    // to its plain number.
    QFETCH(QString, tecleado);
    QFETCH(QString, guardado);
    BaseDePrueba base;
    DialogosGuion guion;
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        escribir(caja(w, u"TXTFechaCierreEjer"_s), tecleado);
        clic(boton(w, u"Guardar"_s));
        QCOMPARE(caja(w, u"TXTFechaCierreEjer"_s)->text(), guardado);
        clic(boton(w, u"Salir"_s));
    });
    QCOMPARE(
        base.Valor(u"SELECT CIERREEJER FROM EMPRESAIND WHERE CODIGO = ?"_s, {Fixture::kJuridica}).toString(),
        guardado);
    QCOMPARE(guion.Pendientes(), 0);
}

// Texts that name a month but are not in its plain form. Typed by a user, 12,0 would be stored as
// 12; found in the database and not edited, it has to stay 12,0.
void TstFRMDatosSociales::mesCierreGuardadoSinEditar_data()
{
    QTest::addColumn<QString>("guardado");
    QTest::newRow("decimales en cero") << u"12,0"_s;
    QTest::newRow("blanco a la izquierda") << u" 3"_s;
}

// A closing month stored as an earlier build wrote it is a month all the same: "Guardar" with no edit
// keeps its text as stored, and the box goes on showing it.
void TstFRMDatosSociales::mesCierreGuardadoSinEditar()
{
    QFETCH(QString, guardado);
    BaseDePrueba base;
    // The value is written by SQL, since the window would not store it in this form. It is
    // confirmed before the window opens, so that the window loads it as committed data.
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET CIERREEJER = ? WHERE CODIGO = ?"_s,
                             {guardado, Fixture::kJuridica});
    base.Confirmar();
    // The snapshot is taken after the setup, so it already contains the unusual month. Taken
    // earlier, it would report the test's own change as one made by the window.
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        QCOMPARE(caja(w, u"TXTFechaCierreEjer"_s)->text(), guardado);
        clic(boton(w, u"Guardar"_s));
        QCOMPARE(caja(w, u"TXTFechaCierreEjer"_s)->text(), guardado);
        clic(boton(w, u"Salir"_s));
    });
    // The comparison is limited to the table named in the last argument. An empty list means that
    // no cell of EMPRESAIND differs between the two snapshots.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"EMPRESAIND"_s}), QStringList());
    QCOMPARE(guion.Pendientes(), 0);
}

// An extension typed while the expiry box is empty passes its box; the expiry typed afterwards takes it
// before year 1, and "Guardar" refuses it in its box, storing nothing. A long extension forward is saved.
void TstFRMDatosSociales::prorrogaConElVencimientoTecleadoDespues()
{
    BaseDePrueba base;
    DialogosGuion guion;
    // One refusal is scripted although the extension is checked twice. The first check, with no
    // expiry to count from, must be silent; the message belongs to the save.
    guion.Mensaje(rechazo(u"Debe expresar la prórroga en cantidad de años. Ingrese un número válido."_s));
    const QString guardadas =
        u"SELECT FECHAVENCSOC || '|' || IFNULL(PRORROGAVENCSOC, 'NULL') FROM EMPRESAIND "
        u"WHERE CODIGO = ?"_s;
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        QLineEdit* vencimiento = caja(w, u"TXTFechaVencSoc"_s);
        QLineEdit* anios = caja(w, u"TXTAños"_s);
        // The expiry has to be emptied first. With 15/03/2104 in its box, -32768 would be refused
        // as soon as the extension was left, as the last case of reglasDeCampos shows.
        escribir(vencimiento, QString());
        escribir(anios, u"-32768"_s);
        pasarA(vencimiento);
        QCOMPARE(QApplication::focusWidget(), vencimiento); // no message: no expiry to go back from
        escribir(vencimiento, u"15/03/2104"_s);
        clic(boton(w, u"Guardar"_s));
        // A refused save puts the user in the box to correct, which is the extension, even though
        // the expiry was the last one typed.
        QCOMPARE(QApplication::focusWidget(), anios);
        // Pendientes counts the scripted steps not used yet. Checked here, inside the action, it
        // proves that the refusal came from this "Guardar" and not from the second one further
        // down.
        QCOMPARE(guion.Pendientes(), 0);
        // The database still holds an extension of 0, so the refused save wrote neither of the two
        // boxes.
        QCOMPARE(base.Valor(guardadas, {kJuridica}).toString(), u"2104-03-15|0"_s);
        // Forward, the same distance is accepted: 2104 + 32768 gives the year 34872, and the
        // extension is stored in full.
        escribir(anios, u"32768"_s);
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    QCOMPARE(base.Valor(guardadas, {kJuridica}).toString(), u"2104-03-15|32768"_s);
}

// "Guardar" with the extension untouched leaves it as stored: NULL stays NULL, a part of a year is kept
// exactly and a whole number of years whole.
void TstFRMDatosSociales::prorrogaGuardadaSinEditar_data()
{
    // A case gives the value stored beforehand, the text its box has to show, with a decimal
    // comma, and the type and value expected after an untouched save, with a point as SQL writes
    // it.
    QTest::addColumn<QVariant>("guardada");
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<QString>("despues"); // typeof and value read back
    QTest::newRow("nula") << QVariant() << QString() << u"null|"_s;
    // The value is bound as a 64-bit integer so that SQLite stores it as an integer; after the
    // save it must still be one and not have turned into a real or a text.
    QTest::newRow("entera") << QVariant(qint64(2)) << u"2"_s << u"integer|2"_s;
    QTest::newRow("1,4 años") << QVariant(1.4) << u"1,4"_s << u"real|1.4"_s;
    QTest::newRow("fracción negativa") << QVariant(-0.5) << u"-0,5"_s << u"real|-0.5"_s;
}

void TstFRMDatosSociales::prorrogaGuardadaSinEditar()
{
    QFETCH(QVariant, guardada);
    QFETCH(QString, mostrada);
    QFETCH(QString, despues);
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET PRORROGAVENCSOC = ? WHERE CODIGO = ?"_s,
                             {guardada, kJuridica});
    base.Confirmar();
    DialogosGuion guion;
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        QCOMPARE(caja(w, u"TXTAños"_s)->text(), mostrada);
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    // typeof tells apart values that look alike once converted to text. A NULL gives "null|",
    // since IFNULL supplies an empty text for the second half; an extension rewritten as an empty
    // text would give "text|" and fail.
    QCOMPARE(
        base.Valor(u"SELECT typeof(PRORROGAVENCSOC) || '|' || IFNULL(PRORROGAVENCSOC, '') FROM EMPRESAIND "
                   u"WHERE CODIGO = ?"_s,
                   {kJuridica})
            .toString(),
        despues);
}

// "Guardar" with nothing typed leaves the company's row as stored: a NULL social object stays NULL.
void TstFRMDatosSociales::objetoSocialNuloQuedaNulo()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET OBJETOSOCIAL = NULL WHERE CODIGO = ?"_s, {kJuridica});
    base.Confirmar();
    // The NULL is part of the first snapshot. The box can show it as no more than empty, so this
    // comparison is what notices a save that wrote an empty text in its place.
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"EMPRESAIND"_s}), QStringList());
}

// An extension stored as a text (a database edited by hand) opens the window all the same: its box shows
// it as stored, and "Guardar" refuses it, naming the company, until a number of years is typed.
void TstFRMDatosSociales::prorrogaGuardadaQueNoEsNumero()
{
    BaseDePrueba base;
    // The quotes matter: '1,4' with a comma is no number to SQLite, so it stays a text in the
    // column.
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET PRORROGAVENCSOC = '1,4' WHERE CODIGO = ?"_s,
                             {kJuridica});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(
        aviso(u"El valor de la prórroga de la sociedad guardado para la empresa %1 no es un número "
              u"válido: «1,4». Corríjalo antes de continuar."_s.arg(Fixture::kRazonSocialJuridica)));
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        QLineEdit* anios = caja(w, u"TXTAños"_s);
        // The box looks exactly as it does for a stored real 1.4 in prorrogaGuardadaSinEditar,
        // where an untouched save is accepted. What differs is the type of the stored value, so
        // the window cannot judge this case by the text in the box.
        QCOMPARE(anios->text(), u"1,4"_s);
        clic(boton(w, u"Guardar"_s));
        // The message has already been shown at this point, by the first "Guardar". The second
        // one, with 2 typed, has no message scripted for it and must raise none.
        QCOMPARE(guion.Pendientes(), 0);
        QCOMPARE(QApplication::focusWidget(), anios);
        escribir(anios, u"2"_s);
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    QCOMPARE(base.Valor(u"SELECT typeof(PRORROGAVENCSOC) || '|' || PRORROGAVENCSOC FROM EMPRESAIND "
                        u"WHERE CODIGO = ?"_s,
                        {kJuridica})
                 .toString(),
             u"integer|2"_s);
}

// Adds, changes and deletes phones of one address over two saves made with the same window open.
// It checks the keys as well as the numbers, because after the first save the list has to know
// which phones are already stored.
void TstFRMDatosSociales::telefonosEnDosGuardados()
{
    BaseDePrueba base;
    DialogosGuion guion;
    const int legal = Fixture::kDomicilioLegalJuridica;
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        QCOMPARE(caja(w, u"TXTDirLegal"_s)->text(), u"AV. BELGRANO 845"_s);
        QCOMPARE(hijo<QComboBox>(w, u"DCProvincia"_s)->currentText(), u"VALDORA"_s);
        QCOMPARE(hijo<QComboBox>(w, u"DCLocalidad"_s)->currentText(), u"VALDORA"_s);
        auto* lista = hijo<QComboBox>(w, u"CBTelefonosLegal"_s);
        QCOMPARE(lista->count(), 2);
        QCOMPARE(lista->toolTip(), u"0380-4427788"_s);

        // The prompts are answered in the order of the clicks: the new phone first, then the
        // changed one. The two prompts are worded differently, one of them with a colon, and the
        // script has to match that.
        guion.Ingreso(u"Número"_s, u"Número de teléfono..."_s, u"0380-4420000"_s)
            .Ingreso(u"Número:"_s, u"Número de Teléfono..."_s, u"0380-4427700"_s);
        // The list goes from two phones to three; the first is changed to 0380-4427700 and the
        // second is deleted, which leaves two. The new phone had no key of its own until the save,
        // so it can take the 2 that was freed.
        clic(hijo<QPushButton>(w, u"CMDNuevoTelLegal"_s));
        lista->setCurrentIndex(0);
        clic(hijo<QPushButton>(w, u"CMDModificarTelLegal"_s));
        lista->setCurrentIndex(1);
        clic(hijo<QPushButton>(w, u"CMDEliminarTelLegal"_s));
        QCOMPARE(lista->count(), 2);
        clic(boton(w, u"Guardar"_s));
        // The deleted phone's key is free again inside the transaction: highest of the address plus 1.
        QCOMPARE(telefonos(base, legal), (QStringList{u"1:0380-4427700"_s, u"2:0380-4420000"_s}));

        // Second save: the phone of the first save is not inserted again, and deleting it removes it.
        guion.Ingreso(u"Número"_s, u"Número de teléfono..."_s, u"0380-4421111"_s);
        clic(hijo<QPushButton>(w, u"CMDNuevoTelLegal"_s));
        clic(boton(w, u"Guardar"_s));
        QCOMPARE(telefonos(base, legal),
                 (QStringList{u"1:0380-4427700"_s, u"2:0380-4420000"_s, u"3:0380-4421111"_s}));
        // The phone is looked up by its number and not by its position. It was new in the first
        // save and is now a stored row with key 2, so deleting it has to remove that row.
        lista->setCurrentIndex(lista->findText(u"0380-4420000"_s));
        clic(hijo<QPushButton>(w, u"CMDEliminarTelLegal"_s));
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    // The remaining phones keep keys 1 and 3. Deleting does not renumber them, and the gap stays.
    QCOMPARE(telefonos(base, legal), (QStringList{u"1:0380-4427700"_s, u"3:0380-4421111"_s}));
}

// Gives a company an address it did not have, in the third tab, with one phone. Saving has to
// create the address, its link to the company and the phone together.
void TstFRMDatosSociales::domicilioEnLaProvincia()
{
    BaseDePrueba base;
    DialogosGuion guion;
    // The second prompt is answered with nullopt, which stands for cancelling it. The list must
    // then still hold the one phone.
    guion.Ingreso(u"Número"_s, u"Número de teléfono..."_s, u"0380-4400001"_s)
        .Ingreso(u"Número"_s, u"Número de teléfono..."_s, std::nullopt);
    abrir(kFisica, [&](FRMDatosSociales& w) {
        auto* lista = hijo<QComboBox>(w, u"CBTelVLD"_s);
        // With no address stored, the phone list and the delete button start disabled. The list is
        // enabled by its first phone, and the button is checked again after the save.
        QVERIFY(!lista->isEnabled());
        QVERIFY(!hijo<QPushButton>(w, u"CMDEliminarDomVLD"_s)->isEnabled());
        // The third tab is brought to the front first, because its box and buttons are used with
        // real keys and clicks, which need them to be visible.
        hijo<QTabWidget>(w, u"SSTDomicilios"_s)->setCurrentIndex(2);
        escribir(caja(w, u"TXTDirVLD"_s), u"san martin 50"_s);
        clic(hijo<QPushButton>(w, u"CMDNuevoTelVLD"_s));
        clic(hijo<QPushButton>(w, u"CMDNuevoTelVLD"_s)); // cancelled: nothing added
        QCOMPARE(lista->count(), 1);
        QVERIFY(lista->isEnabled());
        clic(boton(w, u"Guardar"_s));
        QVERIFY(hijo<QPushButton>(w, u"CMDEliminarDomVLD"_s)->isEnabled());
        clic(boton(w, u"Salir"_s));
    });
    // The next ID of the whole table, technical representatives' addresses included.
    QCOMPARE(base.Valor(u"SELECT MAX(ID) FROM DOMICILIO"_s).toInt(), 8);
    // The address is stored in capitals, and the expected N11 is its TIPO followed by locality 1
    // and province 1. The test chose neither of the two places.
    QCOMPARE(
        base.Valor(u"SELECT DIRECCION || '|' || TIPO || LOCALIDAD || PROVINCIA FROM DOMICILIO WHERE ID = 8"_s)
            .toString(),
        u"SAN MARTIN 50|N11"_s);
    QCOMPARE(base.Contar(u"DOMICILIOSEMP"_s, u"EMPRESA = ? AND IDDOMICILIO = 8"_s, {Fixture::kFisica}), 1);
    QCOMPARE(telefonos(base, 8), QStringList{u"1:0380-4400001"_s});
}

// Deletes an address after refusing to do so once. The company starts with three addresses, and
// two of them have to remain linked.
void TstFRMDatosSociales::eliminarDomicilio()
{
    BaseDePrueba base;
    DialogosGuion guion;
    const auto pregunta = Preguntas::Eliminacion(u"¿Está seguro de la eliminación del domicilio regal?"_s,
                                                 Preguntas::Forma::Confirmacion);
    // The same question comes twice and gets different answers. After Cancelar the address still
    // has to be in its box; after Aceptar the tab is emptied.
    guion.Mensaje(pregunta, Respuesta::Cancelar).Mensaje(pregunta, Respuesta::Aceptar);
    const int real = Fixture::kDomicilioRealJuridica;
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        auto* eliminar = hijo<QPushButton>(w, u"CMDEliminarDomReal"_s);
        // The buttons of the second tab cannot be clicked while another tab covers them.
        hijo<QTabWidget>(w, u"SSTDomicilios"_s)->setCurrentIndex(1);
        clic(eliminar);
        QCOMPARE(caja(w, u"TXTDirReal"_s)->text(), u"RUTA NACIONAL 38 KM 3,5"_s);
        clic(eliminar);
        QVERIFY(caja(w, u"TXTDirReal"_s)->text().isEmpty());
        QVERIFY(hijo<QComboBox>(w, u"DCProvinciaReal"_s)->currentText().isEmpty());
        QVERIFY(hijo<QComboBox>(w, u"DCLocalidadReal"_s)->currentText().isEmpty());
        // With the address gone there is nothing left to delete or to hang a phone on, so the
        // button and the phone list are both disabled before the save.
        QVERIFY(!eliminar->isEnabled());
        QVERIFY(!hijo<QComboBox>(w, u"CBTelREal"_s)->isEnabled());
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    // The address goes with its link and its phones; the other two stay.
    QCOMPARE(base.Contar(u"DOMICILIO"_s, u"ID = ?"_s, {real}), 0);
    QCOMPARE(base.Contar(u"DOMICILIOSEMP"_s, u"IDDOMICILIO = ?"_s, {real}), 0);
    QCOMPARE(base.Contar(u"TELEFONODOMICILIO"_s, u"DOMICILIO = ?"_s, {real}), 0);
    QCOMPARE(base.Contar(u"DOMICILIOSEMP"_s, u"EMPRESA = ?"_s, {Fixture::kJuridica}), 2);
}

// Adds a locality from the company window, through the small window that asks for its name. It
// follows the refusals on the way: no province chosen, then a blank name.
void TstFRMDatosSociales::nuevaLocalidad()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    // The registry's own province ships its capital alone.
    base.Insertar(u"LOCALIDAD"_s, {{u"CODIGOLOC"_s, 7}, {u"NOMBRE"_s, u"AZUL"_s}, {u"PROVINCIA"_s, 1}});
    // A locality of another province with a higher code. The new one has to get 7 + 1 = 8, counted
    // inside province 1; counting over the whole table would give 21.
    base.Insertar(u"LOCALIDAD"_s, {{u"CODIGOLOC"_s, 20}, {u"NOMBRE"_s, u"OTRA"_s}, {u"PROVINCIA"_s, 3}});
    base.Confirmar();
    const QString provincia = base.Valor(u"SELECT NOMBRE FROM PROVINCIA WHERE CODIGOPROV = 1"_s).toString();
    DialogosGuion guion;
    // Four messages in the order they have to appear: the refusal without a province, the question
    // naming the chosen one, the refusal of a blank name inside the small window, and the question
    // on leaving, answered No.
    guion.Mensaje(rechazo(u"Seleccione una provincia."_s))
        .Mensaje({u"Ingresa una nueva localidad para la provincia "_s + provincia, u"Información..."_s,
                  Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo},
                 Respuesta::Si)
        .Mensaje(rechazo(u"Debe ingresar el nombre."_s))
        .Mensaje(Preguntas::GuardarAntesDeSalir(), Respuesta::No);
    // Drives the small window when it opens. It is handed to abrir as the nested step, so it is
    // queued before the company window is shown.
    const auto nombre = [](VentanasGuion& ventanas) {
        ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& d) {
            QCOMPARE(d.windowTitle(), u"Datos de la Localidad..."_s);
            // This click makes the small window raise the third scripted message; the window has
            // to stay open so that the name can be typed.
            clic(d.BotonAceptar()); // a blank name is refused
            QVERIFY(d.isVisible());
            Teclear(d.TXTNombre, u"tandil"_s);
            QTest::keyClick(d.TXTNombre, Qt::Key_Return); // Enter accepts, as "Aceptar" does
            QVERIFY(!d.isVisible());
        });
    };
    abrir(
        {},
        [&](FRMDatosSociales& w) {
            escribir(caja(w, u"TXTRazonSocial"_s), u"OBRAS SRL"_s);
            clic(hijo<QPushButton>(w, u"CMDNuevaLoc0"_s));
            elegir(hijo<QComboBox>(w, u"DCProvincia"_s), provincia);
            // Choosing the province fills the list with its own localities: the one it came with
            // and the one inserted above. The locality of province 3 is not among them.
            QCOMPARE(hijo<QComboBox>(w, u"DCLocalidad"_s)->count(), 2);
            clic(hijo<QPushButton>(w, u"CMDNuevaLoc0"_s));
            // The new locality is selected as soon as its window closes, in capitals like the
            // other names.
            QCOMPARE(hijo<QComboBox>(w, u"DCLocalidad"_s)->currentText(), u"TANDIL"_s);
            clic(boton(w, u"Salir"_s));
        },
        nullptr, nombre);
    // The highest code of the province plus 1; the new locality was committed on its own and survives
    // leaving without saving, the new company, never saved, does not.
    QCOMPARE(base.Valor(u"SELECT NOMBRE FROM LOCALIDAD WHERE PROVINCIA = 1 AND CODIGOLOC = 8"_s).toString(),
             u"TANDIL"_s);
    QCOMPARE(base.Contar(u"EMPRESAS"_s), 0);
}

// Checks what the company window does before it lets a toolbar window open: it wants the company
// stored, for one of them also the date of constitution, and it saves pending changes first. The
// functions in barra record what they were given.
void TstFRMDatosSociales::barraDeHerramientas()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    // Stand-ins of the windows of other areas: each writes on a connection of its own, as they do.
    QStringList abiertas;
    // Makes the function for one button. It keeps a copy of clave, because the reference would no
    // longer be valid when the button is pressed, and a reference to the list, which outlives the
    // window.
    const auto ventana = [&](const QString& clave) {
        return [&abiertas, clave](const ContextoBarraEmpresa& c) {
            Conexion propia;
            // Writing on a second connection works as long as the company window has no write of
            // its own open at that moment. The update therefore also checks that its save was
            // confirmed before this function was called.
            propia.Ejecutar(u"UPDATE EMPRESAIND SET CUIT = '30712345671' WHERE CODIGO = ?"_s, {c.codigo});
            // The name is read from the database and not from the context, so the entry shows what
            // another connection can see. The code and the date come from the context.
            abiertas.append(clave + u'|' + c.codigo + u'|' + c.fechaConsSoc + u'|' +
                            propia.Valor(u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s, {c.codigo})
                                .toString());
            propia.Confirmar();
        };
    };
    VentanasEmpresa barra;
    barra.Contador = ventana(u"MNUContador"_s);
    barra.Referencias = ventana(u"MNUReferencias"_s);
    barra.Inscripciones = ventana(u"MNUInscripciones"_s);

    DialogosGuion guion;
    // Neither of these two clicks opens a window. The first comes before the company has been
    // saved, the second after it was saved without a date of constitution, so the recorded list
    // has no entry for them.
    guion.Mensaje(aviso(u"Primero debe guardar los datos."_s))
        .Mensaje(aviso(u"Primero debe carga la fecha de constitución de la sociedad"_s));
    abrir(
        {},
        [&](FRMDatosSociales& w) {
            QVERIFY(!hijo<QAction>(w, u"MNUHolding"_s)->isEnabled()); // its window is not built yet
            QCOMPARE(hijo<QAction>(w, u"MNUHolding"_s)->toolTip(),
                     u"Grupos o Asociaciones con otras Empresas"_s);
            hijo<QAction>(w, u"MNUContador"_s)->trigger();
            escribir(caja(w, u"TXTRazonSocial"_s), u"OBRAS SRL"_s);
            clic(boton(w, u"Guardar"_s));
            hijo<QAction>(w, u"MNUInscripciones"_s)->trigger();

            // Unsaved changes are saved before a window that writes opens.
            escribir(caja(w, u"TXTRazonSocial"_s), u"OBRAS S.R.L."_s);
            // This supplies the date the second message asked for, so MNUInscripciones opens when
            // it is pressed again.
            escribir(caja(w, u"TXTFechaConsSoc"_s), u"02/03/2004"_s);
            hijo<QAction>(w, u"MNUReferencias"_s)->trigger();
            // Nothing has been typed since the previous button saved, yet the three functions have
            // to receive the same code, date and name.
            hijo<QAction>(w, u"MNUInscripciones"_s)->trigger();
            hijo<QAction>(w, u"MNUContador"_s)->trigger();
            clic(boton(w, u"Salir"_s));
        },
        nullptr, {}, barra);
    QCOMPARE(abiertas, (QStringList{u"MNUReferencias|1|02/03/2004|OBRAS S.R.L."_s,
                                    u"MNUInscripciones|1|02/03/2004|OBRAS S.R.L."_s,
                                    u"MNUContador|1|02/03/2004|OBRAS S.R.L."_s}));
    // The CUIT was written from outside while the company window was open. It is still there after
    // leaving, so the window did not put its older copy of the row over it.
    QCOMPARE(base.Valor(u"SELECT CUIT FROM EMPRESAIND"_s).toString(), u"30712345671"_s);
}

// Three toolbar windows can change a person, and the company window has to read its owner and
// spouse again after each of them. The cases differ in the button alone.
void TstFRMDatosSociales::ventanasDePersonasRefrescanDuenoYConyuge_data()
{
    QTest::addColumn<QString>("clave");
    QTest::newRow("integrantes") << u"MNUIntegrantes"_s;
    QTest::newRow("apoderados") << u"MNUApoderados"_s;
    QTest::newRow("contador") << u"MNUContador"_s;
}

// A role's window renames the owner and edits the spouse, also the company's accountant (her surname):
// the frame shows them as stored, with nothing to save, and the company window's "Guardar" keeps them.
void TstFRMDatosSociales::ventanasDePersonasRefrescanDuenoYConyuge()
{
    QFETCH(QString, clave);
    BaseDePrueba base;
    VentanasEmpresa barra;
    // Plays the part of the other window: it renames the owner and changes the spouse's name,
    // surname and address on its own connection, and confirms before returning. The company window
    // can see the changes from then on.
    const AbrirVentanaEmpresa editar = [](const ContextoBarraEmpresa&) {
        Conexion propia;
        propia.Ejecutar(u"UPDATE PERSONA SET NOMBRE = 'RAÚL' WHERE NUMERODOC = ?"_s,
                        {Fixture::kDueno.numero});
        propia.Ejecutar(u"UPDATE PERSONA SET NOMBRE = 'NORMA', APELLIDO = 'SOSA DE PEREYRA', "
                        u"DOMICILIO = 'SAN MARTÍN 12' WHERE NUMERODOC = ?"_s,
                        {Fixture::kConyuge.numero});
        propia.Confirmar();
    };
    (clave == u"MNUIntegrantes"_s  ? barra.Integrantes
     : clave == u"MNUApoderados"_s ? barra.Apoderados
                                   : barra.Contador) = editar;
    DialogosGuion guion;
    abrir(
        kFisica,
        [&](FRMDatosSociales& w) {
            // The old name is checked first, so that the new one seen after the button proves a
            // refresh and not a late first load.
            QCOMPARE(caja(w, u"TXTNombreDueño"_s)->text(), u"RAÚL ALBERTO"_s);
            hijo<QAction>(w, clave)->trigger();
            QCOMPARE(caja(w, u"TXTNombreDueño"_s)->text(), u"RAÚL"_s);
            // The spouse's boxes are looked for inside her frame, by the names they have there.
            QWidget* conyuge = hijo<QWidget>(w, u"FRMConyuge"_s);
            QCOMPARE(hijo<QLineEdit>(*conyuge, u"TXTNombre"_s)->text(), u"NORMA"_s);
            QCOMPARE(hijo<QLineEdit>(*conyuge, u"TXTApellido"_s)->text(), u"SOSA DE PEREYRA"_s);
            QCOMPARE(hijo<QLineEdit>(*conyuge, u"TXTDomicilio"_s)->text(), u"SAN MARTÍN 12"_s);
            // Filling the boxes again must not count as an edit. Otherwise the user would be asked
            // to save changes that are already stored.
            QVERIFY(!w.Modificado());
            clic(boton(w, u"Guardar"_s));
            clic(boton(w, u"Salir"_s));
        },
        nullptr, {}, barra);
    QCOMPARE(guion.Pendientes(), 0);
    // After the save the names are still the ones written from outside. A window that saved the
    // values it first loaded would bring RAÚL ALBERTO back.
    QCOMPARE(
        base.Valor(u"SELECT NOMBRE FROM PERSONA WHERE NUMERODOC = ?"_s, {Fixture::kDueno.numero}).toString(),
        u"RAÚL"_s);
    QCOMPARE(
        base.Valor(u"SELECT NOMBRE || '|' || APELLIDO || '|' || DOMICILIO FROM PERSONA WHERE NUMERODOC = ?"_s,
                   {Fixture::kConyuge.numero})
            .toString(),
        u"NORMA|SOSA DE PEREYRA|SAN MARTÍN 12"_s);
}

// Company 2's legal representatives: "Nuevo", the owner's document, a phone; then "Modificar", the owner's
// document corrected: the owner's frame follows it, and "Guardar" keeps the owner, his CUIL and his
// technical representation under the corrected document.
void TstFRMDatosSociales::duenoSigueLaCorreccionDeSuRepresentante()
{
    BaseDePrueba base;
    const PersonasRepo::Documento dueno{Fixture::kDueno.tipo, Fixture::kDueno.numero};
    const PersonasRepo::Documento corregido{u"DNI"_s, u"17844564"_s};
    // Counts a document's rows in the table of persons, in that of legal representatives and in
    // that of technical ones, and joins the counts. "1 1 1" means present once in each, and "0 0
    // 0" that the number is gone from all three.
    const auto filas = [&](const PersonasRepo::Documento& d) {
        QStringList r;
        for (const QString& tabla : {u"PERSONA"_s, u"REPLEGALEMP"_s, u"DIRTECNICOEMP"_s})
            r.append(
                QString::number(base.Contar(tabla, u"TIPODOC = ? AND NUMERODOC = ?"_s, {d.tipo, d.numero})));
        return r.join(u' ');
    };
    // Read before the window opens, so that it can be compared with the CUIL found under the
    // corrected number at the end.
    const QString cuil =
        base.Valor(u"SELECT CUIL FROM PERSONA WHERE NUMERODOC = ?"_s, {dueno.numero}).toString();
    DialogosGuion guion;
    abrir(
        kFisica,
        [&](FRMDatosSociales& w) {
            // The first click adds the owner as a representative and the second opens that entry
            // to correct it. Each waits for its dialogue to close, and the two scripted steps
            // below answer them in this order.
            clic(hijo<QPushButton>(w, u"CMDNuevoRepLegal"_s));
            clic(hijo<QPushButton>(w, u"CMDModificarRepLegal"_s));
            QCOMPARE(caja(w, u"TXTNroDocDueño"_s)->text(), corregido.numero);
            QCOMPARE(caja(w, u"TXTApellidoDueño"_s)->text(), u"PEREYRA"_s);
            clic(boton(w, u"Guardar"_s));
            clic(boton(w, u"Salir"_s));
        },
        nullptr,
        [&](VentanasGuion& ventanas) {
            ventanas.Esperar<FRMNuevoRepLegal>([&](FRMNuevoRepLegal& d) {
                d.CBTipoDoc->setCurrentIndex(d.CBTipoDoc->findText(dueno.tipo));
                escribir(d.TXTNroDocumento, dueno.numero);
                // Leaving the number box comes before typing the phone, as it would for a user, so
                // whatever the dialogue does with the number is done by then.
                pasarA(d.TXTTelefono);
                escribir(d.TXTTelefono, u"0380-4411223"_s);
                clic(d.BotonAceptar());
            });
            ventanas.Esperar<FRMNuevoRepLegal>([&](FRMNuevoRepLegal& d) {
                // One digit changes, from 17844563 to 17844564. This has to be treated as the same
                // person with a corrected document, not as a second person.
                escribir(d.TXTNroDocumento, corregido.numero);
                pasarA(d.TXTTelefono);
                clic(d.BotonAceptar());
            });
        });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(
        base.Valor(u"SELECT \"TIPODOCDUEÑO\" || \"NUMERODOCDUEÑO\" FROM EMPUNIPERSONAL WHERE EMPRESA = ?"_s,
                   {Fixture::kFisica})
            .toString(),
        corregido.tipo + corregido.numero);
    // No row may stay under the old number, and the new one must have exactly one in each table:
    // the correction moves the rows and does not copy them.
    QCOMPARE(filas(dueno), u"0 0 0"_s);
    QCOMPARE(filas(corregido), u"1 1 1"_s);
    QCOMPARE(base.Valor(u"SELECT CUIL FROM PERSONA WHERE NUMERODOC = ?"_s, {corregido.numero}).toString(),
             cuil);
}

void TstFRMDatosSociales::representanteEscritoConservaLoEditado_data()
{
    QTest::addColumn<QString>("numero");    // the owner's or the spouse's, also a legal representative
    QTest::addColumn<QString>("marco");     // the frame of the person's boxes
    QTest::addColumn<QString>("apellido");  // typed in the company window
    QTest::addColumn<QString>("corregido"); // the number typed in the representative's dialog; empty: kept
    // Four cases: the owner and the spouse, each with the document corrected and with the number
    // kept. An empty last column means that the number box of the dialogue is not touched.
    QTest::newRow("cónyuge, documento corregido")
        << Fixture::kConyuge.numero << u"FRMConyuge"_s << u"SOSA DE PEREYRA"_s << u"18666778"_s;
    QTest::newRow("cónyuge, sólo el teléfono")
        << Fixture::kConyuge.numero << u"FRMConyuge"_s << u"SOSA DE PEREYRA"_s << QString();
    QTest::newRow("dueño, documento corregido")
        << Fixture::kDueno.numero << u"FRMPersonaFisica"_s << u"PEREYRA LÓPEZ"_s << u"17844564"_s;
    QTest::newRow("dueño, sólo el teléfono")
        << Fixture::kDueno.numero << u"FRMPersonaFisica"_s << u"PEREYRA LÓPEZ"_s << QString();
}

// The owner or the spouse, also a legal representative of company 2: the surname edited in the owner's
// frame, then the representative changed in the legal representatives' frame (the document corrected, or
// the phone only, and the first names): the frame follows the document and the names stored now where it
// showed them as stored, keeps the surname typed, and "Guardar" stores it under the person's document.
void TstFRMDatosSociales::representanteEscritoConservaLoEditado()
{
    QFETCH(QString, numero);
    QFETCH(QString, marco);
    QFETCH(QString, apellido);
    QFETCH(QString, corregido);
    BaseDePrueba base;
    // Makes the person a representative of the company before the window opens, so that the grid
    // has a row to select. The phone "1" is there to be replaced.
    base.Insertar(u"REPLEGAL"_s,
                  {{u"TIPODOC"_s, u"DNI"_s}, {u"NUMERODOC"_s, numero}, {u"TELEFONO"_s, u"1"_s}});
    base.Insertar(u"REPLEGALEMP"_s,
                  {{u"TIPODOC"_s, u"DNI"_s}, {u"NUMERODOC"_s, numero}, {u"EMPRESA"_s, Fixture::kFisica}});
    base.Confirmar();
    // The frame decides the rest: which three boxes are read and which column of EMPUNIPERSONAL
    // holds the number.
    const bool esDueno = marco == u"FRMPersonaFisica"_s;
    // The frame's number, surname and first-name boxes.
    const QStringList cajas =
        esDueno ? QStringList{u"TXTNroDocDueño"_s, u"TXTApellidoDueño"_s, u"TXTNombreDueño"_s}
                : QStringList{u"TXTNroDocumento"_s, u"TXTApellido"_s, u"TXTNombre"_s};
    // The number the person must have in the end: the corrected one, or the same as before when
    // the case leaves it alone.
    const QString documento = corregido.isEmpty() ? numero : corregido;
    DialogosGuion guion;
    abrir(
        kFisica,
        [&](FRMDatosSociales& w) {
            QWidget* frame = hijo<QWidget>(w, marco);
            QLineEdit* cajaApellido = caja(*frame, cajas.at(1));
            // The surname is typed and not saved before the representative is opened. This is the
            // unsaved edit that the refresh of the frame must leave alone.
            escribir(cajaApellido, apellido);
            GrillaConsulta* grilla = hijo<GrillaConsulta>(w, u"DGRDRepLegal"_s);
            // The row is found by its document, since the company can have other representatives
            // and their order in the grid is not a thing to count on. The button then acts on the
            // current row.
            for (int fila = 0; fila < grilla->CantidadFilas(); ++fila)
                if (grilla->Modelo()->Valor(fila, u"NUMERODOC"_s).toString() == numero)
                    grilla->EstablecerFilaActual(fila);
            clic(hijo<QPushButton>(w, u"CMDModificarRepLegal"_s));
            // The three boxes show the rule: the number and the first name follow what the
            // dialogue stored, because the user had not edited them here, while the surname keeps
            // what was typed in this window.
            QCOMPARE(caja(*frame, cajas.at(0))->text(), documento);
            QCOMPARE(cajaApellido->text(), apellido);
            QCOMPARE(caja(*frame, cajas.at(2))->text(), u"MARÍA"_s);
            clic(boton(w, u"Guardar"_s));
            clic(boton(w, u"Salir"_s));
        },
        nullptr,
        [&](VentanasGuion& ventanas) {
            ventanas.Esperar<FRMNuevoRepLegal>([&](FRMNuevoRepLegal& d) {
                if (!corregido.isEmpty())
                    escribir(d.TXTNroDocumento, corregido);
                // The number box is left before the first name is typed, so that a look-up made on
                // leaving it cannot replace the name typed by the test.
                pasarA(d.TXTNombre);
                escribir(d.TXTNombre, u"MARÍA"_s);
                escribir(d.TXTTelefono, u"0380-4411223"_s);
                clic(d.BotonAceptar());
            });
        });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(u"SELECT %1 FROM EMPUNIPERSONAL WHERE EMPRESA = ?"_s.arg(
                            esDueno ? u"\"NUMERODOCDUEÑO\""_s : u"NUMERODOC"_s),
                        {Fixture::kFisica})
                 .toString(),
             documento);
    // The join finds a row if the person and the representative carry the same document. It checks
    // at once that both were moved and that the surname from one window and the name and phone
    // from the other ended up together.
    QCOMPARE(
        base.Valor(
                u"SELECT P.APELLIDO || '|' || P.NOMBRE || '|' || R.TELEFONO FROM PERSONA P JOIN REPLEGAL R "
                u"ON R.TIPODOC = P.TIPODOC AND R.NUMERODOC = P.NUMERODOC WHERE P.NUMERODOC = ?"_s,
                {documento})
            .toString(),
        apellido + u"|MARÍA|0380-4411223"_s);
}

void TstFRMDatosSociales::conyugeGuardadoVuelveTrasOtroDocumento_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("columna"); // of PERSONA
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("rodeo"); // "LE" and back to "DNI", or another stored person's number and back
    // Two boxes by two ways round give four cases. Each case is named after its column, so a
    // failure shows which of the two was lost.
    for (const auto& [caja, columna, tecleado] :
         {std::tuple{u"TXTDomicilio"_s, u"DOMICILIO"_s, u"SAN MARTÍN 500, VALDORA"_s},
          std::tuple{u"TXTcuitConyuge"_s, u"CUIL"_s, u"27186667770"_s}}) {
        QTest::addRow("%s, otro tipo", qPrintable(columna)) << caja << columna << tecleado << u"LE"_s;
        QTest::addRow("%s, otro número", qPrintable(columna))
            << caja << columna << tecleado << Fixture::kRepLegalFisica.numero;
    }
}

// The spouse's address or CUIL typed and saved with "Guardar"; then her type "LE" and back to "DNI", or
// another stored person's number and back to hers: the box shows what the save stored, and an untouched
// "Guardar" keeps it; the other person's row is untouched.
void TstFRMDatosSociales::conyugeGuardadoVuelveTrasOtroDocumento()
{
    QFETCH(QString, caja);
    QFETCH(QString, columna);
    QFETCH(QString, tecleado);
    QFETCH(QString, rodeo);
    BaseDePrueba base;
    // Describes a person's row in one text. A dash stands for NULL, so a NULL that turned into an
    // empty text would be noticed.
    const auto fila = [&](const QString& numero) {
        return base
            .Valor(u"SELECT APELLIDO || '|' || IFNULL(DOMICILIO, '-') || '|' || IFNULL(CUIL, '-') FROM "
                   u"PERSONA WHERE TIPODOC = 'DNI' AND NUMERODOC = ?"_s,
                   {numero})
            .toString();
    };
    // The other person's row is noted before the window opens, since the detour shows that person
    // in the spouse's boxes for a moment and nothing of it may be written.
    const QString otra = fila(Fixture::kRepLegalFisica.numero);
    DialogosGuion guion;
    abrir(kFisica, [&](FRMDatosSociales& w) {
        QWidget* conyuge = hijo<QWidget>(w, u"FRMConyuge"_s);
        QLineEdit* dato = hijo<QLineEdit>(*conyuge, caja);
        QLineEdit* apellido = hijo<QLineEdit>(*conyuge, u"TXTApellido"_s);
        escribir(dato, tecleado);
        clic(boton(w, u"Guardar"_s));
        // One way round changes the type to one under which she is not stored and back; the other
        // shows a different stored person in between. Both have to end with her own row read as
        // the first save left it.
        if (rodeo == u"LE"_s) {
            auto* tipo = hijo<QComboBox>(*conyuge, u"CBTipoDoc"_s);
            tipo->setFocus(Qt::TabFocusReason);
            elegir(tipo, u"LE"_s);
            elegir(tipo, u"DNI"_s);
        } else {
            QLineEdit* numero = hijo<QLineEdit>(*conyuge, u"TXTNroDocumento"_s);
            escribir(numero, rodeo);
            pasarA(apellido);
            // Seeing this surname proves that the other person really was loaded; without it, the
            // return to the first number would test nothing.
            QCOMPARE(apellido->text(), u"PEREYRA"_s);
            escribir(numero, Fixture::kConyuge.numero);
            pasarA(apellido);
        }
        QCOMPARE(apellido->text(), u"SOSA"_s);
        // A window that went back to the values it had when it was opened would show here the
        // address or CUIL from before the save.
        QCOMPARE(dato->text(), tecleado);
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(
        base.Valor(u"SELECT TIPODOC || NUMERODOC FROM EMPUNIPERSONAL WHERE EMPRESA = ?"_s, {Fixture::kFisica})
            .toString(),
        u"DNI"_s + Fixture::kConyuge.numero);
    QCOMPARE(base.Valor(u"SELECT %1 FROM PERSONA WHERE TIPODOC = 'DNI' AND NUMERODOC = ?"_s.arg(columna),
                        {Fixture::kConyuge.numero})
                 .toString(),
             tecleado);
    QCOMPARE(fila(Fixture::kRepLegalFisica.numero), otra);
}

void TstFRMDatosSociales::numeroDejadoSinCambiosConservaLosNombres_data()
{
    QTest::addColumn<QString>("marco");
    QTest::addColumn<QString>("numero");  // the number box
    QTest::addColumn<QString>("caja");    // a name box typed over
    QTest::addColumn<QString>("columna"); // its column of PERSONA
    QTest::newRow("apellido del dueño")
        << u"FRMPersonaFisica"_s << u"TXTNroDocDueño"_s << u"TXTApellidoDueño"_s << u"APELLIDO"_s;
    QTest::newRow("nombre del dueño")
        << u"FRMPersonaFisica"_s << u"TXTNroDocDueño"_s << u"TXTNombreDueño"_s << u"NOMBRE"_s;
    QTest::newRow("apellido del cónyuge")
        << u"FRMConyuge"_s << u"TXTNroDocumento"_s << u"TXTApellido"_s << u"APELLIDO"_s;
}

// A name typed, then the number box entered and left as it is: nobody is looked up, the name typed stays
// and "Guardar" stores it.
void TstFRMDatosSociales::numeroDejadoSinCambiosConservaLosNombres()
{
    QFETCH(QString, marco);
    QFETCH(QString, numero);
    QFETCH(QString, caja);
    QFETCH(QString, columna);
    BaseDePrueba base;
    DialogosGuion guion;
    QString documento;
    abrir(kFisica, [&](FRMDatosSociales& w) {
        QWidget* frame = hijo<QWidget>(w, marco);
        QLineEdit* nombre = ::caja(*frame, caja);
        QLineEdit* cajaNumero = ::caja(*frame, numero);
        // The number is taken from the box before anything is typed, and it is used at the end to
        // find the person's row.
        documento = cajaNumero->text();
        escribir(nombre, u"DÍAZ"_s);
        // The number box gets the focus and loses it without a key being pressed. A look-up made
        // on each leaving, and not on a change of number, would put the stored name back over
        // DÍAZ.
        pasarA(cajaNumero);
        pasarA(nombre);
        QCOMPARE(nombre->text(), u"DÍAZ"_s);
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    QCOMPARE(guion.Pendientes(), 0);
    // The column's name is placed in the text with arg, because SQL parameters can stand for
    // values but not for names. The number is bound as a parameter.
    QCOMPARE(base.Valor(u"SELECT %1 FROM PERSONA WHERE TIPODOC = 'DNI' AND NUMERODOC = ?"_s.arg(columna),
                        {documento})
                 .toString(),
             u"DÍAZ"_s);
}

// The preview button saves first and shows the draft whether or not the save was accepted. The
// first click is refused for lack of a name; the second, with a name, saves.
void TstFRMDatosSociales::verBorradorAunqueGuardarFalle()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    // It has to exist before the window opens, so that the previews are noted down from the first
    // click on.
    GrabadorVistaPrevia grabador;
    DialogosGuion guion;
    guion.Mensaje(rechazo(u"Ingrese la razón social de la empresa"_s));
    abrir({}, [](FRMDatosSociales& w) {
        QCOMPARE(boton(w, u"Ver Borrador"_s)->toolTip(), u"Visualizar Datos Sociales"_s);
        clic(boton(w, u"Ver Borrador"_s));
        escribir(caja(w, u"TXTRazonSocial"_s), u"PEREZ JUAN"_s);
        clic(hijo<QRadioButton>(w, u"OPFisica"_s));
        clic(boton(w, u"Ver Borrador"_s));
        clic(boton(w, u"Salir"_s));
    });
    // The legal person's form, then the sole owner's.
    QCOMPARE(grabador.Resumen(), (QStringList{u"2|1|S"_s, u"2|1|U"_s}));
    // "Guardar" is never clicked in this test, so the row comes from the second preview, after the
    // switch to a natural person.
    QCOMPARE(base.Valor(u"SELECT SOCIEDAD FROM EMPRESAIND"_s).toString(), u"N"_s);
}

void TstFRMDatosSociales::empresaValdorina()
{
    BaseDePrueba base;
    // The marks are cleared on all the rows first, so that one found at the end can be put down to
    // this save.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(
        aviso(u"Consulte la documentación que debe presentar por la condición de Empresa Valdorina."_s));
    abrir(kFisica, [](FRMDatosSociales& w) {
        auto* valdorina = hijo<QCheckBox>(w, u"CHKEmpresaValdorina"_s);
        QVERIFY(!valdorina->isChecked());
        clic(valdorina);
        pasarA(caja(w, u"TXTRazonSocial"_s));
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s)); // the tick alone does not ask
    });
    // The tick is stored in TIPOLOC.
    QCOMPARE(base.Valor(u"SELECT TIPOLOC FROM EMPRESAIND WHERE CODIGO = ?"_s, {Fixture::kFisica}).toString(),
             u"Q"_s);
    // The tick is saved without marking a presentation as changed, unlike the edit in
    // guardarMarcaLaPresentacion.
    QCOMPARE(base.Contar(u"DATOSEMP"_s, u"MODIFICADO = 'S'"_s), 0);
}

void TstFRMDatosSociales::guardarMarcaLaPresentacion()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    // A presentation row whose kind was never set is a presentation row all the same.
    base.conexion().Ejecutar(
        u"UPDATE DATOSEMP SET TIPOTRAMITE = NULL WHERE EMPRESA = ? AND TIPOTRAMITE = 'A'"_s,
        {Fixture::kJuridica});
    base.Confirmar();
    // Lists the company's presentations as kind and mark, such as "-N", where the dash is a
    // missing kind. SQLite sorts NULL first, and the fixed order lets the text be compared before
    // and after.
    const auto marcas = [&] {
        return base
            .Valor(u"SELECT group_concat(IFNULL(TIPOTRAMITE, '-') || MODIFICADO, ',') FROM (SELECT * FROM "
                   u"DATOSEMP WHERE EMPRESA = ? ORDER BY TIPOTRAMITE)"_s,
                   {Fixture::kJuridica})
            .toString();
    };
    const QString sinMarca = marcas();
    // Makes sure the starting point has no mark; otherwise the row could seem to be marked by the
    // save when it already was.
    QVERIFY(!sinMarca.contains(u'S'));
    DialogosGuion guion;
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        clic(boton(w, u"Guardar"_s)); // nothing changed: nothing marked
        QCOMPARE(marcas(), sinMarca);
        // One real change, after the untouched save that had to mark nothing. This is what the
        // save must react to.
        escribir(caja(w, u"TXTAños"_s), u"3"_s);
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    // The expected text is the first one with "-N" turned into "-S": the row without a kind is
    // marked, and rows of other kinds keep the mark they had.
    QCOMPARE(marcas(), QString(sinMarca).replace(u"-N"_s, u"-S"_s));
}

// Joint ventures know the company by its name: a new name is given to its own partner row, unless the row
// could stand for another company, or a partner of some work bears the new name already. A partner row that
// no work uses stands for nobody's share.
void TstFRMDatosSociales::nombreNuevoEnSusUte_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("otraConElNombre"); // another company given the company's name beforehand
    QTest::addColumn<QString>("socioSinObras");   // a partner row that no work uses, added beforehand
    QTest::addColumn<QStringList>("cambiadas");
    // The expected changes are written as the snapshots report them: table, key, column, and the
    // value before and after the arrow. An empty list means that the partner rows stay as they
    // are.
    const QString nuevo = u"CONSTRUCTORA DEL VALLE S.R.L."_s;
    const QStringList renombrada{u"EMPRESAUTE 1 RAZONSOCIAL: text 'CONSTRUCTORA DEL VALLE S.A.' → "
                                 u"text 'CONSTRUCTORA DEL VALLE S.R.L.'"_s};
    QTest::newRow("nombre nuevo") << nuevo << QString() << QString() << renombrada;
    QTest::newRow("nombre de otro socio")
        << Fixture::kRazonSocialAsociada << QString() << QString() << QStringList();
    // Another company has the old name too, so the partner row could belong to either of them, and
    // it is left alone.
    QTest::newRow("otra empresa con el nombre anterior") << nuevo << kFisica << QString() << QStringList();
    // The new name is already in a partner row, but one that no work uses, so it does not stand in
    // the way and the company's own row is renamed.
    QTest::newRow("nombre de un socio sin obras") << nuevo << QString() << nuevo << renombrada;
}

void TstFRMDatosSociales::nombreNuevoEnSusUte()
{
    QFETCH(QString, nombre);
    QFETCH(QString, otraConElNombre);
    QFETCH(QString, socioSinObras);
    QFETCH(QStringList, cambiadas);
    BaseDePrueba base;
    // Gives the second company the first one's name, so that the name no longer says which company
    // the partner row means.
    if (!otraConElNombre.isEmpty())
        base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET RAZONSOCIAL = ? WHERE CODIGO = ?"_s,
                                 {Fixture::kRazonSocialJuridica, otraConElNombre.toLongLong()});
    if (!socioSinObras.isEmpty())
        base.Insertar(u"EMPRESAUTE"_s, {{u"ID"_s, 90}, {u"RAZONSOCIAL"_s, socioSinObras}});
    base.Confirmar();
    // Taken after both optional preparations, so neither the shared name nor the partner with ID
    // 90 counts as a change.
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        escribir(caja(w, u"TXTRazonSocial"_s), nombre);
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    QCOMPARE(
        base.Valor(u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s, {Fixture::kJuridica}).toString(),
        nombre);
    // The company's own name changes in all the cases, as the query above checks. Here the tables
    // of the joint ventures are compared, where the outcome depends on the case.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"EMPRESAUTE"_s, u"OBRAUTE"_s}), cambiadas);
}

// Checks sizes and not data: switching between a natural and a legal person must not resize the
// window, and boxes, toolbar buttons and place names must keep enough room to be read.
void TstFRMDatosSociales::disposicionEstable()
{
    BaseDePrueba base;
    DialogosGuion guion;
    // The switch to a legal person and back counts as an edit, so leaving asks; the answer is No.
    guion.Mensaje(Preguntas::GuardarAntesDeSalir(), Respuesta::No);
    abrir(kFisica, [](FRMDatosSociales& w) {
        const QSize tamano = w.size();
        // Checks that the boxes and combos in a frame are at least as high as the height they ask
        // for. The name of the control that is too low goes into the failure message.
        const auto cuadrosLegibles = [&](const QString& marco) {
            auto* m = hijo<QWidget>(w, marco);
            for (QWidget* c : m->findChildren<QWidget*>()) {
                // Hidden controls are passed over, since the layout gives them no size worth
                // checking. So is the line edit that lives inside an editable combo, because its
                // height depends on the combo's.
                if ((qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c)) && c->isVisibleTo(&w) &&
                    !qobject_cast<QComboBox*>(c->parentWidget()))
                    QVERIFY2(c->height() >= c->sizeHint().height(), qPrintable(c->objectName()));
            }
        };
        cuadrosLegibles(u"FRMConyuge"_s);
        cuadrosLegibles(u"FRMPersonaFisica"_s);
        clic(hijo<QRadioButton>(w, u"OPJuridica"_s));
        QCOMPARE(w.size(), tamano);
        for (const QString& requerida :
             {u"TXTFechaConsSoc"_s, u"TXTAños"_s, u"TXTFechaCierreEjer"_s, u"TXTRazonSocial"_s})
            QCOMPARE(Aspecto::FondoDe(caja(w, requerida)), Aspecto::kRequerido);
        clic(hijo<QRadioButton>(w, u"OPFisica"_s));
        QCOMPARE(w.size(), tamano);
        cuadrosLegibles(u"FRMConyuge"_s);

        // Every toolbar button in sight, none behind the extension arrow.
        auto* barra = hijo<QToolBar>(w, u"Barra"_s);
        // A QToolBar that is too narrow hides the actions that do not fit behind its arrow. The
        // action still says it is visible then, so the widget made for it is the one to ask.
        for (QAction* a : barra->actions()) {
            if (a->isVisible())
                QVERIFY2(barra->widgetForAction(a)->isVisible(), qPrintable(a->text()));
        }

        // Place names fit their combo; the address, not the postal code, takes the tab's width.
        auto* localidad = hijo<QComboBox>(w, u"DCLocalidad"_s);
        // Compares the width of the combo with that of a long place name in its own font, with
        // more than 20 pixels to spare for the frame and the arrow.
        QVERIFY(localidad->width() > localidad->fontMetrics().horizontalAdvance(u"CORONEL D'ORBIGNY"_s) + 20);
        auto* pestanas = hijo<QTabWidget>(w, u"SSTDomicilios"_s);
        for (int i = 0; i < pestanas->count(); ++i) {
            pestanas->setCurrentIndex(i);
            // The boxes are told apart by how their names begin, because each tab has its own
            // ending, such as TXTDirLegal and TXTDirReal.
            const auto cajas = pestanas->widget(i)->findChildren<QLineEdit*>();
            QLineEdit* direccion = nullptr;
            QLineEdit* cp = nullptr;
            for (QLineEdit* c : cajas) {
                if (c->objectName().startsWith(u"TXTDir"_s))
                    direccion = c;
                else if (c->objectName().startsWith(u"TXTCP"_s))
                    cp = c;
            }
            // Both must have been found before their widths are compared; a renamed box fails here
            // and does not lead to a null pointer.
            QVERIFY(direccion && cp);
            QVERIFY2(direccion->width() > 3 * cp->width(), qPrintable(pestanas->tabText(i)));
        }
        // Going through the tabs must not have changed the size of the window either.
        QCOMPARE(w.size(), tamano);
        clic(boton(w, u"Salir"_s));
    });
}

void TstFRMDatosSociales::nombreLargoSeVeDesdeElPrincipio()
{
    BaseDePrueba base;
    const QString largo = u"CONSTRUCTORA DE OBRAS PÚBLICAS, VIALES E HIDRÁULICAS DEL NORTE Y DEL SUR "_s
                          u"SOCIEDAD ANÓNIMA COMERCIAL, INDUSTRIAL, FINANCIERA E INMOBILIARIA"_s;
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET RAZONSOCIAL = ? WHERE CODIGO = ?"_s,
                             {largo, Fixture::kJuridica});
    base.Confirmar();
    DialogosGuion guion;
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        QLineEdit* nombre = caja(w, u"TXTRazonSocial"_s);
        QCOMPARE(nombre->text(), largo);
        // QLineEdit scrolls to keep its cursor in sight, and setting a text leaves the cursor at
        // the end. Position 0 is therefore what makes the beginning of a long name visible.
        QCOMPARE(nombre->cursorPosition(), 0);
        clic(boton(w, u"Salir"_s));
    });
}

// A case is the company to open and the statement that empties its columns beforehand. The spouse
// needs the natural person's company, since the other one does not show her frame.
void TstFRMDatosSociales::guardarSinEditarConservaLosNulos_data()
{
    QTest::addColumn<QString>("empresa");
    QTest::addColumn<QString>("cambio");
    QTest::newRow("códigos postales") << kJuridica << u"UPDATE DOMICILIO SET CP = NULL"_s;
    QTest::newRow("teléfonos de los domicilios")
        << kJuridica << u"UPDATE TELEFONODOMICILIO SET TELEFONO = NULL"_s;
    // The number is written into the text itself because the test runs the statement as it stands,
    // without parameters.
    QTest::newRow("cuil y domicilio del cónyuge")
        << kFisica
        << u"UPDATE PERSONA SET CUIL = NULL, DOMICILIO = NULL WHERE NUMERODOC = '%1'"_s.arg(
               Fixture::kConyuge.numero);
}

// Columns stored NULL, as an imported company leaves them, stay NULL when "Guardar" finds their boxes as
// they were loaded.
void TstFRMDatosSociales::tecleadoDeNuevoTrasGuardar_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    // The texts differ from what the test stores beforehand or from what the fixture has, so the
    // first save changes something, which the test checks.
    QTest::newRow("razón social") << u"TXTRazonSocial"_s << u"CONSTRUCTORA DEL VALLE S.R.L."_s;
    QTest::newRow("objeto social") << u"TXTObjetoSocial"_s << u"Obras de riego"_s;
    QTest::newRow("mes de cierre") << u"TXTFechaCierreEjer"_s << u"3"_s;
    QTest::newRow("constitución") << u"TXTFechaConsSoc"_s << u"20/04/2006"_s;
    QTest::newRow("vencimiento") << u"TXTFechaVencSoc"_s << u"20/04/2105"_s;
}

// A box edited and saved, then typed back to what the window opened with and saved again, stores what it
// shows: the company's row and its own joint-venture row are as before, and so they stay when the window
// is opened again and saved with no edit.
void TstFRMDatosSociales::tecleadoDeNuevoTrasGuardar()
{
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    BaseDePrueba base;
    // Gives the month and the purpose known values, different from the 3 and the "Obras de riego"
    // typed in their cases.
    base.conexion().Ejecutar(
        u"UPDATE EMPRESAIND SET CIERREEJER = 6, OBJETOSOCIAL = 'Obras viales' WHERE CODIGO = ?"_s,
        {Fixture::kJuridica});
    base.Confirmar();
    const QStringList tablas{u"EMPRESAIND"_s, u"EMPRESAUTE"_s};
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        // The helper returns what the window showed when it was opened. Typing exactly that back
        // is the step under test: the window has to compare it with what it saved last and not
        // with what it loaded.
        const QString mostrado = reescribir(w, caja, tecleado);
        clic(boton(w, u"Guardar"_s));
        // Guards the test against passing for nothing: if the first save had written no change,
        // the final comparison would hold without proving anything.
        QVERIFY(!CeldasCambiadas(antes, CeldasDeLaBase(), tablas).isEmpty());
        reescribir(w, caja, mostrado);
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s)); // saved: no question
    });
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), tablas), QStringList());
    // A second window loads the company afresh. Saving it untouched shows that the values left by
    // the first one also read back to the same texts.
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), tablas), QStringList());
    QCOMPARE(guion.Pendientes(), 0);
}

// "Física" puts December in the month and empties the society's dates and extension; back to "Jurídica"
// with them typed as the window opened with them, "Guardar" stores them as they were.
void TstFRMDatosSociales::fisicaYJuridicaGuardaLoMostrado()
{
    BaseDePrueba base;
    // The month is set to 6 so that the December put in by "Física" is a change; with 12 stored,
    // losing the month would go unnoticed.
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET CIERREEJER = 6 WHERE CODIGO = ?"_s,
                             {Fixture::kJuridica});
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        // Keeps the text of the four boxes by box name, taken before the switch that overwrites
        // the month and empties the other three.
        QMap<QString, QString> mostrados;
        for (const QString& nombre :
             {u"TXTFechaCierreEjer"_s, u"TXTFechaConsSoc"_s, u"TXTFechaVencSoc"_s, u"TXTAños"_s})
            mostrados.insert(nombre, caja(w, nombre)->text());
        clic(hijo<QRadioButton>(w, u"OPFisica"_s));
        QCOMPARE(caja(w, u"TXTFechaCierreEjer"_s)->text(), u"12"_s);
        clic(hijo<QRadioButton>(w, u"OPJuridica"_s));
        // Going back to "Jurídica" is not relied on to bring the old values back; they are typed
        // again one by one. The save then has to treat them as equal to the stored ones.
        for (auto m = mostrados.cbegin(); m != mostrados.cend(); ++m)
            escribir(caja(w, m.key()), m.value());
        clic(boton(w, u"Guardar"_s));
        QCOMPARE(caja(w, u"TXTFechaCierreEjer"_s)->text(), u"6"_s);
        clic(boton(w, u"Salir"_s));
    });
    // The joint-venture table is compared too, because a save that took the name for changed could
    // have touched it.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"EMPRESAIND"_s, u"EMPRESAUTE"_s}), QStringList());
    QCOMPARE(guion.Pendientes(), 0);
}

// A "Guardar" refused (another program holds the database) changes nothing the boxes stand for: the name
// typed back to what the window opened with is stored as it was.
void TstFRMDatosSociales::guardadoRechazadoYTecleadoDeNuevo()
{
    BaseDePrueba base;
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    guion.Mensaje(aviso(u"La base de datos está siendo usada por otro programa o ventana. Ciérrelo e intente "
                        u"nuevamente."_s));
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        QString mostrado;
        {
            // The second connection takes the write for itself, so the window's save cannot get
            // in. The inner block ends its life before the next "Guardar", which then finds the
            // database free.
            Conexion otroPrograma;
            otroPrograma.IniciarEscritura();
            mostrado = reescribir(w, u"TXTRazonSocial"_s, u"CONSTRUCTORA DEL VALLE S.R.L."_s);
            clic(boton(w, u"Guardar"_s));
            // The notice has been shown by now, while the other connection still held the
            // database, so the second save is the one that has to go through in silence.
            QCOMPARE(guion.Pendientes(), 0);
        }
        // If the refused save had left the window believing that the new name was stored, this one
        // would compare against a name the database never had.
        reescribir(w, u"TXTRazonSocial"_s, mostrado);
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    // The partner's name in the joint ventures follows the company's, so both tables are checked:
    // neither may show a trace of the refused name.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"EMPRESAIND"_s, u"EMPRESAUTE"_s}), QStringList());
}

// A new company saved, then its purpose emptied and saved again, stores the purpose as shown: empty.
void TstFRMDatosSociales::empresaNuevaVaciadaTrasGuardar()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    DialogosGuion guion;
    QString id;
    abrir(
        {},
        [](FRMDatosSociales& w) {
            escribir(caja(w, u"TXTRazonSocial"_s), u"constructora del sur s.a."_s);
            reescribir(w, u"TXTObjetoSocial"_s, u"Obras viales"_s);
            clic(boton(w, u"Guardar"_s));
            // The same window goes from creating the row to updating it. The second save has to
            // compare with the first one and not with the empty boxes of a new company, or the
            // emptied purpose would look unchanged.
            reescribir(w, u"TXTObjetoSocial"_s, QString());
            clic(boton(w, u"Guardar"_s));
            clic(boton(w, u"Salir"_s));
        },
        &id);
    // quote writes an empty text as two quotes and a missing value as NULL. The test wants the
    // first: the purpose was saved once and then emptied by the user.
    QCOMPARE(base.Valor(u"SELECT quote(OBJETOSOCIAL) FROM EMPRESAIND WHERE CODIGO = ?"_s, {id}).toString(),
             u"''"_s);
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMDatosSociales::guardarSinEditarConservaLosNulos()
{
    QFETCH(QString, empresa);
    QFETCH(QString, cambio);
    BaseDePrueba base;
    base.conexion().Ejecutar(cambio);
    base.Confirmar();
    // The NULLs are already in this snapshot, so a save that replaced them with empty texts would
    // show as changes.
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    abrir(empresa, [&](FRMDatosSociales& w) {
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    QCOMPARE(guion.Pendientes(), 0);
    // The last argument covers the tables behind the address, the phones and the persons, so the
    // same comparison serves the three cases.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(),
                             {u"DOMICILIO"_s, u"TELEFONODOMICILIO"_s, u"PERSONA"_s, u"EMPUNIPERSONAL"_s}),
             QStringList());
}

// The spouse's document retyped to another stored person: the look-up shows the person's names, CUIL and
// address; "Guardar" links the person and stores what was shown: left as shown, the person's row stays as
// stored (NULL too), the former spouse's CUIL and address written nowhere; an edited address is written to
// that person's one row.
void TstFRMDatosSociales::conyugeBuscadoSeGuardaComoSeMuestra_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("nulos");          // the person's CUIL and address stored NULL
    QTest::addColumn<QString>("domicilio");   // typed; null: left as shown
    QTest::addColumn<QStringList>("cambios"); // the cells of PERSONA that change
    // The cases go from leaving the person as shown to editing the address. The one with NULLs is
    // the most delicate, since its boxes are empty and the former spouse's data could be left in
    // them.
    QTest::newRow("con CUIL y domicilio")
        << Fixture::kApoderadoFisica.numero << false << QString() << QStringList();
    QTest::newRow("otro domicilio que el del cónyuge")
        << Fixture::kPresidente.numero << false << QString() << QStringList();
    QTest::newRow("sin CUIL ni domicilio")
        << Fixture::kPresidente.numero << true << QString() << QStringList();
    // The one case that edits the address: it is typed in small letters, stored in capitals, and
    // must be the single cell of PERSONA that changes.
    QTest::newRow("domicilio editado")
        << Fixture::kPresidente.numero << false << u"belgrano 10"_s
        << QStringList{
               u"PERSONA 1 DOMICILIO: text 'SAN NICOLÁS DE BARI 120, VALDORA' → text 'BELGRANO 10'"_s};
}

void TstFRMDatosSociales::conyugeBuscadoSeGuardaComoSeMuestra()
{
    QFETCH(QString, numero);
    QFETCH(bool, nulos);
    QFETCH(QString, domicilio);
    QFETCH(QStringList, cambios);
    BaseDePrueba base;
    if (nulos) {
        base.conexion().Ejecutar(u"UPDATE PERSONA SET CUIL = NULL, DOMICILIO = NULL WHERE NUMERODOC = ?"_s,
                                 {numero});
        base.Confirmar();
    }
    // The stored CUIL and address are joined in the same way as the text of the two boxes is
    // joined below, with NULL as an empty text. One comparison then checks that the look-up showed
    // this person's data.
    const QString guardados =
        base.Valor(
                u"SELECT IFNULL(CUIL, '') || '|' || IFNULL(DOMICILIO, '') FROM PERSONA WHERE NUMERODOC = ?"_s,
                {numero})
            .toString();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    abrir(kFisica, [&](FRMDatosSociales& w) {
        QWidget* conyuge = hijo<QWidget>(w, u"FRMConyuge"_s);
        QCOMPARE(hijo<QLineEdit>(*conyuge, u"TXTApellido"_s)->text(), u"SOSA"_s);
        escribir(hijo<QLineEdit>(*conyuge, u"TXTNroDocumento"_s), numero);
        pasarA(hijo<QLineEdit>(*conyuge, u"TXTApellido"_s));
        QCOMPARE(hijo<QLineEdit>(*conyuge, u"TXTcuitConyuge"_s)->text() + u'|' +
                     hijo<QLineEdit>(*conyuge, u"TXTDomicilio"_s)->text(),
                 guardados);
        // The test is for a null string, which means that the address is not to be touched. An
        // empty but not null one would be typed and would clear the box.
        if (!domicilio.isNull())
            escribir(hijo<QLineEdit>(*conyuge, u"TXTDomicilio"_s), domicilio);
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(u"SELECT NUMERODOC FROM EMPUNIPERSONAL WHERE EMPRESA = ?"_s, {Fixture::kFisica})
                 .toString(),
             numero);
    // EMPUNIPERSONAL has changed, as the query above shows, and PERSONA may differ just in the
    // cells the case lists. Data of the former spouse written over either person would appear
    // here.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"PERSONA"_s}), cambios);
}

// The owner's document: "LE" under a stored person's number finds nobody and empties the names; "DNI" then
// shows the person, and "Guardar" makes that person the owner with its names as stored.
void TstFRMDatosSociales::duenoConElTipoElegidoDespues()
{
    BaseDePrueba base;
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    abrir(kFisica, [](FRMDatosSociales& w) {
        // The type is changed before the number is typed, so leaving the number box looks up a
        // pair that nobody has, although the number itself is that of a stored person.
        elegir(hijo<QComboBox>(w, u"CBTipoDocDueño"_s), u"LE"_s);
        escribir(caja(w, u"TXTNroDocDueño"_s), Fixture::kPresidente.numero);
        pasarA(caja(w, u"TXTApellidoDueño"_s));
        QVERIFY(caja(w, u"TXTApellidoDueño"_s)->text().isEmpty());
        auto* tipo = hijo<QComboBox>(w, u"CBTipoDocDueño"_s);
        tipo->setFocus(Qt::TabFocusReason);
        // Choosing the type is enough to look the person up again; the number is not typed a
        // second time and its box does not get the focus.
        elegir(tipo, u"DNI"_s);
        QCOMPARE(caja(w, u"TXTApellidoDueño"_s)->text(), u"MARTÍNEZ"_s);
        QCOMPARE(caja(w, u"TXTNombreDueño"_s)->text(), u"JORGE ALBERTO"_s);
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(
        base.Valor(u"SELECT \"TIPODOCDUEÑO\" || \"NUMERODOCDUEÑO\" FROM EMPUNIPERSONAL WHERE EMPRESA = ?"_s,
                   {Fixture::kFisica})
            .toString(),
        u"DNI"_s + Fixture::kPresidente.numero);
    // The new owner is linked through the document alone. The person's row was read and shown, and
    // saving must not rewrite any of it, nor the former owner's.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"PERSONA"_s}), QStringList());
}

// The stored owner's type changed, its number left, where nobody is stored: the document is corrected, the
// names stay as shown, and "Guardar" stores the owner with them.
void TstFRMDatosSociales::duenoConOtroTipoConservaLosNombres()
{
    BaseDePrueba base;
    DialogosGuion guion;
    abrir(kFisica, [](FRMDatosSociales& w) {
        auto* tipo = hijo<QComboBox>(w, u"CBTipoDocDueño"_s);
        tipo->setFocus(Qt::TabFocusReason);
        elegir(tipo, u"LE"_s);
        // Here the names stay, while in duenoConElTipoElegidoDespues an unknown document empties
        // them. The number is still the stored owner's, so the change of type counts as a
        // correction of his document.
        QCOMPARE(caja(w, u"TXTApellidoDueño"_s)->text(), u"PEREYRA"_s);
        QCOMPARE(caja(w, u"TXTNombreDueño"_s)->text(), u"RAÚL ALBERTO"_s);
        clic(boton(w, u"Guardar"_s));
        clic(boton(w, u"Salir"_s));
    });
    QCOMPARE(guion.Pendientes(), 0);
    // The join needs a person stored under LE 17844563, so it fails if the company was given the
    // new document and the person was not.
    QCOMPARE(
        base.Valor(u"SELECT E.\"TIPODOCDUEÑO\" || E.\"NUMERODOCDUEÑO\" || '|' || P.APELLIDO || '|' || "
                   u"P.NOMBRE FROM EMPUNIPERSONAL E JOIN PERSONA P ON P.TIPODOC = E.\"TIPODOCDUEÑO\" AND "
                   u"P.NUMERODOC = E.\"NUMERODOCDUEÑO\" WHERE E.EMPRESA = ?"_s,
                   {Fixture::kFisica})
            .toString(),
        u"LE17844563|PEREYRA|RAÚL ALBERTO"_s);
    // Checks the whole table, so that neither the old document nor the new one has left a person
    // without a name or a surname.
    QCOMPARE(base.Contar(u"PERSONA"_s, u"IFNULL(NOMBRE, '') = '' OR IFNULL(APELLIDO, '') = ''"_s), 0);
}

void TstFRMDatosSociales::duenoSinNombresNoSeGuarda_data()
{
    QTest::addColumn<QString>("numero");  // typed over the owner's
    QTest::addColumn<QString>("vaciada"); // the name box emptied by hand; empty: none
    // The first case loses the names through the look-up, since nobody has that number; the other
    // two keep the owner's number and have one box emptied by hand. The three must end in the same
    // refusal.
    QTest::newRow("número de nadie") << u"31999888"_s << QString();
    QTest::newRow("apellido borrado") << Fixture::kDueno.numero << u"TXTApellidoDueño"_s;
    QTest::newRow("nombre borrado") << Fixture::kDueno.numero << u"TXTNombreDueño"_s;
}

// The owner without a surname or a name is refused, as the spouse is, and nothing is written.
void TstFRMDatosSociales::duenoSinNombresNoSeGuarda()
{
    QFETCH(QString, numero);
    QFETCH(QString, vaciada);
    BaseDePrueba base;
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    guion.Mensaje(aviso(u"Debe ingresar el nombre y apellido del dueño"_s));
    guion.Mensaje(Preguntas::GuardarAntesDeSalir(), Respuesta::No);
    abrir(kFisica, [&](FRMDatosSociales& w) {
        escribir(caja(w, u"TXTNroDocDueño"_s), numero);
        pasarA(caja(w, u"TXTApellidoDueño"_s));
        if (!vaciada.isEmpty())
            escribir(caja(w, vaciada), QString());
        clic(boton(w, u"Guardar"_s));
        // One step is left, the question on leaving. The refusal has been used, and by this
        // "Guardar", not by the attempt to leave that follows.
        QCOMPARE(guion.Pendientes(), 1);
        clic(boton(w, u"Salir"_s));
    });
    QCOMPARE(guion.Pendientes(), 0);
    // No tables are named here, so the whole database is compared: the refused save may not have
    // written a part of its work anywhere.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
}

// The spouse's document corrected in the attorneys' window (the spouse is also an attorney): back in the
// company window the spouse shows the new document, and "Guardar" keeps the person under it.
void TstFRMDatosSociales::conyugeCorregidoEnOtraVentana()
{
    BaseDePrueba base;
    const PersonasRepo::Documento viejo{Fixture::kConyuge.tipo, Fixture::kConyuge.numero};
    const PersonasRepo::Documento nuevo{u"DNI"_s, u"18666778"_s};
    VentanasEmpresa barra;
    // Does what the attorneys' window does when a document is corrected: it works on its own
    // connection and confirms. The company window is not told which person changed, as the
    // function returns nothing.
    barra.Apoderados = [&](const ContextoBarraEmpresa&) {
        Conexion propia;
        PersonasRepo::CorregirDocumento(propia, viejo, nuevo);
        propia.Confirmar();
    };
    DialogosGuion guion;
    abrir(
        kFisica,
        [&](FRMDatosSociales& w) {
            QWidget* conyuge = hijo<QWidget>(w, u"FRMConyuge"_s);
            hijo<QAction>(w, u"MNUApoderados"_s)->trigger();
            // The box held the old number when the button was pressed. Looking the person up by
            // that number again would find nobody, so the window has to take the new one from what
            // is stored.
            QCOMPARE(hijo<QLineEdit>(*conyuge, u"TXTNroDocumento"_s)->text(), nuevo.numero);
            QCOMPARE(hijo<QLineEdit>(*conyuge, u"TXTApellido"_s)->text(), u"SOSA"_s);
            // The owner is a different person, and the correction must not reach his box.
            QCOMPARE(caja(w, u"TXTNroDocDueño"_s)->text(), Fixture::kDueno.numero);
            QVERIFY(!w.Modificado());
            clic(boton(w, u"Guardar"_s));
            clic(boton(w, u"Salir"_s));
        },
        nullptr, {}, barra);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(
        base.Valor(u"SELECT TIPODOC || NUMERODOC FROM EMPUNIPERSONAL WHERE EMPRESA = ?"_s, {Fixture::kFisica})
            .toString(),
        nuevo.tipo + nuevo.numero);
    // A save that still worked with the old document would have created the person again under it;
    // no row may have that number.
    QCOMPARE(base.Contar(u"PERSONA"_s, u"NUMERODOC = ?"_s, {viejo.numero}), 0);
}

// QTEST_MAIN writes the main function and creates the QApplication that the windows need. The file
// included after it holds what moc generates for the class, and it is included here because the
// class is declared in a .cpp file and not in a header.
QTEST_MAIN(TstFRMDatosSociales)
#include "tst_frmdatossociales.moc"
