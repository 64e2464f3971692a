/*
 * Drives the window that lists a company's references, and the dialog that adds or edits one, by
 * clicks and typed keys against a test database. A test first prepares and commits its data, then
 * queues scripts for the windows and message boxes it expects, and last calls MostrarFormulario,
 * during which the scripts run. Most checks therefore sit inside the scripts, and the Pendientes()
 * counts afterwards show that the queued scripts were used up. What was saved is then read back
 * from the tables, often through a separate connection, which sees committed rows and not the
 * window's open transaction.
 */
#include "common/base/Conexion.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/FRMNuevoLugar.h"
#include "common/ventanas/GrillaConsulta.h"
#include "company/FRMDatosSociales.h"
#include "people/FRMNuevaReferencia.h"
#include "people/FRMReferencias.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/BaseOcupada.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;
using Respuesta = Dialogos::Respuesta;
using Fixture::BaseDePrueba;

// Lets the answer enum travel inside a QVariant, which is how QtTest stores the "respuesta"
// column. The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Dialogos::Respuesta)

namespace {

// Kept as text because MostrarFormulario takes the company code as a string.
const QString kJuridica = QString::number(Fixture::kJuridica);

// The notice for a missing field has an empty title, an information icon and a single button, so
// the scripts that expect it give no answer.
Dialogos::Mensaje falta(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Informacion, Dialogos::Botones::Aceptar, std::nullopt};
}

// Cancelar in the last member is part of the expected message, so a delete question that came
// without it would not be the same message. The two other builders leave that member unset.
Dialogos::Mensaje preguntaEliminar()
{
    return {u"¿Está seguro de la eliminación de la Referencia seleccionada?"_s, u"Confirmación!"_s,
            Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar, Respuesta::Cancelar};
}

Dialogos::Mensaje preguntaSalir()
{
    return {u"Se han modificado datos. ¿Desea guardarlos antes de salir?"_s, u"Advertencia!"_s,
            Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, std::nullopt};
}

// Chooses an entry by its exact, case-sensitive text. setCurrentIndex emits currentIndexChanged,
// as a change by the user would, but not activated.
void elegir(QComboBox* combo, const QString& texto)
{
    const int i = combo->findText(texto);
    // findText gives -1 for an absent text. A failed check here marks the test as failed and
    // leaves this helper, while the calling script goes on with its next line.
    QVERIFY2(i >= 0, qPrintable(texto));
    combo->setCurrentIndex(i);
}

// Sends a press and a release to the button. When the click opens a modal dialog, this returns
// after that dialog has closed, so the next line of a script already sees its result.
void clic(QPushButton* boton)
{
    QTest::mouseClick(boton, Qt::LeftButton);
}

// A bank reference in VALDORA with a phone.
std::function<void(FRMNuevaReferencia&)> llenar(const QString& tipo, const QString& nombre)
{
    // Captures copies, because the script runs long after this function has returned and its
    // arguments may be gone.
    return [tipo, nombre](FRMNuevaReferencia& d) {
        QCOMPARE(d.windowTitle(), u"Nueva Referencia..."_s);
        elegir(d.CBTipoReferencia, tipo);
        Teclear(d.TXTNombre, nombre);
        // The apostrophe checks that quotes in typed text reach the table unharmed: the row read
        // back must hold "Av. Perón 1'5".
        Teclear(d.TXTDomicilio, u"Av. Perón 1'5"_s);
        // The province goes first: the locality box depends on it, and changing the province
        // empties a locality already chosen.
        elegir(d.DCProvincia, u"VALDORA"_s);
        elegir(d.DCLocalidad, u"VALDORA"_s);
        Teclear(d.TXTCP, u"5300"_s);
        Teclear(d.TXTTelefono, u"0380-44"_s);
        clic(d.BotonAceptar());
    };
}

// "ID|TIPO|NOMBRE|DOMICILIO|LOCALIDAD|PROVINCIA|CODPOSTAL|TELEFONO|EMAIL|EMPRESA" of every committed
// reference with its links, read as another window.
QStringList referencias()
{
    // A connection of its own sees what has been committed and not what a window still holds in
    // its transaction. Declared before the query so that it outlives it.
    Conexion otra;
    // The left join keeps references without a link, whose EMPRESA then reads as an empty field. A
    // reference with two links gives two lines, and the double ordering makes the list comparable
    // as a whole.
    QSqlQuery q = otra.Consulta(u"SELECT R.*, RE.EMPRESA FROM REFERENCIAS R LEFT JOIN REFERENCIASEMP RE "
                                "ON R.ID = RE.IDREFERENCIA ORDER BY R.ID, RE.EMPRESA"_s);
    QStringList r;
    while (q.next()) {
        QStringList campos;
        // Ten fields: the nine columns of REFERENCIAS and the company of the link. NULL and an
        // empty text both become an empty field, so this list cannot tell them apart.
        for (int i = 0; i < 10; ++i)
            campos.append(q.value(i).toString());
        r.append(campos.join(u'|'));
    }
    return r;
}

// Reads the "S" or "N" mark of company 1. Tests that check it first set it to "N", so that an "S"
// found later must come from the window's save. Rows with TIPOTRAMITE 'L' are passed over, and so
// would be a NULL one, since <> is not true for NULL.
QString modificado(BaseDePrueba& base)
{
    return base.Valor(u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = 1 AND TIPOTRAMITE <> 'L'"_s)
        .toString();
}

} // namespace

// QtTest runs each private slot as a test, except those ending in _data, which fill the table of
// rows for the slot of the same name. Each test builds its own BaseDePrueba, so none relies on
// rows left by another.
class TstFRMReferencias : public QObject
{
    Q_OBJECT

private slots:
    void listaBancariasPrimeroSoloDeLaEmpresa();
    void primeraReferenciaCeroLuegoUno();
    void aceptarCompruebaEnOrden();
    void tecladoDelDialogo();
    void modificarYEliminarConSuVinculo();
    void eliminarVinculadaAOtraEmpresa_data();
    void eliminarVinculadaAOtraEmpresa();
    void salirPreguntaSiHayCambios_data();
    void salirPreguntaSiHayCambios();
    void visualizarGuardaAntes();
    void lugarNuevoQuedaSinCambiosPendientes();
    void lugarNuevoEsperaElGuardarDeLaVentana();
    void baseSinColumnaPideActualizar();
    void abreDesdeLaVentanaDeLaEmpresa();
    void baseOcupadaConservaLaEdicion_data();
    void baseOcupadaConservaLaEdicion();
    void aceptarSinEditarNoCambiaNada();
};

// Of the three added rows just ID 10 is listed. ID 11 is linked to company 1 but has type X, and
// ID 12 has a known type but no link. ID 10 comes first because bank references precede commercial
// ones and "ÁGIL" sorts before "BANCO".
void TstFRMReferencias::listaBancariasPrimeroSoloDeLaEmpresa()
{
    BaseDePrueba base;
    // A reference of the company in a place without rows, one of an unknown type and one of no company.
    base.Insertar(u"REFERENCIAS"_s, {{u"ID"_s, 10},
                                     {u"TIPO"_s, u"B"_s},
                                     {u"NOMBRE"_s, u"ÁGIL BANCO"_s},
                                     {u"DOMICILIO"_s, u"X 1"_s},
                                     {u"LOCALIDAD"_s, 9},
                                     {u"PROVINCIA"_s, 99}});
    base.Insertar(u"REFERENCIAS"_s, {{u"ID"_s, 11}, {u"TIPO"_s, u"X"_s}, {u"NOMBRE"_s, u"OTRA"_s}});
    base.Insertar(u"REFERENCIAS"_s, {{u"ID"_s, 12}, {u"TIPO"_s, u"C"_s}, {u"NOMBRE"_s, u"SUELTA"_s}});
    for (int id : {10, 11})
        base.Insertar(u"REFERENCIASEMP"_s, {{u"IDREFERENCIA"_s, id}, {u"EMPRESA"_s, 1}});
    // Committed before the window opens, since a different connection would not see the rows
    // otherwise.
    base.Confirmar();
    VentanasGuion ventanas;
    // Scripts for the same window type are taken in the order they are queued: this one serves the
    // first MostrarFormulario below, the next one the second.
    ventanas.Esperar<FRMReferencias>([](FRMReferencias& v) {
        QCOMPARE(v.windowTitle(), u"Referencias de la empresa..."_s);
        QStringList filas;
        for (int i = 0; i < v.Grilla()->CantidadFilas(); ++i) {
            // Valor reads the current row, so the loop has to move the grid's position before it
            // collects the fields.
            v.Grilla()->EstablecerFilaActual(i);
            QStringList campos;
            for (const QString& c : {u"TIPO"_s, u"NOMBRE"_s, u"LOCALIDAD"_s, u"PROVINCIA"_s})
                campos << v.Grilla()->Valor(c).toString();
            filas << campos.join(u'|');
        }
        // Locality 9 and province 99 have no rows of their own, so ID 10 shows two empty names
        // instead of dropping out of the list.
        QCOMPARE(filas, (QStringList{u"BANCARIA|ÁGIL BANCO||"_s,
                                     u"BANCARIA|BANCO DE LA NACIÓN ARGENTINA|VALDORA|VALDORA"_s,
                                     u"COMERCIAL|CORRALÓN EL SOL S.R.L.|VALDORA|VALDORA"_s}));
        QVERIFY(v.BotonModificar()->isEnabled());
        clic(v.BotonSalir());
    });
    // A company without references gets an empty grid: adding stays possible, while there is no
    // row to modify or delete.
    ventanas.Esperar<FRMReferencias>([](FRMReferencias& v) {
        QCOMPARE(v.Grilla()->CantidadFilas(), 0);
        QVERIFY(v.BotonNuevo()->isEnabled());
        QVERIFY(!v.BotonModificar()->isEnabled());
        QVERIFY(!v.BotonEliminar()->isEnabled());
        clic(v.BotonSalir());
    });
    FRMReferencias(nullptr).MostrarFormulario(kJuridica);
    FRMReferencias(nullptr).MostrarFormulario(QString::number(Fixture::kAsociada));
    // Without this count, a window that did not open would go unnoticed, because the checks inside
    // its script would simply not run.
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Numbering starts at 0 in an empty table, and the next reference gets 1. The second one is added
// before the first is committed, so the new number has to take account of the window's own pending
// row.
void TstFRMReferencias::primeraReferenciaCeroLuegoUno()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"DELETE FROM REFERENCIAS"_s);
    base.conexion().Ejecutar(u"DELETE FROM REFERENCIASEMP"_s);
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMReferencias>([](FRMReferencias& v) {
        clic(v.BotonNuevo());
        clic(v.BotonNuevo());
        // After both dialogs the grid stands on the reference added last, ID 1, and not on ID 0.
        QCOMPARE(v.Grilla()->Valor(u"ID"_s).toInt(), 1);
        QVERIFY(referencias().isEmpty()); // nothing committed before "Guardar"
        clic(v.BotonGuardar());
        clic(v.BotonSalir()); // saved: nothing to ask
    });
    ventanas.Esperar<FRMNuevaReferencia>(llenar(u"COMERCIAL"_s, u"o'hara hnos"_s));
    // The empty name is deliberate: a reference without a name is accepted and stored with an
    // empty field.
    ventanas.Esperar<FRMNuevaReferencia>(llenar(u"BANCARIA"_s, QString()));
    FRMReferencias(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // COMERCIAL is stored as C and BANCARIA as B, and VALDORA as code 1 for both locality and
    // province. The name typed in lower case comes back in capitals, while the address keeps its
    // mixed case. The empty field before the last one is the e-mail.
    QCOMPARE(referencias(), (QStringList{u"0|C|O'HARA HNOS|Av. Perón 1'5|1|1|5300|0380-44||1"_s,
                                         u"1|B||Av. Perón 1'5|1|1|5300|0380-44||1"_s}));
    QCOMPARE(modificado(base), u"S"_s);
}

// The dialog opens in its first box, and Enter accepts it from whichever box the user is in.
void TstFRMReferencias::tecladoDelDialogo()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    // Two clicks on "Nuevo" use up the two dialog scripts below in order: the first dialog is
    // accepted by Enter, the second cancelled.
    ventanas.Esperar<FRMReferencias>([](FRMReferencias& v) {
        clic(v.BotonNuevo());
        clic(v.BotonNuevo());
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaReferencia>([](FRMNuevaReferencia& d) {
        QCOMPARE(QApplication::focusWidget(), d.CBTipoReferencia);
        elegir(d.CBTipoReferencia, u"COMERCIAL"_s);
        // The text that follows goes to whichever box Tab reaches, not to a named one. The filter
        // at the end proves it was the name box.
        QTest::keyClick(d.CBTipoReferencia, Qt::Key_Tab);
        Teclear(QApplication::focusWidget(), u"ferretería sur"_s);
        Teclear(d.TXTDomicilio, u"Belgrano 40"_s);
        elegir(d.DCProvincia, u"VALDORA"_s);
        elegir(d.DCLocalidad, u"VALDORA"_s);
        d.TXTTelefono->setFocus();
        Teclear(d.TXTTelefono, u"0380-44"_s);
        QTest::keyClick(d.TXTTelefono, Qt::Key_Return);
        QVERIFY(!d.isVisible());
    });
    // Enter on "Cancelar" cancels: nothing of what was typed is kept.
    ventanas.Esperar<FRMNuevaReferencia>([](FRMNuevaReferencia& d) {
        elegir(d.CBTipoReferencia, u"COMERCIAL"_s);
        Teclear(d.TXTDomicilio, u"Mitre 9"_s);
        // The focus is moved here first, so that Enter acts on this button instead of accepting
        // the dialog as it does from the phone box.
        d.BotonCancelar()->setFocus();
        QTest::keyClick(d.BotonCancelar(), Qt::Key_Return);
        QVERIFY(!d.isVisible());
        // The result is 0 for a cancelled dialog, against -1 for an accepted one.
        QCOMPARE(d.ModalResult(), 0);
    });
    FRMReferencias(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // The bars tie type, name and address together as neighbouring fields, so a name typed into
    // another box would not match.
    QCOMPARE(referencias().filter(u"|C|FERRETERÍA SUR|Belgrano 40|"_s).size(), 1);
    QCOMPARE(referencias().filter(u"Mitre 9"_s).size(), 0);
}

// "Aceptar" reports the first missing item and stops. Five clicks, each made after filling what
// the last message asked for, give the five messages in the order type, province, locality,
// address, phone or e-mail. The sixth click is accepted.
void TstFRMReferencias::aceptarCompruebaEnOrden()
{
    BaseDePrueba base;
    const QStringList antes = referencias();
    DialogosGuion guion;
    guion.Mensaje(falta(u"Debe seleccionar el tipo de referencia."_s))
        .Mensaje(falta(u"Debe seleccionar la provincia a la que pertenece la referencia."_s))
        .Mensaje(falta(u"Debe seleccionar la localidad a la que pertenece la referencia."_s))
        .Mensaje(falta(u"Debe ingresar el domicilio de la referencia."_s))
        .Mensaje(falta(u"Debe ingresar el teléfono o el email de la referencia."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMReferencias>([](FRMReferencias& v) {
        clic(v.BotonNuevo());
        clic(v.BotonSalir()); // unsaved: the question comes below, answered No
    });
    ventanas.Esperar<FRMNuevaReferencia>([](FRMNuevaReferencia& d) {
        clic(d.BotonAceptar());
        elegir(d.CBTipoReferencia, u"COMERCIAL"_s);
        clic(d.BotonAceptar());
        elegir(d.DCProvincia, u"BUENOS AIRES"_s);
        clic(d.BotonAceptar());
        elegir(d.DCLocalidad, u"TANDIL"_s);
        // Another province empties the chosen locality.
        elegir(d.DCProvincia, u"VALDORA"_s);
        QCOMPARE(d.DCLocalidad->currentText(), QString());
        elegir(d.DCLocalidad, u"VALDORA"_s);
        clic(d.BotonAceptar());
        Teclear(d.TXTDomicilio, u"RUTA 5 KM 3"_s);
        clic(d.BotonAceptar());
        // Five refused attempts have left the dialog open with its contents.
        QVERIFY(d.isVisible());
        Teclear(d.TXTEmail, u"ventas@x.com"_s); // an e-mail without a phone, and no name, will do
        clic(d.BotonAceptar());
        QCOMPARE(d.ModalResult(), -1);
    });
    // Queued after the five notices because the window asks on leaving, once the dialog has
    // closed.
    guion.Mensaje(preguntaSalir(), Respuesta::No);
    FRMReferencias(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The accepted reference lived in the window's transaction, and answering No drops it: the
    // stored rows are as they were.
    QCOMPARE(referencias(), antes);
}

void TstFRMReferencias::modificarYEliminarConSuVinculo()
{
    BaseDePrueba base;
    DialogosGuion guion;
    // Two questions for two clicks on "Eliminar": the first answer keeps both rows, the second
    // brings the grid from 2 to 1.
    guion.Mensaje(preguntaEliminar(), Respuesta::Cancelar).Mensaje(preguntaEliminar(), Respuesta::Aceptar);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMReferencias>([](FRMReferencias& v) {
        // Positions the grid by ID, so the test does not depend on the order of the list.
        QVERIFY(v.Grilla()->IrA(u"ID"_s, Fixture::kReferenciaBancariaJuridica));
        clic(v.BotonModificar());
        QVERIFY(v.Grilla()->IrA(u"ID"_s, Fixture::kReferenciaComercialJuridica));
        clic(v.BotonEliminar()); // cancelled
        QCOMPARE(v.Grilla()->CantidadFilas(), 2);
        clic(v.BotonEliminar());
        QCOMPARE(v.Grilla()->CantidadFilas(), 1);
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    // Runs inside the click on "Modificar". The stored codes must come back as the texts of the
    // boxes, for instance type B as BANCARIA.
    ventanas.Esperar<FRMNuevaReferencia>([](FRMNuevaReferencia& d) {
        QCOMPARE(d.windowTitle(), u"Editar Referencia..."_s);
        QCOMPARE(d.CBTipoReferencia->currentText(), u"BANCARIA"_s);
        QCOMPARE(d.TXTNombre->text(), u"BANCO DE LA NACIÓN ARGENTINA"_s);
        QCOMPARE(d.DCProvincia->currentText(), u"VALDORA"_s);
        QCOMPARE(d.DCLocalidad->currentText(), u"VALDORA"_s);
        QCOMPARE(d.TXTEmail->text(), QString()); // stored empty
        // Emptied first so that the typed number replaces the stored one instead of being added to
        // it.
        d.TXTTelefono->clear();
        Teclear(d.TXTTelefono, u"0380-4420000"_s);
        clic(d.BotonAceptar());
    });
    FRMReferencias(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Joins the edited phone with two untouched fields, to show that the edit kept type B and
    // locality 1. In SQL a NULL in any part would turn the whole text into NULL and fail the
    // comparison.
    QCOMPARE(base.Valor(u"SELECT TELEFONO || '|' || TIPO || '|' || LOCALIDAD FROM REFERENCIAS WHERE ID = ?"_s,
                        {Fixture::kReferenciaBancariaJuridica})
                 .toString(),
             u"0380-4420000|B|1"_s);
    // Deleting takes both the reference and its link, so no link is left pointing to a missing
    // reference.
    QCOMPARE(base.Contar(u"REFERENCIAS"_s, u"ID = ?"_s, {Fixture::kReferenciaComercialJuridica}), 0);
    QCOMPARE(base.Contar(u"REFERENCIASEMP"_s, u"IDREFERENCIA = ?"_s, {Fixture::kReferenciaComercialJuridica}),
             0);
}

void TstFRMReferencias::eliminarVinculadaAOtraEmpresa_data()
{
    // The column types must match those of QFETCH exactly, hence the int() around the fixture's
    // constants in the rows.
    QTest::addColumn<int>("otroVinculo");      // the company of the reference's second link
    QTest::addColumn<QStringList>("vinculos"); // its links left by company 1's delete
    QTest::newRow("también de la empresa 2") << int(Fixture::kFisica) << QStringList{u"2"_s};
    // Both links belong to the company that deletes, so one deletion removes the two of them and,
    // with no link left, the reference too.
    QTest::newRow("dos veces de la empresa 1") << int(Fixture::kJuridica) << QStringList();
}

// A reference linked to another company too (as a database from elsewhere has it): deleted in company 1,
// company 2 still lists it, whole; the reference goes with its last link.
void TstFRMReferencias::eliminarVinculadaAOtraEmpresa()
{
    QFETCH(int, otroVinculo);
    QFETCH(QStringList, vinculos);
    BaseDePrueba base;
    base.Insertar(u"REFERENCIASEMP"_s,
                  {{u"IDREFERENCIA"_s, Fixture::kReferenciaBancariaJuridica}, {u"EMPRESA"_s, otroVinculo}});
    base.Confirmar();
    const QString banco = u"BANCO DE LA NACIÓN ARGENTINA"_s;
    // Reads the links afresh through a new connection at each call, so it can be used after each
    // window to see what that window committed.
    const auto vinculosGuardados = [] {
        Conexion otra;
        QSqlQuery q = otra.Consulta(u"SELECT EMPRESA FROM REFERENCIASEMP WHERE IDREFERENCIA = ?"_s,
                                    {Fixture::kReferenciaBancariaJuridica});
        QStringList r;
        while (q.next())
            r << q.value(0).toString();
        return r;
    };
    // Gives "name|address" of the stored reference, or an empty text once its row is gone.
    const auto guardada = [] {
        Conexion otra;
        return otra
            .Valor(u"SELECT NOMBRE || '|' || DOMICILIO FROM REFERENCIAS WHERE ID = ?"_s,
                   {Fixture::kReferenciaBancariaJuridica})
            .toString();
    };
    const QString antes = guardada();
    DialogosGuion guion;
    guion.Mensaje(preguntaEliminar(), Respuesta::Aceptar);
    const bool compartida = otroVinculo != Fixture::kJuridica;
    // A second delete question is expected just when company 2 holds a link, since then a second
    // window deletes the reference there.
    if (compartida)
        guion.Mensaje(preguntaEliminar(), Respuesta::Aceptar);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMReferencias>([&](FRMReferencias& v) {
        // Two rows in both cases: when company 1 is linked twice to the bank, the grid still shows
        // it once.
        QCOMPARE(v.Grilla()->CantidadFilas(), 2);
        ClicEnFila(v.Grilla(), banco);
        Clic(v.BotonEliminar());
        QCOMPARE(v.Grilla()->CantidadFilas(), 1);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    if (compartida)
        ventanas.Esperar<FRMReferencias>([&](FRMReferencias& v) {
            // Company 2's own two references and the shared one.
            QCOMPARE(v.Grilla()->CantidadFilas(), 3);
            ClicEnFila(v.Grilla(), banco);
            QCOMPARE(v.Grilla()->Valor(u"NOMBRE"_s).toString() + u'|' +
                         v.Grilla()->Valor(u"DOMICILIO"_s).toString(),
                     antes);
            Clic(v.BotonEliminar());
            QCOMPARE(v.Grilla()->CantidadFilas(), 2);
            Clic(v.BotonGuardar());
            Clic(v.BotonSalir());
        });
    FRMReferencias(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(vinculosGuardados(), vinculos);
    // While company 2 still has its link the name and address must be untouched. With both links
    // in company 1 the reference is gone already.
    QCOMPARE(guardada(), compartida ? antes : QString());
    if (compartida) {
        FRMReferencias(nullptr).MostrarFormulario(QString::number(Fixture::kFisica));
        // Company 2 removed the last link, and the reference went with it.
        QCOMPARE(vinculosGuardados(), QStringList());
        QCOMPARE(guardada(), QString());
    }
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMReferencias::salirPreguntaSiHayCambios_data()
{
    QTest::addColumn<bool>("barraTitulo"); // closed from the title bar instead of "Salir"
    QTest::addColumn<Respuesta>("respuesta");
    // Links of company 1 expected at the end: the fixture has 2, so 1 means the deletion was saved
    // and 2 that it was dropped.
    QTest::addColumn<int>("filas");
    QTest::addColumn<QString>("marca");
    QTest::newRow("Sí guarda") << false << Respuesta::Si << 1 << u"S"_s;
    QTest::newRow("No descarta") << false << Respuesta::No << 2 << u"N"_s;
    // The answer in this row is a filler: no question is queued for the title bar, so it is not
    // used.
    QTest::newRow("barra de título descarta sin preguntar") << true << Respuesta::No << 2 << u"N"_s;
}

void TstFRMReferencias::salirPreguntaSiHayCambios()
{
    QFETCH(bool, barraTitulo);
    QFETCH(Respuesta, respuesta);
    QFETCH(int, filas);
    QFETCH(QString, marca);
    BaseDePrueba base;
    // Starts from "N", so that "S" at the end can come just from a save, and "N" shows that
    // leaving without one did not touch the mark.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(preguntaEliminar(), Respuesta::Aceptar);
    // The delete question is expected in all rows, the question on leaving just for "Salir".
    if (!barraTitulo)
        guion.Mensaje(preguntaSalir(), respuesta);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMReferencias>([barraTitulo](FRMReferencias& v) {
        clic(v.BotonEliminar());
        if (barraTitulo)
            v.close();
        else
            clic(v.BotonSalir());
    });
    FRMReferencias(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Contar(u"REFERENCIASEMP"_s, u"EMPRESA = 1"_s), filas);
    QCOMPARE(modificado(base), marca);
}

void TstFRMReferencias::visualizarGuardaAntes()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    QStringList vistoPorLaVistaPrevia;
    // Called when the preview is requested. It reads through another connection at that moment, so
    // finding the new data proves that the save was committed before the preview and not after it.
    GrabadorVistaPrevia grabador([&](const SolicitudVistaPrevia&) {
        Conexion otra;
        vistoPorLaVistaPrevia
            << otra.Valor(u"SELECT COUNT(*) FROM REFERENCIASEMP WHERE EMPRESA = 1"_s).toString()
            << otra.Valor(u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = 1 AND "
                          "TIPOTRAMITE <> 'L'"_s)
                   .toString();
    });
    VentanasGuion ventanas;
    ventanas.Esperar<FRMReferencias>([](FRMReferencias& v) {
        QCOMPARE(v.BotonBorrador()->text(), u"Visualizar"_s);
        clic(v.BotonNuevo());
        clic(v.BotonBorrador());
        clic(v.BotonSalir()); // saved by "Visualizar": nothing to ask
    });
    ventanas.Esperar<FRMNuevaReferencia>(llenar(u"BANCARIA"_s, u"BANCO"_s));
    FRMReferencias(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(grabador.Resumen(), QStringList{u"3|1"_s});
    // The fixture's two references and the new one make 3, and the company is already marked as
    // modified.
    QCOMPARE(vistoPorLaVistaPrevia, (QStringList{u"3"_s, u"S"_s}));
}

void TstFRMReferencias::lugarNuevoQuedaSinCambiosPendientes()
{
    BaseDePrueba base;
    DialogosGuion guion;
    // The question names the province chosen in the dialog, here the one created a moment before,
    // with its apostrophe intact.
    guion.Mensaje({u"Ingresa una nueva localidad para la provincia TIERRA D'ORO"_s, u"Información..."_s,
                   Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, std::nullopt},
                  Respuesta::Si);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMReferencias>([](FRMReferencias& v) {
        clic(v.BotonNuevo());
        // A place added from the dialog does not count as a change to the references, so leaving
        // brings no question. None is queued.
        QVERIFY(!v.Modificado());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaReferencia>([](FRMNuevaReferencia& d) {
        // Had this opened a window, it would have taken the first script below, whose title check
        // expects the province.
        clic(d.CMDNuevaLocalidad); // no province: nothing
        clic(d.CMDNuevaProvincia);
        // The new province is selected on return, and its list of localities starts empty. The new
        // locality is selected in the same way.
        QCOMPARE(d.DCProvincia->currentText(), u"TIERRA D'ORO"_s);
        QCOMPARE(d.DCLocalidad->count(), 0);
        clic(d.CMDNuevaLocalidad);
        QCOMPARE(d.DCLocalidad->currentText(), u"PUERTO"_s);
        clic(d.BotonCancelar());
    });
    ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& l) {
        QCOMPARE(l.windowTitle(), u"Datos de la Provincia..."_s);
        Teclear(l.TXTNombre, u"tierra d'oro"_s);
        clic(l.BotonAceptar());
    });
    ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& l) {
        QCOMPARE(l.windowTitle(), u"Datos de la Localidad..."_s);
        Teclear(l.TXTNombre, u"puerto"_s);
        clic(l.BotonAceptar());
    });
    FRMReferencias(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Committed at once: the places outlive the cancelled dialog and the window left without saving.
    QCOMPARE(base.Valor(u"SELECT NOMBRE FROM PROVINCIA WHERE CODIGOPROV = 26"_s).toString(),
             u"TIERRA D'ORO"_s);
    // Locality codes are counted within their province: this first one gets 1, although VALDORA
    // has a locality 1 of its own.
    QCOMPARE(base.Valor(u"SELECT NOMBRE FROM LOCALIDAD WHERE PROVINCIA = 26 AND CODIGOLOC = 1"_s).toString(),
             u"PUERTO"_s);
}

// With work pending in the window, a new place joins that transaction instead of being committed
// at once. Committing it there would also commit the deletion that the user may still reject.
void TstFRMReferencias::lugarNuevoEsperaElGuardarDeLaVentana()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(preguntaEliminar(), Respuesta::Aceptar).Mensaje(preguntaSalir(), Respuesta::No);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMReferencias>([](FRMReferencias& v) {
        clic(v.BotonEliminar()); // unsaved work in the window's transaction
        clic(v.BotonNuevo());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaReferencia>([](FRMNuevaReferencia& d) {
        clic(d.CMDNuevaProvincia);
        // The uncommitted province can already be chosen in the dialog.
        QCOMPARE(d.DCProvincia->currentText(), u"ISLAS"_s);
        clic(d.BotonCancelar());
    });
    ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& l) {
        Teclear(l.TXTNombre, u"islas"_s);
        clic(l.BotonAceptar());
    });
    FRMReferencias(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Answering No undoes both together: the province is gone and the deleted link is back, 2 as
    // at the start.
    QCOMPARE(base.Contar(u"PROVINCIA"_s, u"NOMBRE = 'ISLAS'"_s), 0);
    QCOMPARE(base.Contar(u"REFERENCIASEMP"_s, u"EMPRESA = 1"_s), 2);
}

void TstFRMReferencias::baseSinColumnaPideActualizar()
{
    BaseDePrueba base;
    // Makes the table fall short of what the window needs. The expected message names the table,
    // not the column.
    base.conexion().Ejecutar(u"ALTER TABLE REFERENCIAS DROP COLUMN EMAIL"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje({u"Debe actualizar la Base de Datos; Elemento = REFERENCIAS. Consulte con el QERN."_s,
                   Dialogos::TituloAplicacion()});
    VentanasGuion ventanas; // the window is not shown
    FRMReferencias(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMReferencias::abreDesdeLaVentanaDeLaEmpresa()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosSociales>([](FRMDatosSociales& w) {
        // The action is found by its object name, so renaming it in the company window breaks this
        // test. Triggering it runs the script for the references window to its end before "Salir"
        // is clicked.
        auto* referencias = w.findChild<QAction*>(u"MNUReferencias"_s);
        QVERIFY(referencias && referencias->isEnabled());
        referencias->trigger();
        w.BotonSalir()->click();
    });
    ventanas.Esperar<FRMReferencias>([](FRMReferencias& v) {
        // The references window must receive the code of the company being edited.
        QCOMPARE(v.CodigoEmpresa(), qint64(Fixture::kFisica));
        QCOMPARE(v.Grilla()->CantidadFilas(), 2);
        v.BotonSalir()->click();
    });
    VentanasDelPrograma().EmpresaEditar(QString::number(Fixture::kFisica));
    QCOMPARE(ventanas.Pendientes(), 0);
}

void TstFRMReferencias::baseOcupadaConservaLaEdicion_data()
{
    QTest::addColumn<bool>("modificar");
    QTest::addColumn<QString>("lugar"); // the reference dialog's key of a new place; empty: the reference
    QTest::addColumn<QString>("mensaje");
    // Holds a table and a condition, which the test appends to "SELECT COUNT(*) FROM ".
    QTest::addColumn<QString>("guardado"); // counts the committed rows that hold the edit
    QTest::newRow("referencia nueva") << false << QString() << u"No se pudo cargar la nueva referencia."_s
                                      << u"REFERENCIAS WHERE TELEFONO = '0380-999999'"_s;
    QTest::newRow("referencia modificada")
        << true << QString() << u"No se pudo modificar los datos de la referencia seleccionada."_s
        << u"REFERENCIAS WHERE TELEFONO = '0380-999999'"_s;
    QTest::newRow("provincia nueva") << false << u"CMDNuevaProvincia"_s
                                     << u"No se pudo cargar la nueva provincia."_s
                                     << u"PROVINCIA WHERE NOMBRE = 'TUVALU'"_s;
    QTest::newRow("localidad nueva") << false << u"CMDNuevaLocalidad"_s
                                     << u"No se pudo cargar la nueva localidad."_s
                                     << u"LOCALIDAD WHERE NOMBRE = 'TUVALU'"_s;
}

// Another program holds the database: "Aceptar" of the reference, or of a place added from it, tells it
// once, in the window's words, and stays open with the edit; accepted again once the database is free, the
// edit is written, a reference kept by "Guardar", a place at once.
void TstFRMReferencias::baseOcupadaConservaLaEdicion()
{
    QFETCH(bool, modificar);
    QFETCH(QString, lugar);
    QFETCH(QString, mensaje);
    QFETCH(QString, guardado);
    BaseDePrueba base;
    base.Confirmar();
    DialogosGuion guion;
    // The question about a new locality comes before its window opens, so it is queued ahead of
    // the message for the busy database.
    if (lugar == u"CMDNuevaLocalidad"_s)
        guion.Mensaje({u"Ingresa una nueva localidad para la provincia VALDORA"_s, u"Información..."_s,
                       Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, std::nullopt},
                      Respuesta::Si);
    // Queued once: the first "Aceptar" uses it up, and the second, with the database free, must
    // bring no message.
    guion.Mensaje(MensajeBaseOcupada(mensaje));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMReferencias>([modificar](FRMReferencias& v) {
        Clic(modificar ? v.BotonModificar() : v.BotonNuevo());
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaReferencia>([&](FRMNuevaReferencia& d) {
        // For a new place the reference is just the way in. A province is chosen because the
        // locality button does nothing without one, and cancelling afterwards shows that the place
        // was kept without saving a reference.
        if (!lugar.isEmpty()) {
            elegir(d.DCProvincia, u"VALDORA"_s);
            Clic(d.findChild<QPushButton*>(lugar));
            Clic(d.BotonCancelar());
            return;
        }
        if (!modificar) {
            elegir(d.CBTipoReferencia, u"BANCARIA"_s);
            Escribir(d.TXTNombre, u"BANCO SUR"_s);
            Escribir(d.TXTDomicilio, u"SAN MARTÍN 10"_s);
            elegir(d.DCProvincia, u"VALDORA"_s);
            elegir(d.DCLocalidad, u"VALDORA"_s);
        }
        // Typed for new and modified references alike, since the final count looks for this phone.
        Escribir(d.TXTTelefono, u"0380-999999"_s);
        // The function passed in checks that the edit is still in its box after the refusal.
        AceptarConBaseOcupada(d, [&] { QCOMPARE(d.TXTTelefono->text(), u"0380-999999"_s); });
    });
    // Queued just for the rows that open it, as an unused script would make the Pendientes() check
    // fail.
    if (!lugar.isEmpty())
        ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& l) {
            Escribir(l.TXTNombre, u"TUVALU"_s);
            AceptarConBaseOcupada(l, [&] { QCOMPARE(l.TXTNombre->text(), u"TUVALU"_s); });
        });
    FRMReferencias(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Exactly one row: the refused attempt left nothing behind, and the second did not write the
    // edit twice.
    QCOMPARE(Conexion().Valor(u"SELECT COUNT(*) FROM "_s + guardado).toInt(), 1);
}

// A reference modified and accepted with no edit, then saved, keeps its row as stored: a NULL e-mail and
// postcode (the import's empty fields) stay NULL.
void TstFRMReferencias::aceptarSinEditarNoCambiaNada()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE REFERENCIAS SET EMAIL = NULL, CODPOSTAL = NULL WHERE ID = ?"_s,
                             {Fixture::kReferenciaBancariaJuridica});
    base.Confirmar();
    // A snapshot of the cells after the NULLs are in place and before the window opens, to compare
    // with the state after saving.
    const QStringList antes = CeldasDeLaBase();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMReferencias>([](FRMReferencias& v) {
        QVERIFY(v.Grilla()->IrA(u"ID"_s, Fixture::kReferenciaBancariaJuridica));
        clic(v.BotonModificar());
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaReferencia>([](FRMNuevaReferencia& d) {
        // NULL appears as an empty box, so accepting must not write that empty text back over it.
        QCOMPARE(d.TXTEmail->text(), QString());
        QCOMPARE(d.TXTCP->text(), QString());
        clic(d.BotonAceptar());
    });
    FRMReferencias(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Compares cell by cell in the two tables. An empty list means that not even a NULL became an
    // empty text, a difference that referencias() would hide.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"REFERENCIAS"_s, u"REFERENCIASEMP"_s}),
             QStringList());
}

// Creates the QApplication that widgets need and runs the tests. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(TstFRMReferencias)
#include "tst_frmreferencias.moc"
