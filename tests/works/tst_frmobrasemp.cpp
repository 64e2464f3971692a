/*
 * Opens the works list and the work editor as real windows over a test database, acts on them as a
 * user would, and then checks what ended up stored. A test first registers a handler for each
 * window it expects and, through the dialog script, the messages it expects, since the call that
 * opens the first window does not return until the windows are closed and the handlers run inside
 * it. Two handlers for the same window type serve its successive showings in the order they were
 * registered. Pendientes() at 0 afterwards proves that each expected window or message did appear.
 * Stored results are mostly read through a separate connection, which sees committed rows alone,
 * or by comparing snapshots of the database's cells taken before and after.
 */
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/Modal.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/DialogoRegistro.h"
#include "common/ventanas/FRMNuevoLugar.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/GrillaEditable.h"
#include "presentation/ArchivoOrdinario.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/BaseOcupada.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/DiscoDePrueba.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/MesesCertificados.h"
#include "support/RestantesCertificados.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"
#include "works/FRMEmpUTE.h"
#include "works/FRMInfoNuevaObra.h"
#include "works/FRMNuevaAmpl.h"
#include "works/FRMNuevaObra.h"
#include "works/FRMNuevoComitente.h"
#include "works/FRMObrasEmp.h"
#include "works/FRMUte.h"
#include "works/GrillaFacturas.h"
#include "works/MarcoAmpliacion.h"
#include "works/MarcoCertificaciones.h"
#include "works/MarcoComitente.h"
#include "works/ObrasRepo.h"
#include "works/SelectorLugar.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using Respuesta = Dialogos::Respuesta;
using Fixture::BaseDePrueba;

namespace {

// An expected message with an empty title and the information icon; buttons and default answer
// stay as the message type sets them. The windows tell some refusals this way and others as
// simple() builds them, so a test has to pick the builder that matches the window's own call.
Dialogos::Mensaje info(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Informacion};
}

// Chooses a combo entry by its text, as a user would, failing with the missing text in the report.
// QVERIFY2 returns from this helper alone, so after a failure here the calling handler goes on
// with the combo as it was.
void elegir(QComboBox* combo, const QString& texto)
{
    // findText compares the whole text with its case by default, and gives -1 when nothing
    // matches. Without the check below, setCurrentIndex(-1) would silently clear the combo.
    const int i = combo->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    combo->setCurrentIndex(i);
}

// A committed row as another window reads it.
QSqlRecord fila(const QString& sql, const QVariantList& valores)
{
    // The connection is opened for this one query, so a row still pending in a window's
    // transaction is not seen. With no row the result is an empty record, whose values convert to
    // 0 or an empty text: a check that expects 0 or empty would pass on a missing row too, so pair
    // it with a count.
    Conexion otra;
    QSqlQuery q = otra.Consulta(sql, valores);
    return q.next() ? q.record() : QSqlRecord();
}

// Counts committed rows matching a filter. The table and the filter are pasted into the SQL and
// only the values are bound, in the order of the question marks, so the filter must be literal SQL
// written in the test.
qint64 contar(const QString& tabla, const QString& filtro, const QVariantList& valores)
{
    // A separate connection again: a row that the test's caller has inserted but not committed
    // counts as 0 here, which is how the tests tell a pending row from a stored one.
    Conexion otra;
    return otra.Valor(u"SELECT COUNT(*) FROM "_s + tabla + u" WHERE "_s + filtro, valores).toLongLong();
}

// The client of the fixture's finished company work, as the editor's client combo shows it.
const QString kVialidad = u"DIRECCIÓN PROVINCIAL DE VIALIDAD"_s;

// An expected message titled with the application's name and without an icon, the other form in
// which these windows speak; compare info().
Dialogos::Mensaje simple(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

// What the registration's file says of the company's stored figures: the message of the first it
// refuses, empty when it takes them all.
QString rechazoDeLaPresentacion(qint64 empresa)
{
    // Uses its own connection, so it judges the committed figures. A test calls it before the
    // edit, to prove that the stored value is one the presentation refuses, and after it, to prove
    // that the mended value is taken.
    Conexion c;
    try {
        ComprobarCifrasArchivo(c, empresa, BloquesOrdinarios(false));
    } catch (const ErrorBaseDatos& e) {
        // The refusal arrives as an exception, so the exception's text is the result wanted here.
        // An exception of another type is not caught and would end the test.
        return e.Mensaje();
    }
    return {};
}

// Keys to whatever has the focus, as the user types them.
void teclear(const QString& texto)
{
    // The focused widget is looked up at the moment of the call, so typing after a Tab goes
    // wherever that Tab left the focus. Something must have the focus when this is called.
    Teclear(QApplication::focusWidget(), texto);
}

// Sends one key to the widget that has the focus now. Shift+Tab needs both Key_Backtab and the
// Shift modifier, because that is the key Qt reports for the combination.
void tecla(Qt::Key k, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), k, modificadores);
}

// Opens the editor on a stored work, as the works list does.
void editar(Conexion& llamador, FRMNuevaObra& editor, const QString& id, qint64 empresa, bool ute)
{
    // The work is read through the caller's connection and handed to the editor before it is
    // shown. Mode 1 goes with a stored work; the tests that start a new one pass 0 and load no
    // data. The handlers for the editor and its dialogs must already be registered, because the
    // last call returns when the editor has closed.
    CLSObra obra;
    obra.CargarDatos(ObrasRepo::LeerObra(llamador, id));
    editor.EstablecerModo(1, ute, 0);
    editor.CargarDatos(obra);
    editor.CargarFecha(obra.FechaCont, empresa);
    // After this returns, a test reads ModalResult(): -1 when "Aceptar" went through, 0 when the
    // editor was left otherwise.
    editor.MostrarFormulario(llamador, false);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and repeats a slot once per row of
// the slot with the same name ending in _data. A slot does not depend on an earlier one: each
// creates its own BaseDePrueba, so a new test can be put in at whatever place reads best.
class TstFRMObrasEmp : public QObject
{
    Q_OBJECT

private slots:
    void altaDeObraConComitenteNuevo();
    void comitenteEnOrdenDeLectura();
    void modificarObraGuardaSuEspecialidad();
    void salidasSinAceptar_data();
    void salidasSinAceptar();
    void localidadNuevaGuardaSoloLaLocalidad();
    void eliminarDesdeLaLista();
    void calificacionSoloDeObraTerminada();
    void facturasReconstruyenLosMeses();
    void facturaGuardadaQueNoEsNumero();
    void facturasTecleadasConTabYEnter();
    void facturasSeDejanConTab_data();
    void facturasSeDejanConTab();
    void mesQueNoCabeNoGuardaNada();
    void mesesDeObraPropia();
    void listaSinObras();
    void ordenSobreviveALasOpciones();
    void montoComoSeTeclea_data();
    void montoComoSeTeclea();
    void cifraQueNoImprimeUnFormulario_data();
    void cifraQueNoImprimeUnFormulario();
    void guardadoFallidoCierraEditorYLista_data();
    void guardadoFallidoCierraEditorYLista();
    void obraSinEditarQuedaComoGuardada();
    void aceptarSinEditarNoCambiaNingunaCelda_data();
    void aceptarSinEditarNoCambiaNingunaCelda();
    void porcentajesUteSinCambioNoSeGuardan_data();
    void porcentajesUteSinCambioNoSeGuardan();
    void porcentajesUteCambiadosSiguenALaObra_data();
    void porcentajesUteCambiadosSiguenALaObra();
    void porcentajesUteSinSociosNoDejanUte_data();
    void porcentajesUteSinSociosNoDejanUte();
    void mesEditadoCambiaSoloSuCelda();
    void certificacionGuardadaQueNoEsNumero_data();
    void certificacionGuardadaQueNoEsNumero();
    void ampliacionGuardadaQueNoEsNumero_data();
    void ampliacionGuardadaQueNoEsNumero();
    void ampliacionReescritaYReabiertaSinEditar();
    void montoGuardadoQueNoEsNumero();
    void baseOcupadaDejaElEditorAbierto();
    void baseOcupadaConservaLoTecleadoEnSusDialogos_data();
    void baseOcupadaConservaLoTecleadoEnSusDialogos();
    void comitenteSinEditarNoCambiaNada();
    void comitenteYLugarPorSuCodigo_data();
    void comitenteYLugarPorSuCodigo();
    void montoTecleadoSeMuestraComoSeGuarda_data();
    void montoTecleadoSeMuestraComoSeGuarda();
    void blancoAlEmpezarElMesNoLoSuma();
    void restanteSigueAlContrato_data();
    void restanteSigueAlContrato();
};

// Follows a new work from the list's "Nuevo" through the contract date, the editor and the dialog
// for a client that does not exist yet. Three refusals are expected in this order: the editor
// without a client, the client without a name, the client with neither address nor telephone. Then
// the rows written in five tables are checked.
void TstFRMObrasEmp::altaDeObraConComitenteNuevo()
{
    BaseDePrueba base;
    // The mark starts at 'N' everywhere, so the 'S' found at the end can only have been set during
    // this run.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    // Ejecutar leaves its change pending in a transaction. Without this commit the windows' own
    // connections would not see the change, and the open transaction would keep them from writing.
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(info(u"Debe seleccionar el comitente de la obra."_s))
        .Mensaje(info(u"Debe ingresar el nombre del comitente"_s))
        .Mensaje(info(u"Ingrese el domicilio o el número de teléfono del comitente."_s));
    VentanasGuion ventanas;
    // The identifier is made of the company, 2, an underscore, 0000003 and the contract date
    // 01/02/2003 as 01022003. The company already lists two works in the fixture, and the date is
    // the one typed in the first dialog below.
    const QString nueva = u"2_000000301022003"_s;
    ventanas.Esperar<FRMObrasEmp>([&](FRMObrasEmp& v) {
        QCOMPARE(v.windowTitle(), u"Obras de la empresa..."_s);
        QCOMPARE(v.Grilla()->CantidadFilas(), 2);
        // The click returns when the date dialog and the editor have both closed, so the lines
        // after it already see the list reloaded with the new work as its current row.
        QTest::mouseClick(v.BotonNuevo(), Qt::LeftButton);
        QCOMPARE(v.Grilla()->Valor(u"ID"_s).toString(), nueva);
        QCOMPARE(v.Grilla()->Valor(u"COMITENTE"_s).toString(), u"CONSORCIO NORTE"_s);
        // "Guardar" is the step that sets MODIFICADO to 'S': eliminarDesdeLaLista leaves through
        // "Salir" without it and finds 'N' still there.
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMInfoNuevaObra>([](FRMInfoNuevaObra& d) {
        // This date is asked for before the editor opens and reaches it three ways: as the
        // contract date, as the month 02/2003 proposed for the amount, and inside the identifier.
        d.TXTFechaContrato->setText(u"01/02/2003"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMNuevaObra>([](FRMNuevaObra& e) {
        QCOMPARE(e.windowTitle(), u"Nueva Obra..."_s);
        QCOMPARE(e.TXTFechaContrato->text(), u"01/02/2003"_s);
        QCOMPARE(e.TXTFechaMonto->text(), u"02/2003"_s);
        QCOMPARE(e.Lugar->DCPais->currentText(), u"ARGENTINA"_s);
        // A new work opens with its country already chosen, and the province can be picked only
        // because of that. The order country, province, locality matters in the lines below for
        // the same reason.
        QVERIFY(e.Lugar->DCProvincia->isEnabled());
        e.TXTNombreObra->setText(u"ESCUELA D'ANDREA"_s);
        elegir(e.CBTipoObra, u"Pública"_s);
        e.TXTPlazo->setText(u"12"_s);
        e.TXTMonto->setText(u"1500,50"_s);
        elegir(e.DCEspecialidad, u"ARQUITECTURA"_s);
        elegir(e.Lugar->DCProvincia, u"VALDORA"_s);
        elegir(e.Lugar->DCLocalidad, u"VALDORA"_s);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton); // no client yet
        QTest::mouseClick(e.Comitente->CMDNuevoCom, Qt::LeftButton);
        // The client accepted in the dialog comes back selected, with its telephone shown, so the
        // second "Aceptar" needs no further choice.
        QCOMPARE(e.Comitente->DCComitente->currentText(), u"CONSORCIO NORTE"_s);
        QCOMPARE(e.Comitente->TXTTelefono->text(), u"0380-154411"_s);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMNuevoComitente>([](FRMNuevoComitente& d) {
        QCOMPARE(d.windowTitle(), u"Nuevo Comitente..."_s);
        // The dialog is accepted three times: with no name, with a name but no way to reach the
        // client, and with a telephone alone, which is enough. It stays open after the first two,
        // so one handler covers them.
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        d.TXTNombre->setText(u"CONSORCIO NORTE"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        d.TXTTelefono->setText(u"0380-154411"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    VentanasDelPrograma().ObrasEmp(QString::number(Fixture::kFisica));
    QCOMPARE(ventanas.Pendientes(), 0);

    // Read by a new connection after the windows have closed, so this is the row as committed. The
    // text "1500,50" typed with a comma must have become the number 1500.5, and "Pública" the
    // letter P.
    const QSqlRecord obra = fila(u"SELECT * FROM OBRA WHERE ID = ?"_s, {nueva});
    QCOMPARE(obra.value(u"DESIGNACION"_s).toString(), u"ESCUELA D'ANDREA"_s);
    QCOMPARE(obra.value(u"TIPOOBRA"_s).toString(), u"P"_s);
    QCOMPARE(obra.value(u"CONTRATANTE"_s).toInt(), 4); // after the fixture's three clients
    QCOMPARE(obra.value(u"PAIS"_s).toInt(), 1);
    QCOMPARE(obra.value(u"PROVINCIA"_s).toInt(), 1);
    QCOMPARE(obra.value(u"LOCALIDAD"_s).toInt(), 1);
    QCOMPARE(obra.value(u"MONTOCONTRACTUALORIGN"_s).toDouble(), 1500.5);
    QCOMPARE(obra.value(u"PLAZOSCONTRATO"_s).toDouble(), 12.0);
    QCOMPARE(obra.value(u"FECHACONTRATO"_s).toDate(), QDate(2003, 2, 1));
    QCOMPARE(obra.value(u"FECHAMONTOCONT"_s).toString(), u"02/2003"_s);
    // Dates and a rating that nobody entered are stored as NULL, not as an empty text or a zero.
    QVERIFY(obra.value(u"FECHAINICIO"_s).isNull());
    QVERIFY(obra.value(u"CALIFICACION"_s).isNull());
    QCOMPARE(contar(u"OBRAEMP"_s, u"IDOBRA = ? AND EMPRESA = 2"_s, {nueva}), 1);
    // The single specialty chosen in the editor is stored as the whole of the work, 100 percent.
    QCOMPARE(contar(u"ESPECOBRA"_s, u"OBRA = ? AND ESPECIALIDAD = 1 AND PORCENTAJE = 100"_s, {nueva}), 1);
    const QSqlRecord comitente = fila(u"SELECT * FROM COMITENTE WHERE ID = 4"_s, {});
    QCOMPARE(comitente.value(u"NOMBRE"_s).toString(), u"CONSORCIO NORTE"_s);
    // The place left blank in the client's dialog is NULL too. The new client was given only a
    // name and a telephone.
    QVERIFY(comitente.value(u"PROVINCIA"_s).isNull());
    QVERIFY(comitente.value(u"LOCALIDAD"_s).isNull());
    QCOMPARE(
        base.Valor(u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = 2 AND TIPOTRAMITE <> 'L'"_s).toString(),
        u"S"_s);
}

// The client dialog opens in the name, and Tab goes down its boxes as they read: the place between the
// address and the telephone.
void TstFRMObrasEmp::comitenteEnOrdenDeLectura()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevoComitente>([](FRMNuevoComitente& d) {
        // Checked before a key is pressed, because the walk below starts from wherever the focus
        // is. If the dialog opened in another box, the list of eight stops would be shifted.
        QCOMPARE(Foco(), u"TXTNombre"_s);
        QCOMPARE(RecorridoTab(8),
                 (QStringList{u"TXTDomicilio"_s, u"DCProvincia"_s, u"DCLocalidad"_s, u"CMDNuevaLoc"_s,
                              u"TXTTelefono"_s, u"TXTEmail"_s, u"Aceptar"_s, u"Cancelar"_s}));
        QTest::mouseClick(d.BotonCancelar(), Qt::LeftButton);
    });
    // Declared before the dialog, so it is destroyed after it: the dialog is given a pointer to
    // this connection and must not outlive it.
    Conexion conexion;
    FRMNuevoComitente d;
    d.EstablecerConexion(&conexion);
    EjecutarModal(d);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Changes the specialty of a finished work from the list and leaves the rest alone. It checks the
// values the editor loads, that the list comes back to the same work, and that the new specialty
// replaces the old one instead of joining it.
void TstFRMObrasEmp::modificarObraGuardaSuEspecialidad()
{
    BaseDePrueba base;
    const QString id = Fixture::kObraTerminadaJuridica;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEmp>([&](FRMObrasEmp& v) {
        QVERIFY(v.Grilla()->IrA(u"ID"_s, id));
        QTest::mouseClick(v.BotonModificar(), Qt::LeftButton);
        // The list has been reloaded by the time the editor closes, and its current row must still
        // be the edited work, not the first.
        QCOMPARE(v.Grilla()->Valor(u"ID"_s).toString(), id);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMNuevaObra>([](FRMNuevaObra& e) {
        QCOMPARE(e.windowTitle(), u"Editar Obra..."_s);
        QCOMPARE(e.CBTipoObra->currentText(), u"Pública"_s);
        QCOMPARE(e.TXTFechaFinal->text(), u"30/06/2022"_s);
        QCOMPARE(e.TXTMonto->text(), u"18500000"_s);
        QCOMPARE(e.DCEspecialidad->currentText(), u"INGENIERÍA VIAL"_s);
        QCOMPARE(e.Lugar->DCLocalidad->currentText(), u"VALDORA"_s);
        QCOMPARE(e.Comitente->DCComitente->currentText(), kVialidad);
        elegir(e.DCEspecialidad, u"ARQUITECTURA"_s);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    FRMObrasEmp v;
    v.MostrarFormulario(QString::number(Fixture::kJuridica));
    QCOMPARE(ventanas.Pendientes(), 0);
    // Two counts are needed. The first finds the new specialty at 100 percent; the second, without
    // that filter, would be 2 if the former specialty had stayed beside it.
    QCOMPARE(contar(u"ESPECOBRA"_s, u"OBRA = ? AND ESPECIALIDAD = 1 AND PORCENTAJE = 100"_s, {id}), 1);
    QCOMPARE(contar(u"ESPECOBRA"_s, u"OBRA = ?"_s, {id}), 1);
    // The editor writes the work's row but the rating is not one of its boxes, so the 8.5 of the
    // fixture has to come through unharmed.
    QCOMPARE(fila(u"SELECT CALIFICACION FROM OBRA WHERE ID = ?"_s, {id}).value(0).toDouble(), 8.5);
}

// The number picks the branch of the switch in the test: 0 to 2 are the plain ways out, and 3, the
// default branch, leaves by answering "Cancelar" to the warning about another work with the same
// amount.
void TstFRMObrasEmp::salidasSinAceptar_data()
{
    QTest::addColumn<int>("salida");
    QTest::newRow("Cancelar") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("cuadro de cierre") << 2;
    QTest::newRow("Cancelar ante otra obra del mismo monto") << 3;
}

// A new work abandoned in four ways must leave no trace, while the transaction of whoever opened
// the editor goes on as it was. The editor therefore has to undo its own rows only, not roll back
// the whole transaction.
void TstFRMObrasEmp::salidasSinAceptar()
{
    QFETCH(int, salida);
    BaseDePrueba base;
    DialogosGuion guion;
    // Only the last exit expects a message. The fixture's school work has a contract of 9.600.000,
    // the amount typed below, which is what sets off the warning.
    if (salida == 3)
        guion.Mensaje(
            {u"Existe la siguiente obra con el mismo monto ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y "
             "REFACCIÓN\nPresione el botón CANCELAR si desea cancelar la carga de la obra actual."_s,
             Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::ReintentarCancelar},
            Respuesta::Cancelar);
    // The caller has a row of its own pending when the editor opens.
    Conexion llamador;
    // This insert opens the caller's transaction. It stands for whatever a list may have pending,
    // and is the witness for the checks at the end.
    llamador.Ejecutar(u"INSERT INTO COMITENTE(ID, NOMBRE) VALUES(50, 'PENDIENTE')"_s);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([salida](FRMNuevaObra& e) {
        switch (salida) {
        case 0:
            QTest::mouseClick(e.BotonCancelar(), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(&e, Qt::Key_Escape);
            break;
        case 2:
            e.close();
            break;
        default:
            // The warning belongs to leaving the amount box, so the focus has to enter it, the
            // amount be set, and the focus move on to the term. The last call carries out the
            // pending exit check here, while the handler still runs.
            e.TXTMonto->setFocus();
            e.TXTMonto->setText(u"9600000"_s);
            e.TXTPlazo->setFocus();
            ComprobarSalidaPendiente();
        }
    });
    FRMNuevaObra editor;
    // Company 7 and mode 0 make a new work. No work is loaded, unlike in editar(), so the editor
    // has only the date and the company to build the identifier from: 7, then 0000001, then
    // 01022003.
    editor.CargarFecha(QDate(2003, 2, 1), 7);
    editor.EstablecerModo(0, false, 0);
    editor.MostrarFormulario(llamador, false);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(editor.ModalResult(), 0);
    // The identifier stays readable after a cancelled entry, although no work is stored under it;
    // the caller has to go by ModalResult() to know whether the work exists.
    QCOMPARE(editor.RetornarIdObra(), u"7_000000101022003"_s);
    // Asked through the caller's own connection, which would show even uncommitted rows. A work or
    // a link to the company left behind for the caller to commit later would be found here.
    QVERIFY(!llamador.Valor(u"SELECT 1 FROM OBRA WHERE ID = '7_000000101022003'"_s).isValid());
    QVERIFY(!llamador.Valor(u"SELECT 1 FROM OBRAEMP WHERE EMPRESA = 7"_s).isValid());
    QVERIFY(llamador.Valor(u"SELECT 1 FROM COMITENTE WHERE ID = 50"_s).isValid());
    // The caller's transaction must still be open: the editor may neither commit it nor end it.
    // The next line confirms from outside that the row is pending and not stored.
    QVERIFY(llamador.EnTransaccion());
    QCOMPARE(contar(u"COMITENTE"_s, u"ID = 50"_s, {}), 0); // still only the caller's
}

// A locality added from the editor is committed at once, yet the new work and the caller's own
// pending row must not be committed with it. The first click, with no province chosen, gives only
// a message; the second asks, opens the place dialog and returns with the locality selected.
void TstFRMObrasEmp::localidadNuevaGuardaSoloLaLocalidad()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(info(u"Seleccione una provincia."_s))
        .Mensaje({u"Ingresa una nueva localidad para la provincia VALDORA"_s, u"Información..."_s,
                  Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo},
                 Respuesta::Si);
    // The same witness as in salidasSinAceptar: a row pending in the caller, which a commit of the
    // caller's whole transaction would wrongly store.
    Conexion llamador;
    llamador.Ejecutar(u"INSERT INTO COMITENTE(ID, NOMBRE) VALUES(50, 'PENDIENTE')"_s);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([](FRMNuevaObra& e) {
        QTest::mouseClick(e.Lugar->CMDNuevaLoc, Qt::LeftButton); // no province yet
        elegir(e.Lugar->DCProvincia, u"VALDORA"_s);
        QTest::mouseClick(e.Lugar->CMDNuevaLoc, Qt::LeftButton);
        QCOMPARE(e.Lugar->DCLocalidad->currentText(), u"LA PUNTILLA"_s);
        QTest::mouseClick(e.BotonCancelar(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& d) {
        QCOMPARE(d.windowTitle(), u"Datos de la Localidad..."_s);
        d.TXTNombre->setText(u"LA PUNTILLA"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    FRMNuevaObra editor;
    editor.CargarFecha(QDate(2003, 2, 1), 7);
    editor.EstablecerModo(0, false, 0);
    editor.MostrarFormulario(llamador, false);
    QCOMPARE(ventanas.Pendientes(), 0);
    // The locality alone is stored: the caller's row is still pending in the caller, and the new work's two
    // rows went with "Cancelar".
    QCOMPARE(contar(u"LOCALIDAD"_s, u"PROVINCIA = 1 AND CODIGOLOC = 2 AND NOMBRE = 'LA PUNTILLA'"_s, {}), 1);
    // This and the next line look at the same row from both sides. Zero from outside and one from
    // the caller mean pending; one from outside would mean that the locality's commit took it
    // along, and zero from the caller that it was lost.
    QCOMPARE(contar(u"COMITENTE"_s, u"ID = 50"_s, {}), 0);
    QCOMPARE(llamador.Valor(u"SELECT COUNT(*) FROM COMITENTE WHERE ID = 50"_s).toInt(), 1);
    QCOMPARE(llamador.Valor(u"SELECT COUNT(*) FROM OBRA WHERE ID = '7_000000101022003'"_s).toInt(), 0);
    QCOMPARE(contar(u"OBRA"_s, u"ID = '7_000000101022003'"_s, {}), 0);
    QCOMPARE(contar(u"OBRAEMP"_s, u"IDOBRA = '7_000000101022003'"_s, {}), 0);
}

// Deletes a work from the list, after first cancelling the question. It also fixes which row is
// current after each answer, since the second deletion acts on whatever row the first one left
// current.
void TstFRMObrasEmp::eliminarDesdeLaLista()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    // "Cancelar" is the default answer, so Enter pressed by habit deletes nothing. The one message
    // is expected twice because the question is the same for both clicks.
    const Dialogos::Mensaje pregunta{u"¿Está seguro de la eliminación de la obra seleccionada?"_s,
                                     u"Advertencia!"_s, Dialogos::Icono::Ninguno,
                                     Dialogos::Botones::AceptarCancelar, Respuesta::Cancelar};
    DialogosGuion guion;
    guion.Mensaje(pregunta, Respuesta::Cancelar).Mensaje(pregunta, Respuesta::Aceptar);
    const QString borrada = Fixture::kObraEnEjecucionFisica; // first by name: "DEPÓSITO..."
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEmp>([&](FRMObrasEmp& v) {
        v.Grilla()->EstablecerFilaActual(1);
        QTest::mouseClick(v.BotonEliminar(), Qt::LeftButton); // cancelled: the first work is current
        QCOMPARE(v.Grilla()->Valor(u"ID"_s).toString(), borrada);
        QTest::mouseClick(v.BotonEliminar(), Qt::LeftButton);
        QCOMPARE(v.Grilla()->CantidadFilas(), 1);
        // With the first work gone, the company's remaining one becomes current. A later click on
        // a row button would act on it.
        QCOMPARE(v.Grilla()->Valor(u"ID"_s).toString(), Fixture::kObraTerminadaFisica);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasEmp v;
    v.MostrarFormulario(QString::number(Fixture::kFisica));
    QCOMPARE(ventanas.Pendientes(), 0);
    // Deleted at once with what refers to it, whatever "Salir" does; MODIFICADO waits for "Guardar".
    QCOMPARE(contar(u"OBRA"_s, u"ID = ?"_s, {borrada}), 0);
    // The link to the company and the certified months are counted apart from the work because
    // nothing of the three may stay behind with a work that no longer exists.
    QCOMPARE(contar(u"OBRAEMP"_s, u"IDOBRA = ?"_s, {borrada}), 0);
    QCOMPARE(contar(u"CERTIFICACIONOBRA"_s, u"OBRA = ?"_s, {borrada}), 0);
    QCOMPARE(contar(u"OBRA"_s, u"ID = ?"_s, {Fixture::kObraTerminadaFisica}), 1);
    QCOMPARE(
        base.Valor(u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = 2 AND TIPOTRAMITE <> 'L'"_s).toString(),
        u"N"_s);
}

// Asks for the rating of a work in execution and then of a finished one. The first answers with a
// message, the second with a preview, and the recorder shows that exactly one preview was
// requested.
void TstFRMObrasEmp::calificacionSoloDeObraTerminada()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje({u"La obra aún no ha sido terminada"_s, Dialogos::TituloAplicacion()});
    GrabadorVistaPrevia vistas;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEmp>([](FRMObrasEmp& v) {
        QTest::mouseClick(v.CMDCalificacionObra, Qt::LeftButton); // "DEPÓSITO...", in execution
        v.Grilla()->IrA(u"ID"_s, Fixture::kObraTerminadaFisica);
        QTest::mouseClick(v.CMDCalificacionObra, Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasEmp v;
    v.MostrarFormulario(QString::number(Fixture::kFisica));
    // The summary gives the report and the company, 2 here. One entry alone means the refused
    // request did not reach the preview; the next line ties the entry to the finished work.
    QCOMPARE(vistas.Resumen(), QStringList{u"Calificacion|2"_s});
    QCOMPARE(vistas.Pedidas().first().obra, Fixture::kObraTerminadaFisica);
}

// A refused invoice stops "Aceptar" before any is stored; the second "Aceptar" stores each invoice once
// and rebuilds the monthly amounts from all of them.
void TstFRMObrasEmp::facturasReconstruyenLosMeses()
{
    BaseDePrueba base;
    const QString id = Fixture::kObraTerminadaJuridica; // public, contracted 15/03/2021
    // The fixture's invoices and months are removed so that the months found at the end can come
    // only from the invoices typed here.
    base.conexion().Ejecutar(u"DELETE FROM FACTURASOBRA WHERE OBRA = ?"_s, {id});
    base.conexion().Ejecutar(u"DELETE FROM CERTIFICACIONOBRA WHERE OBRA = ?"_s, {id});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(
        simple(u"La fecha de las facturas debe ser igual o posterior a la fecha de contrato de la obra."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([](FRMNuevaObra& e) {
        MarcoCertificaciones* m = e.Certificaciones;
        // The work's type decides which of the two frames shows: invoices for a public work, typed
        // months for an own-account one. mesesDeObraPropia checks the opposite case.
        QVERIFY(m->FRMFacturas->isVisibleTo(&e) && !m->FRMMontosCertificados->isVisibleTo(&e));
        GrillaFacturas* g = m->MSHFacturas;
        // With no invoice stored the grid still offers one blank row, so the first invoice is
        // typed there and "Nueva Factura" is needed only from the second on.
        QCOMPARE(g->CantidadFilas(), 1);
        const auto factura = [g](int fila, const QString& numero, const QString& fecha,
                                 const QString& monto) {
            g->EstablecerTexto(fila, 0, numero);
            g->EstablecerTexto(fila, 1, fecha);
            g->EstablecerTexto(fila, 2, monto);
        };
        // Dated on the contract's own day, 15/03/2021, which is allowed. The third invoice, dated
        // 14/03/2021, is one day too early and is the one refused.
        factura(0, u"A-1"_s, u"15/03/2021"_s, u"100"_s);
        QTest::mouseClick(m->CMDNuevaFactura, Qt::LeftButton);
        factura(1, u"A-2"_s, u"31/03/2021"_s, u"50,5"_s);
        QTest::mouseClick(m->CMDNuevaFactura, Qt::LeftButton);
        factura(2, u"A-3"_s, u"14/03/2021"_s, u"10"_s);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
        QVERIFY(e.isVisible());
        QCOMPARE(Foco(), u"MSHFacturas"_s); // back in the refused invoice's date
        QCOMPARE(g->currentRow(), 2);
        QCOMPARE(g->currentColumn(), 1);
        // The 99 is a marker: it differs from what was typed before, so finding it after the
        // change of type proves that the grid was not reloaded. The amount goes back to 100 before
        // the work is accepted.
        g->EstablecerTexto(0, 2, u"99"_s);
        elegir(e.CBTipoObra, u"Privada"_s); // another invoiced type keeps what was typed
        QCOMPARE(g->Texto(0, 2), u"99"_s);
        g->EstablecerTexto(0, 2, u"100"_s);
        g->EstablecerTexto(2, 1, u"10/04/2021"_s);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    Conexion llamador;
    FRMNuevaObra editor;
    editar(llamador, editor, id, Fixture::kJuridica, true);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(editor.ModalResult(), -1);
    QCOMPARE(contar(u"FACTURASOBRA"_s, u"OBRA = ?"_s, {id}), 3);
    QCOMPARE(contar(u"FACTURASOBRA"_s, u"OBRA = ? AND ID = 3 AND NUMERO = 'A-3'"_s, {id}), 1);
    // March holds 100 + 50,5 = 150,50 and April the 10 of the redated invoice. Had the refused
    // "Aceptar" stored something, or the second stored an invoice twice, the count of 3 above or
    // these sums would differ.
    QCOMPARE(MesesCertificados(id), (QStringList{u"3/2021 150.50"_s, u"4/2021 10.00"_s}));
}

// An invoice amount stored as a text opens the editor with the invoice in its grid, showing it as stored:
// "Aceptar" refuses it, once, until a number is typed, and the months are then rebuilt from it.
void TstFRMObrasEmp::facturaGuardadaQueNoEsNumero()
{
    BaseDePrueba base;
    const QString id = Fixture::kObraTerminadaJuridica; // public, contracted 15/03/2021
    base.conexion().Ejecutar(u"DELETE FROM FACTURASOBRA WHERE OBRA = ?"_s, {id});
    base.conexion().Ejecutar(u"DELETE FROM CERTIFICACIONOBRA WHERE OBRA = ?"_s, {id});
    // SQLite keeps a text in a numeric column when it cannot be turned into a number, so such a
    // row can exist and the editor has to cope with it.
    base.conexion().Ejecutar(
        u"INSERT INTO FACTURASOBRA (OBRA, ID, NUMERO, FECHA, MONTO) VALUES (?, 1, 'A-1', '2021-04-10', 'abc')"_s,
        {id});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(simple(u"El monto de la factura N° A-1 no es válido."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([&guion](FRMNuevaObra& e) {
        GrillaFacturas* g = e.Certificaciones->MSHFacturas;
        QCOMPARE(g->CantidadFilas(), 1);
        QCOMPARE((QStringList{g->Texto(0, 0), g->Texto(0, 1), g->Texto(0, 2)}),
                 (QStringList{u"A-1"_s, u"10/04/2021"_s, u"abc"_s}));
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
        QVERIFY(e.isVisible());
        // The one expected message has been told by this point, so the second "Aceptar" further
        // down must pass without another.
        QCOMPARE(guion.Pendientes(), 0);
        g->setFocus(Qt::MouseFocusReason);
        // Typing on a cell just entered replaces its content, so "100" takes the place of "abc"
        // instead of being added to it.
        g->IrACelda(0, 2);
        QTest::keyClicks(g, u"100"_s);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    Conexion llamador;
    FRMNuevaObra editor;
    editar(llamador, editor, id, Fixture::kJuridica, true);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(editor.ModalResult(), -1);
    QCOMPARE(MesesCertificados(id), QStringList{u"4/2021 100.00"_s});
}

// Invoices typed the usual way: Tab and Enter go along the cells and rows of the grid and never reach
// its buttons, so nothing is deleted on the way and both invoices are stored. Enter on "Eliminar
// Factura" itself asks, with "No" as the default answer.
void TstFRMObrasEmp::facturasTecleadasConTabYEnter()
{
    BaseDePrueba base;
    const QString id = Fixture::kObraTerminadaJuridica; // public, contracted 15/03/2021
    base.conexion().Ejecutar(u"DELETE FROM FACTURASOBRA WHERE OBRA = ?"_s, {id});
    base.conexion().Ejecutar(u"DELETE FROM CERTIFICACIONOBRA WHERE OBRA = ?"_s, {id});
    base.Confirmar();
    DialogosGuion guion;
    // The number and the date are blank in this question because the row it asks about is the
    // empty last one.
    guion.Mensaje({u"¿Confirma la eliminación de la factura Nº  con fecha ?"_s, u"Advertencia!"_s,
                   Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, Respuesta::No},
                  Respuesta::No);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([](FRMNuevaObra& e) {
        MarcoCertificaciones* m = e.Certificaciones;
        GrillaFacturas* g = m->MSHFacturas;
        // The grid already had its blank row 0, so the button adds row 1 and the first invoice
        // goes there. Row 0 stays blank to the end, which lets the test show that blank rows are
        // neither refused nor stored.
        QTest::mouseClick(m->CMDNuevaFactura, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), g);
        teclear(u"a-1"_s);
        tecla(Qt::Key_Tab);
        teclear(u"15/03/2021"_s);
        tecla(Qt::Key_Tab);
        teclear(u"100"_s);
        tecla(Qt::Key_Return); // the last row is complete: a new one, in the amount column
        QCOMPARE(g->CantidadFilas(), 3);
        // The Enter above began row 2 in the amount column, so two steps back are needed to reach
        // the number. The keys must keep to the grid on the way.
        tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        teclear(u"a-2"_s);
        // In a row not yet complete Enter goes on to the next cell, the same as Tab. It begins a
        // new row only from the end of a complete one.
        tecla(Qt::Key_Return);
        teclear(u"20/04/2021"_s);
        tecla(Qt::Key_Return);
        // Typed with a point where the other tests use a comma; the amount stored below is 50.5
        // either way.
        teclear(u"50.5"_s);
        tecla(Qt::Key_Tab); // a new row, begun in its first column
        QCOMPARE(QApplication::focusWidget(), g);
        QCOMPARE(g->CantidadFilas(), 4);
        QCOMPARE(g->currentRow(), 3);
        QCOMPARE(g->currentColumn(), GrillaFacturas::kNumero);
        tecla(Qt::Key_Tab, Qt::ControlModifier); // the way out of the grid
        QCOMPARE(QApplication::focusWidget(), m->CMDNuevaFactura);
        tecla(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->CMDEliminarFactura);
        tecla(Qt::Key_Return); // asks about the empty last row; answered "No"
        QCOMPARE(g->CantidadFilas(), 4);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    Conexion llamador;
    FRMNuevaObra editor;
    editar(llamador, editor, id, Fixture::kJuridica, true);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(editor.ModalResult(), -1);
    // The grid ends with four rows, of which 0 and 3 are blank, so two invoices are stored. Their
    // identifiers are 1 and 2, counted over the invoices and not over the grid's rows, and the
    // number typed as "a-1" is stored in capitals.
    QCOMPARE(contar(u"FACTURASOBRA"_s, u"OBRA = ?"_s, {id}), 2);
    QCOMPARE(contar(u"FACTURASOBRA"_s,
                    u"OBRA = ? AND ID = 1 AND NUMERO = 'A-1' AND FECHA = '2021-03-15' AND MONTO = 100"_s,
                    {id}),
             1);
    QCOMPARE(contar(u"FACTURASOBRA"_s,
                    u"OBRA = ? AND ID = 2 AND NUMERO = 'A-2' AND FECHA = '2021-04-20' AND MONTO = 50.5"_s,
                    {id}),
             1);
    QCOMPARE(MesesCertificados(id), (QStringList{u"3/2021 100.00"_s, u"4/2021 50.50"_s}));
}

// The cases split on whether the row holds something. An empty row lets Tab out, and its first
// cell lets Shift+Tab out even when typed in. In the two last cases the focus stays: one is told
// that the row is incomplete, the other simply steps back a cell. The empty text closing the
// fourth case means that the amount cell is reached with nothing typed in it.
void TstFRMObrasEmp::facturasSeDejanConTab_data()
{
    QTest::addColumn<QStringList>("tecleado"); // the row typed from its first cell, Tab between the cells
    QTest::addColumn<bool>("atras");           // Shift+Tab
    QTest::addColumn<bool>("sale");
    QTest::addColumn<QString>("mensaje");
    const QString incompleta = u"Debe completar todos los datos solicitados en la fila"_s;
    QTest::newRow("Tab en la fila nueva vacía") << QStringList() << false << true << QString();
    QTest::newRow("Shift+Tab desde la primera celda") << QStringList() << true << true << QString();
    QTest::newRow("Shift+Tab desde la primera celda tecleada")
        << QStringList{u"a-1"_s} << true << true << QString();
    QTest::newRow("Tab al final de una fila a medio teclear")
        << QStringList{u"a-1"_s, u"15/03/2021"_s, QString()} << false << false << incompleta;
    QTest::newRow("Shift+Tab en una fila a medio teclear")
        << QStringList{u"a-1"_s, u"15/03/2021"_s} << true << false << QString();
}

// The invoice grid keeps Tab between its cells while a row is typed; Tab from the empty new row and Shift+Tab
// from its first cell leave it for the keys around it, as a click elsewhere would, with no message. A row
// typed in part keeps its message at its end.
void TstFRMObrasEmp::facturasSeDejanConTab()
{
    QFETCH(QStringList, tecleado);
    QFETCH(bool, atras);
    QFETCH(bool, sale);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    const QString id = Fixture::kObraTerminadaJuridica;
    base.conexion().Ejecutar(u"DELETE FROM FACTURASOBRA WHERE OBRA = ?"_s, {id});
    base.Confirmar();
    DialogosGuion guion;
    if (!mensaje.isEmpty())
        guion.Mensaje(simple(mensaje));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        MarcoCertificaciones* m = e.Certificaciones;
        GrillaFacturas* g = m->MSHFacturas;
        QCOMPARE(g->CantidadFilas(), 1);
        g->setFocus(Qt::TabFocusReason);
        g->IrACelda(0, GrillaFacturas::kNumero);
        // Tab is pressed between the texts but not after the last, so the cursor is still in the
        // last cell named when the key under test is sent. With no texts it stays in the first
        // cell.
        for (qsizetype i = 0; i < tecleado.size(); ++i) {
            teclear(tecleado.at(i));
            if (i + 1 < tecleado.size())
                tecla(Qt::Key_Tab);
        }
        // Taken before the key, to tell a step back from staying put: Shift+Tab from the date,
        // column 1, must land in column 0, while the refused Tab must stay in the amount.
        const int columna = g->currentColumn();
        if (atras)
            tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            tecla(Qt::Key_Tab);
        QCOMPARE(guion.Pendientes(), 0);
        if (!sale) {
            QCOMPARE(QApplication::focusWidget(), g);
            QCOMPARE(g->currentColumn(), atras ? columna - 1 : columna);
        } else if (atras) {
            // What comes before the grid in the tab order is not fixed here, only that it belongs
            // to the editor and that Tab from it returns to the grid. Boxes can be rearranged
            // without breaking this.
            QWidget* anterior = QApplication::focusWidget();
            QVERIFY(anterior && anterior != g && e.isAncestorOf(anterior));
            tecla(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), g);
        } else {
            QCOMPARE(QApplication::focusWidget(), m->CMDNuevaFactura);
        }
        // Leaving must neither add a row nor drop what was typed. The loop below compares in
        // capitals because the number cell turns "a-1" into "A-1".
        QCOMPARE(g->CantidadFilas(), 1);
        for (qsizetype i = 0; i < tecleado.size(); ++i)
            QCOMPARE(g->Texto(0, int(i)), tecleado.at(i).toUpper());
        QTest::mouseClick(e.BotonCancelar(), Qt::LeftButton);
    });
    Conexion llamador;
    FRMNuevaObra editor;
    editar(llamador, editor, id, Fixture::kJuridica, true);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Two invoices of one month whose sum no amount can hold: "Aceptar" refuses before anything is written,
// naming the month, the work as typed and the range, even in the caller's transaction, and the editor keeps
// what was typed. Mended, the work, its invoices and the month's sum are stored together.
void TstFRMObrasEmp::mesQueNoCabeNoGuardaNada()
{
    BaseDePrueba base;
    const QString id = Fixture::kObraTerminadaJuridica; // public, contracted 15/03/2021
    Conexion& c = base.conexion();
    c.Ejecutar(u"DELETE FROM FACTURASOBRA WHERE OBRA = ?"_s, {id});
    c.Ejecutar(u"DELETE FROM CERTIFICACIONOBRA WHERE OBRA = ?"_s, {id});
    // This invoice and the month row below hold the same 1500,25, so the database starts
    // consistent. The invoice shares its month with the one typed later, 5/2021.
    c.Ejecutar(
        u"INSERT INTO FACTURASOBRA (OBRA, ID, NUMERO, FECHA, MONTO) VALUES (?, 1, 'A-1', '2021-05-10', "
        "1500.25)"_s,
        {id});
    c.Ejecutar(u"INSERT INTO CERTIFICACIONOBRA (OBRA, MES, ANIO, MONTOCERT) VALUES (?, 5, 2021, 1500.25)"_s,
               {id});
    base.Confirmar();
    const QString designacion = u"SELECT DESIGNACION FROM OBRA WHERE ID = ?"_s;
    const QString nombre = fila(designacion, {id}).value(0).toString();
    DialogosGuion guion;
    // The sum told is 1.500,25 + 9.999.999.999.999,99 = 10.000.000.001.500,24. Each invoice fits
    // the range alone and only the month's total leaves it, so a check of single amounts would not
    // catch this.
    guion.Mensaje(
        simple(u"Las facturas del mes 5/2021 de la obra RUTA 40, TRAMO NUEVO suman "
               "10.000.000.001.500,24, y el monto certificado de un mes va de -9.999.999.999.999,99 a "
               "9.999.999.999.999,99. Corríjalas antes de continuar."_s));
    Conexion llamador;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        e.TXTNombreObra->setText(u"RUTA 40, TRAMO NUEVO"_s);
        GrillaFacturas* g = e.Certificaciones->MSHFacturas;
        QTest::mouseClick(e.Certificaciones->CMDNuevaFactura, Qt::LeftButton);
        const int nueva = g->CantidadFilas() - 1;
        g->EstablecerTexto(nueva, GrillaFacturas::kNumero, u"A-2"_s);
        g->EstablecerTexto(nueva, GrillaFacturas::kFecha, u"20/05/2021"_s);
        // The largest amount a single invoice may have, so the grid accepts it and the refusal can
        // come only from the sum.
        g->EstablecerTexto(nueva, GrillaFacturas::kMonto, u"9999999999999,99"_s);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
        QVERIFY(e.isVisible());
        QCOMPARE(e.TXTNombreObra->text(), u"RUTA 40, TRAMO NUEVO"_s);
        QCOMPARE(g->Texto(nueva, GrillaFacturas::kMonto), u"9999999999999,99"_s);
        // Read through the caller's connection, not a new one: it would show a half-done write
        // even before a commit. The name, the number of invoices and the month must all be the
        // ones from before.
        QCOMPARE(llamador.Valor(designacion, {id}).toString(), nombre);
        QCOMPARE(llamador.Valor(u"SELECT COUNT(*) FROM FACTURASOBRA WHERE OBRA = ?"_s, {id}).toInt(), 1);
        QCOMPARE(llamador.Valor(u"SELECT MONTOCERT FROM CERTIFICACIONOBRA WHERE OBRA = ? AND MES = 5"_s, {id})
                     .toDouble(),
                 1500.25);
        // Now 1500,25 + 99,75 = 1600,00, the month checked at the end. The second "Aceptar" also
        // stores the name typed before the refusal.
        g->EstablecerTexto(nueva, GrillaFacturas::kMonto, u"99,75"_s);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    FRMNuevaObra editor;
    editar(llamador, editor, id, Fixture::kJuridica, true);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(editor.ModalResult(), -1);
    QCOMPARE(fila(designacion, {id}).value(0).toString(), u"RUTA 40, TRAMO NUEVO"_s);
    QCOMPARE(contar(u"FACTURASOBRA"_s, u"OBRA = ?"_s, {id}), 2);
    QCOMPARE(MesesCertificados(id), QStringList{u"5/2021 1600.00"_s});
}

// An own-account work: its months are typed, deleted at once, and stored as the grid shows them.
void TstFRMObrasEmp::mesesDeObraPropia()
{
    BaseDePrueba base;
    const QString id = Fixture::kObraEnEjecucionFisica; // own account, contracted 20/02/2024
    DialogosGuion guion;
    // Expected in this order: the question when March is deleted, the complaint about the year 24,
    // and the refusal of January 2024 for a contract of 20/02/2024.
    guion
        .Mensaje({u"¿Confirma la eliminación de la certificación correspondiente al mes 3/2024?"_s,
                  u"Advertencia!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, Respuesta::No},
                 Respuesta::Si)
        .Mensaje(simple(u"Debe ingresar el año completo."_s))
        .Mensaje(simple(u"El mes y año de los certificados debe ser igual o posterior a la fecha de contrato "
                        "de la obra."_s));
    Conexion llamador;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        MarcoCertificaciones* m = e.Certificaciones;
        QVERIFY(m->FRMMontosCertificados->isVisibleTo(&e) && !m->FRMFacturas->isVisibleTo(&e));
        GrillaEditable* g = m->FG2;
        QCOMPARE(g->CantidadFilas(), 2);
        QCOMPARE(g->Texto(1, 2), u"260000"_s);
        // The button acts on the current row, so the cursor is put on March 2024 first. The other
        // row, April, must survive.
        g->IrACelda(0, 0);
        QTest::mouseClick(m->CMDEliminarCert, Qt::LeftButton);
        QCOMPARE(g->CantidadFilas(), 1);
        // The month is already gone from the caller's transaction before "Aceptar", with the
        // editor still open. It is not merely removed from the grid.
        QCOMPARE(llamador.Valor(u"SELECT COUNT(*) FROM CERTIFICACIONOBRA WHERE OBRA = ?"_s, {id}).toInt(), 1);
        QTest::mouseClick(m->CMDNuevaCert, Qt::LeftButton);
        QCOMPARE(g->currentRow(), 1);
        g->setFocus();
        QTest::keyClicks(g, u"1"_s);
        QTest::keyClick(g, Qt::Key_Return);
        QTest::keyClicks(g, u"24"_s);
        QTest::keyClick(g, Qt::Key_Return); // a year of two figures
        // A refused year keeps the cursor in its cell. The two backspaces that follow clear the
        // two figures, so that "2024" does not end up as "242024".
        QCOMPARE(g->currentColumn(), 1);
        QTest::keyClick(g, Qt::Key_Backspace);
        QTest::keyClick(g, Qt::Key_Backspace);
        QTest::keyClicks(g, u"2024"_s);
        QTest::keyClick(g, Qt::Key_Return);
        QTest::keyClicks(g, u"5"_s);
        QTest::keyClick(g, Qt::Key_Return); // the last row is complete: a new one
        QCOMPARE(g->CantidadFilas(), 3);
        QCOMPARE(g->currentRow(), 2);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton); // January is before the contract's month
        QVERIFY(e.isVisible());
        // The cursor is back in the refused row's month, not on "Aceptar".
        QCOMPARE(Foco(), u"FG2"_s);
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->currentColumn(), 0);
        // February is the contract's own month. It is accepted although the contract is dated the
        // 20th, because months are compared as months, without the day.
        g->EstablecerTexto(1, 0, u"2"_s);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    FRMNuevaObra editor;
    editar(llamador, editor, id, Fixture::kFisica, false);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(editor.ModalResult(), -1);
    // The blank row that Enter began at the end is not stored. March was deleted, February comes
    // from the grid and April stays as the fixture had it.
    QCOMPARE(MesesCertificados(id), (QStringList{u"2/2024 5.00"_s, u"4/2024 260000.00"_s}));
}

// The row buttons stay enabled on an empty list and answer for themselves.
void TstFRMObrasEmp::listaSinObras()
{
    BaseDePrueba base;
    // Removing the links between the company and its works is enough to empty the list, because
    // the list goes by them.
    base.conexion().Ejecutar(u"DELETE FROM OBRAEMP WHERE EMPRESA = ?"_s, {Fixture::kFisica});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(info(u"No existe obra para modificar"_s))
        .Mensaje(info(u"No existe ninguna obra para eliminar"_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEmp>([](FRMObrasEmp& v) {
        QCOMPARE(v.Grilla()->CantidadFilas(), 0);
        // The buttons are not disabled, so each must check for itself that there is a current
        // work. A click on the empty list gives a message and opens no editor.
        QVERIFY(v.BotonModificar()->isEnabled());
        QVERIFY(v.BotonEliminar()->isEnabled());
        QTest::mouseClick(v.BotonModificar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonEliminar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasEmp v;
    v.MostrarFormulario(QString::number(Fixture::kFisica));
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

// An option shows the works by name again; the column sorted last goes on from where it was.
void TstFRMObrasEmp::ordenSobreviveALasOpciones()
{
    BaseDePrueba base;
    const QString escuela = Fixture::kObraEnEjecucionJuridica; // started 2023, first by name
    const QString ruta = Fixture::kObraTerminadaJuridica;      // started 2021
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEmp>([&](FRMObrasEmp& v) {
        GrillaConsulta* g = v.Grilla();
        // Reads the first row of the model, whichever row is selected, so it tells the order
        // alone.
        const auto primera = [g] { return g->Modelo()->Valor(0, u"ID"_s).toString(); };
        QCOMPARE(primera(), escuela);
        // By start date ascending, the road work of 2021 comes before the school of 2023; by name
        // the school is first. The two orders disagree, which makes each change visible.
        g->OrdenarPorColumna(1); // "FECHA INICIO", ascending
        QCOMPARE(primera(), ruta);
        v.OBUltimas->click();
        QCOMPARE(primera(), escuela);
        QCOMPARE(g->FilaActual(), 0);
        // The grid must remember that this column was last sorted ascending. Had the option reset
        // that, this click would sort ascending again and put the road work first; descending puts
        // the school of 2023 first.
        g->OrdenarPorColumna(1); // the same column again: descending
        QCOMPARE(primera(), escuela);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasEmp v;
    v.MostrarFormulario(QString::number(Fixture::kJuridica));
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Large amounts must come back with their cents and no stray digits. The other two are rounded:
// 1000,005 is kept as 1000 and shown without decimals, and 1500,256 becomes 1500,26.
void TstFRMObrasEmp::montoComoSeTeclea_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<double>("guardado");
    QTest::newRow("cien mil millones") << u"400000000000,01"_s << u"400000000000,01"_s << 400000000000.01;
    QTest::newRow("el mayor") << u"9999999999999,99"_s << u"9999999999999,99"_s << 9999999999999.99;
    QTest::newRow("medio centavo") << u"1000,005"_s << u"1000"_s << 1000.0;
    QTest::newRow("más de dos decimales") << u"1500,256"_s << u"1500,26"_s << 1500.26;
}

// The contract amount typed and entered with Enter is stored rounded to its cents, and "Modificar Obra"
// shows it again as it was stored, with no digit it does not have.
void TstFRMObrasEmp::montoComoSeTeclea()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, mostrado);
    QFETCH(double, guardado);
    BaseDePrueba base;
    const QString id = Fixture::kObraTerminadaJuridica;
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEmp>([&](FRMObrasEmp& v) {
        // The work is opened twice in a row, which consumes the two editor handlers below: the
        // first types the amount, the second only reads how it is shown again.
        for (int vez = 0; vez < 2; ++vez) {
            QVERIFY(v.Grilla()->IrA(u"ID"_s, id));
            QTest::mouseClick(v.BotonModificar(), Qt::LeftButton);
        }
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        Escribir(e.TXTMonto, tecleado);
        // Enter in the amount box accepts the editor, so this handler has no click on "Aceptar".
        // If Enter did not close it, the second showing would not come.
        QTest::keyClick(e.TXTMonto, Qt::Key_Return);
    });
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        QCOMPARE(e.TXTMonto->text(), mostrado);
        QTest::mouseClick(e.BotonCancelar(), Qt::LeftButton);
    });
    FRMObrasEmp v;
    v.MostrarFormulario(QString::number(Fixture::kJuridica));
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(fila(u"SELECT MONTOCONTRACTUALORIGN FROM OBRA WHERE ID = ?"_s, {id}).value(0).toDouble(),
             guardado);
}

// The last column picks the expected message. A plain number beyond the limits is told with the
// range; inf, nan and 1e308 are told as no valid number. Ten billion thousands,
// 10.000.000.000.000, is one cent past the upper limit of 9.999.999.999.999,99.
void TstFRMObrasEmp::cifraQueNoImprimeUnFormulario_data()
{
    QTest::addColumn<bool>("plazo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("fueraDeRango"); // a number, told with the box's ends
    QTest::newRow("monto inf") << false << u"inf"_s << false;
    QTest::newRow("monto nan") << false << u"nan"_s << false;
    QTest::newRow("monto negativo de 14 cifras") << false << u"-10000000000000"_s << true;
    QTest::newRow("monto 1e308") << false << u"1e308"_s << false;
    QTest::newRow("monto de 14 cifras") << false << u"10000000000000"_s << true;
    QTest::newRow("plazo -inf") << true << u"-inf"_s << false;
    QTest::newRow("plazo nan") << true << u"nan"_s << false;
    QTest::newRow("plazo negativo de 14 cifras") << true << u"-10000000000000"_s << true;
}

// The box keeps the focus with its message; "Aceptar" writes nothing.
void TstFRMObrasEmp::cifraQueNoImprimeUnFormulario()
{
    QFETCH(bool, plazo);
    QFETCH(QString, texto);
    QFETCH(bool, fueraDeRango);
    BaseDePrueba base;
    const QString id = Fixture::kObraTerminadaJuridica;
    const QString sql = u"SELECT MONTOCONTRACTUALORIGN, PLAZOSCONTRATO FROM OBRA WHERE ID = ?"_s;
    const QSqlRecord antes = fila(sql, {id});
    DialogosGuion guion;
    const QString motivo = fueraDeRango
                               ? u"debe ser un número de -9.999.999.999.999,99 a 9.999.999.999.999,99."_s
                               : u"no es un número válido."_s;
    // The two boxes speak in different forms, the term through info() and the amount through
    // simple(), though the reason at the end of the text is the same.
    if (plazo)
        guion.Mensaje(info(u"El plazo indicado "_s + motivo));
    else
        guion.Mensaje(simple(u"El monto contractual ingresado "_s + motivo));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        CajaDecimal* caja = plazo ? e.TXTPlazo : e.TXTMonto;
        // The box has the focus when its text is refused and must still have it afterwards, so the
        // user can correct it at once.
        caja->setFocus();
        caja->setText(texto);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
        QVERIFY(e.isVisible());
        QCOMPARE(QApplication::focusWidget(), caja);
        QTest::mouseClick(e.BotonCancelar(), Qt::LeftButton);
    });
    Conexion llamador;
    FRMNuevaObra editor;
    editar(llamador, editor, id, Fixture::kJuridica, true);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Compared with the record read before the editor opened. Cancelling afterwards would also
    // undo a write, so this pair shows that neither the refused "Aceptar" nor the exit left a
    // change.
    const QSqlRecord despues = fila(sql, {id});
    QCOMPARE(despues.value(0), antes.value(0));
    QCOMPARE(despues.value(1), antes.value(1));
}

void TstFRMObrasEmp::guardadoFallidoCierraEditorYLista_data()
{
    QTest::addColumn<bool>("localidad"); // the commit of a new locality, else the editor's "Aceptar"
    QTest::newRow("Aceptar") << false;
    QTest::newRow("nueva localidad") << true;
}

// A commit that fails in the work editor takes the list's whole transaction with it: the user is told
// why and that the changes are gone, the editor and the list close, and nothing of the editor's work is
// stored. A new locality's own commit that fails takes only the locality: the editor stays open with its
// edit, which its "Aceptar" stores once the disk has room.
void TstFRMObrasEmp::guardadoFallidoCierraEditorYLista()
{
    QFETCH(bool, localidad);
    DiscoDePrueba disco;
    BaseDePrueba base;
    const QString id = Fixture::kObraTerminadaJuridica;
    // Kept from before the failure: the failed "Aceptar" must leave this name and this number of
    // invoices, and the rescued edit must change both.
    const QString nombre = fila(u"SELECT DESIGNACION FROM OBRA WHERE ID = ?"_s, {id}).value(0).toString();
    const qint64 facturas = contar(u"FACTURASOBRA"_s, u"OBRA = ?"_s, {id});
    DialogosGuion guion;
    if (localidad)
        guion.Mensaje({u"Ingresa una nueva localidad para la provincia VALDORA"_s, u"Información..."_s,
                       Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo},
                      Respuesta::Si);
    const QString lleno = u"El disco donde está la base de datos está lleno. Libere espacio en ese disco e "
                          u"intente nuevamente."_s;
    // Both texts carry the same reason, the full disk. For the locality it follows the failed
    // action and nothing else is lost; for "Aceptar" it is followed by the notice that the changes
    // are discarded and the window will close.
    guion.Mensaje(simple(localidad ? u"No se pudo agregar la localidad.\n"_s + lleno
                                   : lleno + u"\nLos cambios hechos desde la última vez que se guardó se han "
                                             u"descartado. La ventana se cerrará."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEmp>([&](FRMObrasEmp& v) {
        QVERIFY(v.Grilla()->IrA(u"ID"_s, id));
        QTest::mouseClick(v.BotonModificar(), Qt::LeftButton);
        // When the editor's own commit fails the list has closed itself before this click returns,
        // so there is no "Salir" to press. When only the locality failed the list is open as usual
        // and must be closed by hand.
        QCOMPARE(v.isVisible(), localidad);
        QCOMPARE(v.Abierta(), localidad);
        if (localidad)
            QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        e.TXTNombreObra->setText(u"RUTA 40, TRAMO NUEVO"_s);
        GrillaFacturas* g = e.Certificaciones->MSHFacturas;
        QTest::mouseClick(e.Certificaciones->CMDNuevaFactura, Qt::LeftButton);
        const int nueva = g->CantidadFilas() - 1;
        g->EstablecerTexto(nueva, GrillaFacturas::kNumero, u"B-9"_s);
        g->EstablecerTexto(nueva, GrillaFacturas::kFecha, u"20/04/2021"_s);
        g->EstablecerTexto(nueva, GrillaFacturas::kMonto, u"75"_s);
        // The disk is filled just before the commit under test and freed right after it, so that
        // everything up to this click works normally and the later "Aceptar" of the locality case
        // has room.
        disco.Llenar();
        QTest::mouseClick(localidad ? e.Lugar->CMDNuevaLoc : e.BotonAceptar(), Qt::LeftButton);
        disco.Liberar();
        QCOMPARE(e.isVisible(), localidad);
        if (localidad) {
            QCOMPARE(e.TXTNombreObra->text(), u"RUTA 40, TRAMO NUEVO"_s);
            QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
        }
        // In the locality case this is the result of the second "Aceptar", -1. In the other it is
        // 0: a failed save must not look like an accepted one to whoever opened the editor.
        QCOMPARE(e.ModalResult(), localidad ? -1 : 0);
    });
    if (localidad)
        ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& d) {
            d.TXTNombre->setText(u"LA PUNTILLA"_s);
            QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        });
    FRMObrasEmp v;
    v.MostrarFormulario(QString::number(Fixture::kJuridica));
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(fila(u"SELECT DESIGNACION FROM OBRA WHERE ID = ?"_s, {id}).value(0).toString(),
             localidad ? u"RUTA 40, TRAMO NUEVO"_s : nombre);
    // The rescued edit adds exactly one invoice, B-9. The locality is absent in both cases: in one
    // it failed to commit, in the other it was not asked for.
    QCOMPARE(contar(u"FACTURASOBRA"_s, u"OBRA = ?"_s, {id}), facturas + (localidad ? 1 : 0));
    QCOMPARE(contar(u"LOCALIDAD"_s, u"NOMBRE = 'LA PUNTILLA'"_s, {}), 0);
}

namespace {

// Opens the works list on the work and its editor, which `editor` drives.
void modificarObra(const QString& id, std::function<void(FRMNuevaObra&)> editor)
{
    // The list is always opened for the fixture's company, not the natural person, so the work
    // passed must be one of that company's. The caller scripts its own messages before calling.
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEmp>([&](FRMObrasEmp& v) {
        QVERIFY(v.Grilla()->IrA(u"ID"_s, id));
        QTest::mouseClick(v.BotonModificar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMNuevaObra>(std::move(editor));
    FRMObrasEmp v;
    v.MostrarFormulario(QString::number(Fixture::kJuridica));
    QCOMPARE(ventanas.Pendientes(), 0);
}

QString guardado(const QString& columna, const QString& id)
{
    return fila(u"SELECT typeof(%1) || ' ' || %1 FROM OBRA WHERE ID = ?"_s.arg(columna), {id})
        .value(0)
        .toString();
}

} // namespace

// "Aceptar" with nothing typed writes the amount and the term back as stored, though the amount box would
// round what is typed in it to the cent; passing through the box shows the stored amount unchanged.
void TstFRMObrasEmp::obraSinEditarQuedaComoGuardada()
{
    BaseDePrueba base;
    const QString id = Fixture::kObraTerminadaJuridica;
    // Three decimals in both, one more than the amount box keeps for what is typed in it. A write
    // made from the box's rounded text would turn 1234.567 into 1234.57 and be noticed.
    base.conexion().Ejecutar(
        u"UPDATE OBRA SET MONTOCONTRACTUALORIGN = 1234.567, PLAZOSCONTRATO = 12.125 WHERE ID = ?"_s, {id});
    base.Confirmar();
    DialogosGuion guion;
    modificarObra(id, [](FRMNuevaObra& e) {
        QCOMPARE(e.TXTMonto->text(), u"1234,567"_s);
        QCOMPARE(e.TXTPlazo->text(), u"12,125"_s);
        // Enters the amount box and leaves it again without typing. The rounding on leaving must
        // act on edits, not on a value that was merely visited.
        PasarA(e.TXTMonto);
        PasarA(e.TXTFechaMonto);
        QCOMPARE(e.TXTMonto->text(), u"1234,567"_s);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    QCOMPARE(guardado(u"MONTOCONTRACTUALORIGN"_s, id), u"real 1234.567"_s);
    QCOMPARE(guardado(u"PLAZOSCONTRATO"_s, id), u"real 12.125"_s);
}

void TstFRMObrasEmp::aceptarSinEditarNoCambiaNingunaCelda_data()
{
    QTest::addColumn<QString>("obra");
    QTest::addColumn<int>("empresa");
    QTest::addColumn<bool>("ute");
    QTest::addColumn<QStringList>("cambios"); // SQL run on the fixture first; ? is the work
    QTest::addColumn<QStringList>("grilla");  // the amounts the grid shows
    // The date is stored with a time part and the amount with three decimals. Writing either back
    // in the editor's usual shape would keep its meaning but change the cell.
    const QString fecha = u"UPDATE OBRA SET FECHALICITACION = '2022-03-01T00:00:00.000', "
                          "MONTOCONTRACTUALORIGN = 1234.567 WHERE ID = ?"_s;
    // The months of an invoiced work are rebuilt from its invoices, so 5/2021 and 6/2021 are set
    // to the amounts of the invoices changed, 0.125 and 1000.005. An invoice without an amount
    // shows as 0 but must remain NULL.
    QTest::newRow("facturas con milésimos y sin monto")
        << Fixture::kObraTerminadaJuridica << int(Fixture::kJuridica) << true
        << QStringList{fecha,
                       u"UPDATE FACTURASOBRA SET MONTO = 0.125 WHERE OBRA = ? AND ID = 1"_s,
                       u"UPDATE FACTURASOBRA SET MONTO = 1000.005 WHERE OBRA = ? AND ID = 2"_s,
                       u"UPDATE FACTURASOBRA SET MONTO = NULL WHERE OBRA = ? AND ID = 3"_s,
                       u"UPDATE CERTIFICACIONOBRA SET MONTOCERT = 0.125, MONTO = 0.125 "
                       "WHERE OBRA = ? AND MES = 5 AND ANIO = 2021"_s,
                       u"UPDATE CERTIFICACIONOBRA SET MONTOCERT = 1000.005 WHERE OBRA = ? AND MES = 6 AND "
                       "ANIO = 2021"_s}
        << QStringList{u"0,125"_s, u"1000,005"_s, u"0"_s, u"10300000"_s};
    // The remainder has to agree with the contract amount beforehand: 1234.567 − 460000 =
    // −458765.433. The MONTO given to March is a column the grid does not show, and a row deleted
    // and inserted again would lose it.
    QTest::newRow("meses de obra propia")
        << Fixture::kObraEnEjecucionFisica << int(Fixture::kFisica) << false
        << QStringList{fecha,
                       // the remainder that amount gives (460.000 certified), else "Aceptar" mends it
                       u"UPDATE OBRAEJECUCION SET MONTORESTANTE = -458765.433 WHERE OBRA = ?"_s,
                       u"UPDATE CERTIFICACIONOBRA SET MONTOCERT = 1234.567, MONTO = 0.125 "
                       "WHERE OBRA = ? AND MES = 3"_s,
                       u"UPDATE CERTIFICACIONOBRA SET MONTOCERT = 260000.005 WHERE OBRA = ? AND MES = 4"_s}
        << QStringList{u"1234,567"_s, u"260000,005"_s};
}

// "Aceptar" with nothing edited leaves every cell of the database as it was: the work's amount and its
// date kept in another shape, invoices with tenths of a cent or no amount and the months made from them,
// the months of an own-account work with their other column; no row is deleted and added again.
void TstFRMObrasEmp::aceptarSinEditarNoCambiaNingunaCelda()
{
    QFETCH(QString, obra);
    QFETCH(int, empresa);
    QFETCH(bool, ute);
    QFETCH(QStringList, cambios);
    QFETCH(QStringList, grilla);
    BaseDePrueba base;
    for (const QString& sql : cambios)
        base.conexion().Ejecutar(sql, {obra});
    base.Confirmar();
    // A snapshot of the cells of the database, compared at the end with a second one. It catches a
    // change in a table that nobody thought of checking.
    const QStringList antes = CeldasDeLaBase();
    Conexion llamador;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        MarcoCertificaciones* m = e.Certificaciones;
        // Both kinds of work go through this test, so the grid in use is found by which frame
        // shows. Column 2 is the amount in both.
        GrillaEditable* g =
            m->FRMFacturas->isVisibleTo(&e) ? static_cast<GrillaEditable*>(m->MSHFacturas) : m->FG2;
        QStringList montos;
        for (int fila = 0; fila < g->CantidadFilas(); ++fila)
            montos << g->Texto(fila, 2);
        QCOMPARE(montos, grilla);
        // Through every amount with the keys, as a user reading them does.
        g->setFocus();
        // From the first amount down to the last, each cell is entered and all but the last are
        // left with the arrow. The move to the date box below leaves the last one.
        g->IrACelda(0, 2);
        for (int fila = 1; fila < g->CantidadFilas(); ++fila)
            QTest::keyClick(g, Qt::Key_Down);
        PasarA(e.TXTFechaLicitacion);
        PasarA(e.TXTMonto);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    FRMNuevaObra editor;
    editar(llamador, editor, obra, empresa, ute);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(editor.ModalResult(), -1);
    // An empty list of differences is the whole point: an "Aceptar" without edits has to recognise
    // that nothing changed and write nothing that alters a cell.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
}

namespace {

// How the joint-venture dialog is left.
enum class SalidaUte
{
    // The first three leave the dialog at once; the two last do something in it first and then use
    // "Cancelar".
    Cancelar,
    Esc,
    CuadroDeCierre,
    AceptarRechazado, // "Aceptar" refused (the shares don't total 100), then "Cancelar"
    SocioQuitado,     // a partner added and deleted again, then "Cancelar"
};

} // namespace

// Lets the enumeration travel through a test's data columns and QFETCH. The macro must stand at
// global scope, which is why the unnamed namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(SalidaUte)

namespace {

// Told when the dialog opens on a work that has no partners yet. A work that already is a joint
// venture opens it without this message, so the tests expect it only then.
const QString kIngreseSocios = u"Ingrese las empresas que participan en la ute."_s;

// Registers the handler that will fill in one partner; it opens nothing itself. The texts are
// captured by value because the handler runs after this function has returned, when references to
// its parameters would be dead.
void socioUte(VentanasGuion& ventanas, const QString& nombre, const QString& porcentaje)
{
    ventanas.Esperar<FRMUte>([=](FRMUte& d) {
        Escribir(d.TXTNombre, nombre);
        Escribir(d.TXTporcentaje, porcentaje);
        Clic(d.BotonAceptar());
    });
}

// The committed shares of a work, as "partner percentage", by partner.
QStringList participaciones(const QString& obra)
{
    // Reads the committed shares alone. An empty list means that the work is no joint venture; the
    // company's own share counts as one of the lines when there is one.
    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT E.RAZONSOCIAL, U.PORCENTAJE FROM OBRAUTE U JOIN EMPRESAUTE E "
                                "ON E.ID = U.EMPRESA WHERE U.IDOBRA = ? ORDER BY E.RAZONSOCIAL"_s,
                                {obra});
    QStringList filas;
    while (q.next())
        filas << q.value(0).toString() + u' ' + q.value(1).toString();
    return filas;
}

} // namespace

// "Porcentajes UTE" left with no partner added, however it is left, and then the editor's "Aceptar": no
// cell changes. The company's own share the dialog lists on opening (and, for a natural person, its partner
// row) does not make the work a joint venture.
void TstFRMObrasEmp::porcentajesUteSinCambioNoSeGuardan_data()
{
    QTest::addColumn<QString>("obra");
    QTest::addColumn<int>("empresa");
    QTest::addColumn<bool>("ute");
    QTest::addColumn<SalidaUte>("salida");
    // Three kinds of work are crossed with three plain exits, giving nine cases named "work,
    // exit". The two cases added after the loops need steps inside the dialog and run on one kind
    // of work each.
    const struct
    {
        const char* nombre;
        QString obra;
        int empresa;
        bool ute;
    } obras[] = {
        {"sociedad sin UTE", Fixture::kObraEnEjecucionJuridica, Fixture::kJuridica, false},
        {"persona sin UTE", Fixture::kObraEnEjecucionFisica, Fixture::kFisica, false},
        {"UTE", Fixture::kObraTerminadaJuridica, Fixture::kJuridica, true},
    };
    const struct
    {
        const char* nombre;
        SalidaUte salida;
    } salidas[] = {{"Cancelar", SalidaUte::Cancelar},
                   {"Esc", SalidaUte::Esc},
                   {"cuadro de cierre", SalidaUte::CuadroDeCierre}};
    for (const auto& o : obras)
        for (const auto& s : salidas)
            QTest::addRow("%s, %s", o.nombre, s.nombre) << o.obra << o.empresa << o.ute << s.salida;
    QTest::newRow("sociedad sin UTE, Aceptar rechazado")
        << Fixture::kObraEnEjecucionJuridica << int(Fixture::kJuridica) << false
        << SalidaUte::AceptarRechazado;
    QTest::newRow("persona sin UTE, socio agregado y quitado")
        << Fixture::kObraEnEjecucionFisica << int(Fixture::kFisica) << false << SalidaUte::SocioQuitado;
}

void TstFRMObrasEmp::porcentajesUteSinCambioNoSeGuardan()
{
    QFETCH(QString, obra);
    QFETCH(int, empresa);
    QFETCH(bool, ute);
    QFETCH(SalidaUte, salida);
    BaseDePrueba base;
    // Commits what the fixture still holds pending, so that the snapshot and the windows start
    // from the same state.
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    if (!ute)
        guion.Mensaje(simple(kIngreseSocios));
    if (salida == SalidaUte::AceptarRechazado)
        guion.Mensaje(simple(u"Los porcentajes ingresados no cubren el 100% de la obra."_s));
    if (salida == SalidaUte::SocioQuitado)
        guion.Mensaje({u"¿Está seguro de eliminar el porcentaje seleccionado?"_s, u"Advertencia!"_s,
                       Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar, Respuesta::Cancelar});
    Conexion llamador;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([](FRMNuevaObra& e) {
        // The click returns when the dialog has closed. What follows therefore checks the editor
        // right after the dialog, before its own "Aceptar".
        Clic(e.CMDUte);
        // The editor holds no write either: another program may write while it stays open.
        bool libre = true;
        // Only one connection can hold the write at a time, so trying to take it from a second one
        // shows whether the editor still holds it. That connection goes out of scope with the try
        // block, and the "Aceptar" below finds the database free again.
        try {
            Conexion otra;
            otra.IniciarEscritura();
        } catch (const ErrorBaseDatos&) {
            libre = false;
        }
        QVERIFY(libre);
        Clic(e.BotonAceptar());
    });
    ventanas.Esperar<FRMEmpUTE>([&](FRMEmpUTE& d) {
        // A joint venture lists the company and its partner. Other works list one row, the
        // company's own share, which the dialog adds by itself and which must not be stored for
        // that reason alone.
        QCOMPARE(d.DGRDUte->rowCount(), ute ? 2 : 1);
        switch (salida) {
        case SalidaUte::Cancelar:
            break;
        case SalidaUte::Esc:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            // This exit and the next have already closed the dialog, so they return before the
            // final click on "Cancelar".
            return;
        case SalidaUte::CuadroDeCierre:
            d.close();
            return;
        case SalidaUte::AceptarRechazado:
            Clic(d.BotonAceptar());
            break;
        case SalidaUte::SocioQuitado:
            Clic(d.CBAgregar);
            QCOMPARE(d.DGRDUte->rowCount(), 2);
            // Row 0 is the company's own share; the partner just added is row 1, and "Eliminar"
            // acts on the current row.
            d.DGRDUte->setCurrentCell(1, 0);
            Clic(d.CBEliminar);
            QCOMPARE(d.DGRDUte->rowCount(), 1);
            break;
        }
        Clic(d.BotonCancelar());
    });
    if (salida == SalidaUte::SocioQuitado)
        socioUte(ventanas, u"CONSTRUCTORA SUR"_s, u"60"_s);
    FRMNuevaObra editor;
    editar(llamador, editor, obra, empresa, ute);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(editor.ModalResult(), -1);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
}

// A change made in "Porcentajes UTE", the dialog then cancelled, is committed by the editor's "Aceptar"
// with the company's own share it was made beside, and discarded by the editor's "Cancelar".
void TstFRMObrasEmp::porcentajesUteCambiadosSiguenALaObra_data()
{
    // The partners end at 60 in one case and at 60 and 30 in the other. Neither totals 100, and
    // both are stored all the same, because that check belongs to the dialog's own "Aceptar",
    // which is not pressed here.
    QTest::addColumn<bool>("ute");
    QTest::addColumn<bool>("aceptar"); // the editor's "Aceptar", else its "Cancelar"
    QTest::addColumn<QStringList>("guardadas");
    const QStringList agregado{u"CONSTRUCTORA DEL VALLE S.A. 0"_s, u"CONSTRUCTORA SUR 60"_s};
    const QStringList cambiado{u"CONSTRUCTORA DEL VALLE S.A. 60"_s, u"HORMIGONES ANDINOS S.R.L. 30"_s};
    QTest::newRow("socio agregado, Aceptar") << false << true << agregado;
    QTest::newRow("socio agregado, Cancelar") << false << false << QStringList();
    QTest::newRow("porcentaje cambiado, Aceptar") << true << true << cambiado;
    QTest::newRow("porcentaje cambiado, Cancelar")
        << true << false
        << QStringList{u"CONSTRUCTORA DEL VALLE S.A. 60"_s, u"HORMIGONES ANDINOS S.R.L. 40"_s};
}

void TstFRMObrasEmp::porcentajesUteCambiadosSiguenALaObra()
{
    QFETCH(bool, ute);
    QFETCH(bool, aceptar);
    QFETCH(QStringList, guardadas);
    // The finished work already has a partner and the one in execution has none, so the flag
    // decides both which work is opened and which change is made in the dialog.
    const QString obra = ute ? Fixture::kObraTerminadaJuridica : Fixture::kObraEnEjecucionJuridica;
    BaseDePrueba base;
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    if (!ute)
        guion.Mensaje(simple(kIngreseSocios));
    Conexion llamador;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([aceptar](FRMNuevaObra& e) {
        Clic(e.CMDUte);
        Clic(aceptar ? e.BotonAceptar() : e.BotonCancelar());
    });
    ventanas.Esperar<FRMEmpUTE>([ute](FRMEmpUTE& d) {
        if (ute) {
            // Row 1 is the partner, whose 40 becomes 30 in the handler further down; the company's
            // 60 in row 0 is left alone.
            d.DGRDUte->setCurrentCell(1, 0);
            Clic(d.CMDModificar);
        } else {
            Clic(d.CBAgregar);
        }
        Clic(d.BotonCancelar());
    });
    if (ute)
        ventanas.Esperar<FRMUte>([](FRMUte& d) {
            Escribir(d.TXTporcentaje, u"30"_s);
            Clic(d.BotonAceptar());
        });
    else
        socioUte(ventanas, u"CONSTRUCTORA SUR"_s, u"60"_s);
    FRMNuevaObra editor;
    editar(llamador, editor, obra, Fixture::kJuridica, ute);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(participaciones(obra), guardadas);
    const QStringList cambiadas = CeldasCambiadas(antes, CeldasDeLaBase());
    // The differences limited to the two joint-venture tables must equal the differences over the
    // whole database, so the change touched nothing else. After "Cancelar" there must be none at
    // all.
    if (aceptar)
        QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"OBRAUTE"_s, u"EMPRESAUTE"_s}), cambiadas);
    else
        QCOMPARE(cambiadas, QStringList());
}

// The last partner deleted in "Porcentajes UTE", the dialog then cancelled, and the editor's "Aceptar": the
// company alone is no joint venture, and its own share goes with the partner. Partner companies stay.
void TstFRMObrasEmp::porcentajesUteSinSociosNoDejanUte_data()
{
    QTest::addColumn<bool>("ute");
    QTest::addColumn<QStringList>("cambiadas");
    // A partner added in a first showing that is accepted, and deleted in a second.
    QTest::newRow("socio de una vista anterior")
        << false
        << QStringList{u"EMPRESAUTE 3 ID: — → integer 3"_s, u"EMPRESAUTE 3 RAZONSOCIAL: — → text 'SOCIO'"_s};
    // No change is expected outside OBRAUTE: the company that was the partner stays in EMPRESAUTE
    // even when no work refers to it. In the case before, the new partner company, number 3, stays
    // for the same reason.
    QTest::newRow("socio guardado") << true << QStringList();
}

void TstFRMObrasEmp::porcentajesUteSinSociosNoDejanUte()
{
    QFETCH(bool, ute);
    QFETCH(QStringList, cambiadas);
    const QString obra = ute ? Fixture::kObraTerminadaJuridica : Fixture::kObraEnEjecucionJuridica;
    BaseDePrueba base;
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    if (!ute)
        guion.Mensaje(simple(kIngreseSocios));
    guion.Mensaje({u"¿Está seguro de eliminar el porcentaje seleccionado?"_s, u"Advertencia!"_s,
                   Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar, Respuesta::Cancelar});
    Conexion llamador;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([ute](FRMNuevaObra& e) {
        // Without a stored partner the dialog is shown twice, first to add one and then to delete
        // it. A work that already has one goes straight to the second showing.
        if (!ute)
            Clic(e.CMDUte);
        Clic(e.CMDUte);
        Clic(e.BotonAceptar());
    });
    if (!ute) {
        ventanas.Esperar<FRMEmpUTE>([](FRMEmpUTE& d) {
            // The partner takes 100, so together with the company's own 0 the shares pass the
            // dialog's check and its "Aceptar" goes through.
            Clic(d.CBAgregar);
            Clic(d.BotonAceptar());
        });
        socioUte(ventanas, u"SOCIO"_s, u"100"_s);
    }
    ventanas.Esperar<FRMEmpUTE>([](FRMEmpUTE& d) {
        QCOMPARE(d.DGRDUte->rowCount(), 2);
        d.DGRDUte->setCurrentCell(1, 0);
        Clic(d.CBEliminar);
        QCOMPARE(d.DGRDUte->rowCount(), 1);
        Clic(d.BotonCancelar());
    });
    FRMNuevaObra editor;
    editar(llamador, editor, obra, Fixture::kJuridica, ute);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(editor.ModalResult(), -1);
    QCOMPARE(participaciones(obra), QStringList());
    QStringList fuera = CeldasCambiadas(antes, CeldasDeLaBase());
    // The rows of OBRAUTE are expected to change when a stored partner goes, and participaciones()
    // has already shown them empty. Removing them here leaves the changes that would be a
    // surprise.
    fuera.removeIf([](const QString& celda) { return celda.startsWith(u"OBRAUTE "_s); });
    QCOMPARE(fuera, cambiadas);
}

// One month of an own-account work retyped: its amount changes, in its own row; the other month keeps its
// tenths of a cent and the row's other column.
void TstFRMObrasEmp::mesEditadoCambiaSoloSuCelda()
{
    BaseDePrueba base;
    const QString id = Fixture::kObraEnEjecucionFisica;
    // March, which is not edited, gets three decimals and a value in the column the grid does not
    // show. Rewriting all the rows instead of the edited one would spoil both.
    base.conexion().Ejecutar(
        u"UPDATE CERTIFICACIONOBRA SET MONTOCERT = 1234.567, MONTO = 0.125 WHERE OBRA = ? AND MES = 3"_s,
        {id});
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    Conexion llamador;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        GrillaEditable* g = e.Certificaciones->FG2;
        g->setFocus();
        // Row 1 is April 2024 and column 2 its amount, 260000 in the fixture.
        g->IrACelda(1, 2);
        QTest::keyClicks(g, u"270000"_s);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    FRMNuevaObra editor;
    editar(llamador, editor, id, Fixture::kFisica, false);
    QCOMPARE(ventanas.Pendientes(), 0);
    // A difference is reported by table, row and column, so the row's number is needed to write
    // the expected line. Exactly one line is expected: the same row, with its amount changed and
    // nothing else.
    const QString fila =
        llamador.Valor(u"SELECT rowid FROM CERTIFICACIONOBRA WHERE OBRA = ? AND MES = 4"_s, {id}).toString();
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()),
             QStringList{u"CERTIFICACIONOBRA "_s + fila + u" MONTOCERT: real 260000 → real 270000"_s});
}

// The first column is the grid's: 0 for the month, 2 for the amount. The messages differ because a
// month or amount may fail by not being whole, by not being a number, or by leaving its range;
// 1e20 is shown with all its digits, not as a power.
void TstFRMObrasEmp::certificacionGuardadaQueNoEsNumero_data()
{
    QTest::addColumn<int>("columna");
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<QString>("tecleado");
    QTest::newRow("mes 3,5")
        << 0 << QVariant(3.5) << u"3,5"_s
        << u"El valor del mes guardado para una certificación de la obra %1 no es un número "
           u"entero: «3,5». Debe ser un número entero de 1 a 12."_s
        << u"3"_s;
    QTest::newRow("monto abc")
        << 2 << QVariant(u"abc"_s) << u"abc"_s
        << u"El valor del monto certificado guardado para el mes 3/2024 no es un número "
           u"válido: «abc»."_s
        << u"1500"_s;
    QTest::newRow("monto 1e20")
        << 2 << QVariant(1e20) << u"100000000000000000000"_s
        << u"El valor del monto certificado guardado para el mes 3/2024 está fuera de "
           u"rango: «100000000000000000000». Debe ser un número de -9.999.999.999.999,99 "
           u"a 9.999.999.999.999,99."_s
        << u"1500"_s;
}

// An own-account month or amount stored as no figure, which the presentation refuses: the editor opens with
// its grid, showing it as stored; "Aceptar" refuses it, naming it, until a figure is typed over it, and then
// stores the month as typed, the presentation taking it.
void TstFRMObrasEmp::certificacionGuardadaQueNoEsNumero()
{
    QFETCH(int, columna);
    QFETCH(QVariant, guardado);
    QFETCH(QString, mostrado);
    QFETCH(QString, motivo);
    QFETCH(QString, tecleado);
    BaseDePrueba base;
    const QString id = Fixture::kObraEnEjecucionFisica;
    // The amount is set first, so that the case with the broken month also ends as 3/2024 with
    // 1500. One expected result then serves the three cases.
    base.conexion().Ejecutar(u"UPDATE CERTIFICACIONOBRA SET MONTOCERT = 1500 WHERE OBRA = ? AND MES = 3"_s,
                             {id});
    base.conexion().Ejecutar(u"UPDATE CERTIFICACIONOBRA SET %1 = ? WHERE OBRA = ? AND MES = 3"_s.arg(
                                 columna == 0 ? u"MES"_s : u"MONTOCERT"_s),
                             {guardado, id});
    base.Confirmar();
    // Proves the starting point: the presentation refuses this very value. Without it the last
    // check could pass on a value that was fine from the beginning.
    QVERIFY(rechazoDeLaPresentacion(Fixture::kFisica).contains(u"«%1»"_s.arg(mostrado)));
    const QString obra = fila(u"SELECT DESIGNACION FROM OBRA WHERE ID = ?"_s, {id}).value(0).toString();
    DialogosGuion guion;
    // Only the message about the month has a %1 for the work's name; the texts about the amount
    // come out of arg() unchanged.
    guion.Mensaje(simple(motivo.arg(obra) + u" Corríjalo antes de continuar."_s));
    Conexion llamador;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        GrillaEditable* g = e.Certificaciones->FG2;
        QCOMPARE(g->CantidadFilas(), 2);
        QCOMPARE(g->Texto(0, columna), mostrado);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
        QVERIFY(e.isVisible());
        QCOMPARE(guion.Pendientes(), 0);
        g->setFocus(Qt::MouseFocusReason);
        g->IrACelda(0, columna);
        // Typed over a cell just entered, so it replaces the stored text. For the month, "3" takes
        // the place of "3,5".
        QTest::keyClicks(g, tecleado);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    FRMNuevaObra editor;
    editar(llamador, editor, id, Fixture::kFisica, false);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(editor.ModalResult(), -1);
    QCOMPARE(MesesCertificados(id), (QStringList{u"3/2024 1500.00"_s, u"4/2024 260000.00"_s}));
    QCOMPARE(rechazoDeLaPresentacion(Fixture::kFisica), QString());
}

// One value that is no number and one that is a number far out of range. Both are stored as given
// and shown in the editor digit by digit.
void TstFRMObrasEmp::ampliacionGuardadaQueNoEsNumero_data()
{
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("mostrado");
    QTest::newRow("abc") << QVariant(u"abc"_s) << u"abc"_s;
    QTest::newRow("1e20") << QVariant(1e20) << u"100000000000000000000"_s;
}

// An extension's amount stored as no figure, which the presentation refuses: the editor opens showing it
// as stored, and "Modificar" opens the extension's dialog, which refuses it, naming it, until a figure is
// typed over it; the editor's "Aceptar" keeps the figure, and the presentation takes it.
void TstFRMObrasEmp::ampliacionGuardadaQueNoEsNumero()
{
    QFETCH(QVariant, guardado);
    QFETCH(QString, mostrado);
    BaseDePrueba base;
    const QString id = Fixture::kObraTerminadaJuridica;
    base.Insertar(u"AMPLIACION"_s, {{u"IDAMPL"_s, 70},
                                    {u"OBRA"_s, id},
                                    {u"TIPOAMPL"_s, u"M"_s},
                                    {u"FECHAAMPL"_s, QDate(2021, 6, 1)},
                                    {u"MONTOAMPL"_s, guardado},
                                    {u"FECHAMONTO"_s, u"06/2021"_s}});
    base.Confirmar();
    QVERIFY(rechazoDeLaPresentacion(Fixture::kJuridica).contains(u"«%1»"_s.arg(mostrado)));
    DialogosGuion guion;
    // The expected text is built with the same function and the same range constant as the program
    // has for stored figures. This checks which figure and which extension are named, and follows
    // by itself a change in the wording or the limits.
    guion.Mensaje(simple(CifraGuardada::Mensaje(guardado, {u"el monto"_s, u"la ampliación del 01/06/2021"_s},
                                                RangosColumnas::kMontoAmpliacion.rango)));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEmp>([&](FRMObrasEmp& v) {
        QVERIFY(v.Grilla()->IrA(u"ID"_s, id));
        Clic(v.BotonModificar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        QComboBox* fechas = e.Ampliaciones->CBFechas;
        // Entries are found by the extension's identifier, kept as the item's data, because the
        // date shown need not be unique.
        fechas->setCurrentIndex(fechas->findData(70));
        QCOMPARE(e.Ampliaciones->TXTDatoAmpl->text(), mostrado);
        Clic(e.Ampliaciones->CMDModificarAmpl);
        QCOMPARE(e.Ampliaciones->TXTDatoAmpl->text(), u"60"_s);
        Clic(e.BotonAceptar());
    });
    ventanas.Esperar<FRMNuevaAmpl>([&](FRMNuevaAmpl& d) {
        // The dialog receives the value as stored, not a zero or a blank, so the user sees what
        // has to be corrected. The first "Aceptar" must leave it open and use up the only message.
        QCOMPARE(d.TXTDatoAmpl->text(), mostrado);
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        QCOMPARE(guion.Pendientes(), 0);
        Escribir(d.TXTDatoAmpl, u"60"_s);
        Clic(d.BotonAceptar());
    });
    // The unnamed list window lives until the end of this statement, which covers the time it is
    // shown, because the call returns when it has closed.
    FRMObrasEmp().MostrarFormulario(QString::number(Fixture::kJuridica));
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(fila(u"SELECT MONTOAMPL FROM AMPLIACION WHERE IDAMPL = 70"_s, {}).value(0), QVariant(60.0));
    QCOMPARE(rechazoDeLaPresentacion(Fixture::kJuridica), QString());
}

// An extension's date retyped and accepted, then the extension opened again and accepted as shown: the
// date stored is the one typed, as the list shows it, not the one the editor opened with.
void TstFRMObrasEmp::ampliacionReescritaYReabiertaSinEditar()
{
    BaseDePrueba base;
    const QString id = Fixture::kObraTerminadaJuridica;
    // The date is stored with a time part, a shape that an unedited extension may keep. The test
    // makes sure that this original text is not put back once another date has been accepted.
    base.Insertar(u"AMPLIACION"_s, {{u"IDAMPL"_s, 70},
                                    {u"OBRA"_s, id},
                                    {u"TIPOAMPL"_s, u"P"_s},
                                    {u"FECHAAMPL"_s, u"2021-06-01T00:00:00.000"_s},
                                    {u"PLAZOAMPL"_s, 2.0}});
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEmp>([&](FRMObrasEmp& v) {
        QVERIFY(v.Grilla()->IrA(u"ID"_s, id));
        Clic(v.BotonModificar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        QComboBox* fechas = e.Ampliaciones->CBFechas;
        fechas->setCurrentIndex(fechas->findData(70));
        Clic(e.Ampliaciones->CMDModificarAmpl);
        // The combo shows the new date while the editor is still open. The second "Modificar" then
        // opens the same extension with nothing else chosen in between.
        QCOMPARE(fechas->currentText(), u"15/07/2021"_s);
        Clic(e.Ampliaciones->CMDModificarAmpl);
        Clic(e.BotonAceptar());
    });
    ventanas.Esperar<FRMNuevaAmpl>([](FRMNuevaAmpl& d) {
        QCOMPARE(d.TXTFecha->text(), u"01/06/2021"_s);
        Escribir(d.TXTFecha, u"15/07/2021"_s);
        Clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    // The second showing starts from the date accepted a moment before and is accepted untouched.
    // If the dialog compared with the value from when the editor opened, 01/06/2021 would come
    // back here.
    ventanas.Esperar<FRMNuevaAmpl>([](FRMNuevaAmpl& d) {
        QCOMPARE(d.TXTFecha->text(), u"15/07/2021"_s);
        Clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    FRMObrasEmp().MostrarFormulario(QString::number(Fixture::kJuridica));
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(fila(u"SELECT FECHAAMPL FROM AMPLIACION WHERE IDAMPL = 70"_s, {}).value(0),
             QVariant(u"2021-07-15"_s));
}

// A stored amount that is no number is told naming the work; the editor opens all the same, shows it and
// refuses it until a number is typed.
void TstFRMObrasEmp::montoGuardadoQueNoEsNumero()
{
    BaseDePrueba base;
    const QString id = Fixture::kObraTerminadaJuridica;
    base.conexion().Ejecutar(u"UPDATE OBRA SET MONTOCONTRACTUALORIGN = 'abc' WHERE ID = ?"_s, {id});
    base.Confirmar();
    const QString obra = fila(u"SELECT DESIGNACION FROM OBRA WHERE ID = ?"_s, {id}).value(0).toString();
    DialogosGuion guion;
    // The first message comes as the editor opens and names the work; the second comes from
    // "Aceptar" while the box still says "abc". None is expected once 1500 has been typed.
    guion
        .Mensaje(simple(u"El valor del monto contractual guardado para la obra "_s + obra +
                        u" no es un número válido: «abc». Corríjalo antes de continuar."_s))
        .Mensaje(simple(u"El monto contractual ingresado no es un número válido."_s));
    modificarObra(id, [](FRMNuevaObra& e) {
        QCOMPARE(e.TXTMonto->text(), u"abc"_s);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
        QVERIFY(e.isVisible());
        Escribir(e.TXTMonto, u"1500"_s);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    QCOMPARE(guion.Pendientes(), 0);
    // The type matters as much as the value: the cell held a text, and must now hold a number.
    QCOMPARE(guardado(u"MONTOCONTRACTUALORIGN"_s, id), u"real 1500.0"_s);
}

// Another program holds the database when "Aceptar" is pressed: the user is told, the editor stays open
// with the edit, and "Aceptar" saves it once the database is free.
void TstFRMObrasEmp::baseOcupadaDejaElEditorAbierto()
{
    BaseDePrueba base;
    base.Confirmar();
    const QString id = Fixture::kObraTerminadaJuridica;
    DialogosGuion guion;
    guion.Mensaje(
        simple(u"No se pudo cargar los datos de la obra. Verifique la información.\nLa base de datos "
               "está siendo usada por otro programa o ventana. Ciérrelo e intente nuevamente."_s));
    modificarObra(id, [](FRMNuevaObra& e) {
        Escribir(e.TXTNombreObra, u"RUTA 40 TRAMO NORTE"_s);
        {
            // The inner block sets how long the other program holds the database: its connection
            // ends with the brace, so the first "Aceptar" meets a busy database and the second a
            // free one.
            Conexion otroPrograma;
            otroPrograma.IniciarEscritura(); // BEGIN IMMEDIATE: the database's one writer
            QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
            QVERIFY(e.isVisible());
            QCOMPARE(e.TXTNombreObra->text(), u"RUTA 40 TRAMO NORTE"_s);
        }
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(fila(u"SELECT DESIGNACION FROM OBRA WHERE ID = ?"_s, {id}).value(0).toString(),
             u"RUTA 40 TRAMO NORTE"_s);
}

// A case names the button by its object name, the boxes with their texts in pairs, the first line
// of the expected message, and the condition that finds the saved row. That last text starts at
// the table's name because it is appended to a SELECT COUNT(*).
void TstFRMObrasEmp::baseOcupadaConservaLoTecleadoEnSusDialogos_data()
{
    QTest::addColumn<QString>("boton");        // the editor's key that opens the dialog
    QTest::addColumn<QStringList>("tecleado"); // box, text, box, text...
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("guardado"); // counts the committed rows that hold the edit
    QTest::newRow("comitente nuevo")
        << u"CMDNuevoCom"_s
        << QStringList{u"TXTNombre"_s, u"CONSORCIO NORTE"_s, u"TXTTelefono"_s, u"0380-154411"_s}
        << u"No se pudo cargar el nuevo comitente."_s
        << u"COMITENTE WHERE NOMBRE = 'CONSORCIO NORTE' AND TELEFONO = '0380-154411'"_s;
    QTest::newRow("comitente modificado")
        << u"CMDModificarCom"_s << QStringList{u"TXTTelefono"_s, u"0380-154411"_s}
        << u"No se pudo modificar los datos del comitente."_s
        << u"COMITENTE WHERE TELEFONO = '0380-154411'"_s;
    QTest::newRow("localidad nueva") << u"CMDNuevaLoc"_s << QStringList{u"TXTNombre"_s, u"LA PUNTILLA"_s}
                                     << u"No se pudo agregar la localidad."_s
                                     << u"LOCALIDAD WHERE PROVINCIA = 1 AND NOMBRE = 'LA PUNTILLA'"_s;
    QTest::newRow("país nuevo") << u"CMDNuevoPais"_s << QStringList{u"TXTNombre"_s, u"TUVALU"_s}
                                << u"No se pudo agregar el país."_s << u"PAIS WHERE NOMBRE = 'TUVALU'"_s;
}

// Another program holds the database while the work editor's client or place dialog is accepted: the
// dialog tells it once, in the editor's words, and stays open with what was typed; accepted again once the
// database is free, it writes, and the editor's "Aceptar" keeps it.
void TstFRMObrasEmp::baseOcupadaConservaLoTecleadoEnSusDialogos()
{
    QFETCH(QString, boton);
    QFETCH(QStringList, tecleado);
    QFETCH(QString, mensaje);
    QFETCH(QString, guardado);
    BaseDePrueba base;
    base.Confirmar();
    const QString id = Fixture::kObraTerminadaJuridica;
    DialogosGuion guion;
    // Only the locality asks for confirmation before its dialog opens; the client and the country
    // go straight to theirs.
    if (boton == u"CMDNuevaLoc"_s)
        guion.Mensaje({u"Ingresa una nueva localidad para la provincia VALDORA"_s, u"Información..."_s,
                       Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo},
                      Respuesta::Si);
    guion.Mensaje(MensajeBaseOcupada(mensaje));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEmp>([&](FRMObrasEmp& v) {
        QVERIFY(v.Grilla()->IrA(u"ID"_s, id));
        Clic(v.BotonModificar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        if (boton == u"CMDNuevaLoc"_s)
            elegir(e.Lugar->DCProvincia, u"VALDORA"_s);
        // The button comes from the data by name, so one handler serves the four cases. The check
        // turns a misspelt or renamed button into a failed test instead of a crash.
        auto* abrir = e.findChild<QPushButton*>(boton);
        QVERIFY(abrir);
        Clic(abrir);
        Clic(e.BotonAceptar());
    });
    // Registered for the common base of the client and place dialogs, since the case decides which
    // of them opens. For the same reason its boxes are looked up by name.
    ventanas.Esperar<DialogoRegistro>([&](DialogoRegistro& d) {
        QList<QLineEdit*> cajas;
        // Box and text alternate, so the loop advances by two: entry i names the box and entry i +
        // 1 holds its text. Below, box number i is compared with the text at 2 * i + 1.
        for (qsizetype i = 0; i + 1 < tecleado.size(); i += 2) {
            cajas.append(d.findChild<QLineEdit*>(tecleado[i]));
            QVERIFY2(cajas.last(), qPrintable(tecleado[i]));
            Escribir(cajas.last(), tecleado[i + 1]);
        }
        // Accepts the dialog while the database is held, runs the check given here at that point,
        // and accepts it again when the database is free. The boxes must still hold their texts
        // between the two.
        AceptarConBaseOcupada(d, [&] {
            for (qsizetype i = 0; i < cajas.size(); ++i)
                QCOMPARE(cajas[i]->text(), tecleado[2 * i + 1]);
        });
    });
    FRMObrasEmp v;
    v.MostrarFormulario(QString::number(Fixture::kJuridica));
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Exactly one row: the first, failed attempt must not have left a second copy behind.
    QCOMPARE(Conexion().Valor(u"SELECT COUNT(*) FROM "_s + guardado).toInt(), 1);
}

// The work's client modified and accepted with no edit, then the work accepted: the client's row stays as
// stored, a NULL phone and e-mail (the import's empty fields) NULL.
void TstFRMObrasEmp::comitenteSinEditarNoCambiaNada()
{
    BaseDePrueba base;
    // An empty box cannot show whether the cell is NULL or an empty text. Writing '' back would
    // look the same in the dialog and would still be a change in the row.
    base.conexion().Ejecutar(u"UPDATE COMITENTE SET TELEFONO = NULL, EMAIL = NULL WHERE ID = ?"_s,
                             {Fixture::kComitenteVialidad});
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    Conexion llamador;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([](FRMNuevaObra& e) {
        QCOMPARE(e.Comitente->DCComitente->currentText(), kVialidad);
        QTest::mouseClick(e.Comitente->CMDModificarCom, Qt::LeftButton);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMNuevoComitente>([](FRMNuevoComitente& d) {
        QCOMPARE(d.TXTTelefono->text(), QString());
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    FRMNuevaObra editor;
    editar(llamador, editor, Fixture::kObraTerminadaJuridica, Fixture::kJuridica, true);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(editor.ModalResult(), -1);
    // The comparison is limited to the client's table, since that is the row both dialogs could
    // rewrite here.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"COMITENTE"_s}), QStringList());
}

// Places a twin beside the stored client or locality, so that a search by name finds the wrong
// one. The twin locality has the code 999 and is the one stored, while the other of the same name
// comes first in the list.
void TstFRMObrasEmp::comitenteYLugarPorSuCodigo_data()
{
    QTest::addColumn<QStringList>("cambios");     // SQL run on the fixture first; ? is the work
    QTest::addColumn<bool>("modificarComitente"); // the client's dialog accepted as loaded
    QTest::addColumn<bool>("localidadYCancelar"); // else the editor accepted as loaded
    // Another locality of the work's province under the name of the work's (which comes first).
    const QString gemela = u"INSERT INTO LOCALIDAD(CODIGOLOC, NOMBRE, PROVINCIA) SELECT 999, L.NOMBRE, "
                           "L.PROVINCIA FROM LOCALIDAD L JOIN OBRA O ON O.PROVINCIA = L.PROVINCIA AND "
                           "O.LOCALIDAD = L.CODIGOLOC WHERE O.ID = ?"_s;
    const QString delComitente = u"UPDATE COMITENTE SET LOCALIDAD = 999 WHERE ID = "
                                 "(SELECT CONTRATANTE FROM OBRA WHERE ID = ?)"_s;
    // Client 1 is given the name of the work's client. The work must keep pointing to its own
    // client and not move to number 1.
    QTest::newRow("comitente con el nombre de otro")
        << QStringList{u"UPDATE COMITENTE SET NOMBRE = (SELECT C.NOMBRE FROM COMITENTE C JOIN OBRA O ON "
                       "O.CONTRATANTE = C.ID WHERE O.ID = ?) WHERE ID = 1"_s}
        << false << false;
    QTest::newRow("localidad de la obra con el nombre de otra")
        << QStringList{gemela, u"UPDATE OBRA SET LOCALIDAD = 999 WHERE ID = ?"_s} << false << false;
    QTest::newRow("país guardado NULL")
        << QStringList{u"UPDATE OBRA SET PAIS = NULL WHERE ID = ?"_s} << false << false;
    QTest::newRow("localidad del comitente con el nombre de otra")
        << QStringList{gemela, delComitente} << true << false;
    QTest::newRow("localidad del comitente, localidad nueva y Cancelar")
        << QStringList{gemela, delComitente} << true << true;
}

// The client and the places are kept by their codes: a client or a locality that shares its name with
// another, shown and left, writes back the one stored, as does a country stored as NULL; also when the
// client's dialog writes it before a place added commits it and "Cancelar".
void TstFRMObrasEmp::comitenteYLugarPorSuCodigo()
{
    QFETCH(QStringList, cambios);
    QFETCH(bool, modificarComitente);
    QFETCH(bool, localidadYCancelar);
    const QString obra = Fixture::kObraEnEjecucionJuridica;
    BaseDePrueba base;
    // A statement holds a single question mark, for the work, so the same binding serves the whole
    // list. Their order counts: the twin locality is added before a row is pointed to it.
    for (const QString& sql : cambios)
        base.conexion().Ejecutar(sql, {obra});
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    if (localidadYCancelar)
        guion.Mensaje({u"Ingresa una nueva localidad para la provincia VALDORA"_s, u"Información..."_s,
                       Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo},
                      Respuesta::Si);
    Conexion llamador;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        QCOMPARE(e.Comitente->DCComitente->currentText(), u"MUNICIPALIDAD DE VALDORA"_s);
        // The name is shared with another client in one of the cases, so only the address shows
        // that the right one was loaded.
        QCOMPARE(e.Comitente->TXTDomCom->text(), u"PLAZA 25 DE MAYO S/N"_s);
        // Accepting the client's dialog as it stands writes the client before the locality is
        // added. That locality's commit may then store the client's row, which is why it has to be
        // right even when the editor is cancelled.
        if (modificarComitente)
            QTest::mouseClick(e.Comitente->CMDModificarCom, Qt::LeftButton);
        if (localidadYCancelar) {
            QTest::mouseClick(e.Lugar->CMDNuevaLoc, Qt::LeftButton);
            QTest::mouseClick(e.BotonCancelar(), Qt::LeftButton);
        } else {
            QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
        }
    });
    if (modificarComitente)
        ventanas.Esperar<FRMNuevoComitente>(
            [](FRMNuevoComitente& d) { QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton); });
    if (localidadYCancelar)
        ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& d) {
            d.TXTNombre->setText(u"LA PUNTILLA"_s);
            QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        });
    FRMNuevaObra editor;
    editar(llamador, editor, obra, Fixture::kJuridica, false);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(editor.ModalResult(), localidadYCancelar ? 0 : -1);
    // LOCALIDAD is left out of the comparison because one case really adds a locality; the work
    // and the client must not differ in a single cell.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"OBRA"_s, u"COMITENTE"_s}), QStringList());
}

// The query must find the same row that the test types in: April is row 1 of the months, and the
// first invoice by date and number is row 0 of the invoices.
void TstFRMObrasEmp::montoTecleadoSeMuestraComoSeGuarda_data()
{
    QTest::addColumn<QString>("obra");
    QTest::addColumn<qint64>("empresa");
    QTest::addColumn<bool>("facturas");
    QTest::addColumn<QString>("guardado"); // the row's amount read back
    QTest::newRow("mes de obra propia")
        << Fixture::kObraEnEjecucionFisica << qint64(Fixture::kFisica) << false
        << u"SELECT MONTOCERT FROM CERTIFICACIONOBRA WHERE OBRA = ? AND MES = 4"_s;
    QTest::newRow("factura")
        << Fixture::kObraTerminadaJuridica << qint64(Fixture::kJuridica) << true
        << u"SELECT MONTO FROM FACTURASOBRA WHERE OBRA = ? ORDER BY FECHA, NUMERO LIMIT 1"_s;
}

// An amount typed with three decimals and never left by the arrows shows the cents it is stored with as
// soon as a click leaves the grid: on an "Aceptar" refused it shows them, and they are what is stored.
void TstFRMObrasEmp::montoTecleadoSeMuestraComoSeGuarda()
{
    QFETCH(QString, obra);
    QFETCH(qint64, empresa);
    QFETCH(bool, facturas);
    QFETCH(QString, guardado);
    BaseDePrueba base;
    DialogosGuion guion;
    // The missing name is only a means of having one "Aceptar" refused, so the grid can be read
    // after the click has taken the focus from it and before something is stored.
    guion.Mensaje(info(u"Debe ingresar el nombre de la obra."_s));
    Conexion llamador;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        MarcoCertificaciones* m = e.Certificaciones;
        GrillaEditable* g = facturas ? static_cast<GrillaEditable*>(m->MSHFacturas) : m->FG2;
        const int fila = facturas ? 0 : 1;
        const QString nombre = e.TXTNombreObra->text();
        Escribir(e.TXTNombreObra, QString());
        g->setFocus();
        g->IrACelda(fila, 2);
        // Typed and left in the cell, without Enter or an arrow. Leaving the grid with the click
        // has to finish the edit by itself and round 1500,555 to 1500,56.
        QTest::keyClicks(g, u"1500,555"_s);
        Clic(e.BotonAceptar()); // refused: no name
        QVERIFY(e.isVisible());
        QCOMPARE(g->Texto(fila, 2), u"1500,56"_s);
        Escribir(e.TXTNombreObra, nombre);
        Clic(e.BotonAceptar());
    });
    FRMNuevaObra editor;
    // The invoice case uses the fixture's joint venture and the month case does not, so the same
    // flag serves as the argument that says whether the work is one.
    editar(llamador, editor, obra, empresa, facturas);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(editor.ModalResult(), -1);
    // The amount stored must be the one shown at the refusal. If the grid showed one figure and
    // stored another, the user would have approved a number that is not there.
    QCOMPARE(base.Valor(guardado, {obra}).toDouble(), 1500.56);
}

// A blank typed first in a month cell starts it afresh: " 5" over the month 4 is May, never 45.
void TstFRMObrasEmp::blancoAlEmpezarElMesNoLoSuma()
{
    BaseDePrueba base;
    const QString id = Fixture::kObraEnEjecucionFisica;
    Conexion llamador;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        GrillaEditable* g = e.Certificaciones->FG2;
        QCOMPARE(g->Texto(1, 0), u"4"_s);
        g->setFocus();
        g->IrACelda(1, 0);
        // The blank must count as the first key typed in the cell, replacing the 4, and then
        // vanish, so that the 5 stands alone. If it were ignored without starting the edit, or
        // kept, the cell would not read "5".
        QTest::keyClick(g, Qt::Key_Space);
        QTest::keyClicks(g, u"5"_s);
        QCOMPARE(g->Texto(1, 0), u"5"_s);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    FRMNuevaObra editor;
    editar(llamador, editor, id, Fixture::kFisica, false);
    QCOMPARE(ventanas.Pendientes(), 0);
    // The months come in order, so the last is the retyped row: April has become May with its
    // amount of 260000 untouched.
    QCOMPARE(MesesCertificados(id).last(), u"5/2024 260000.00"_s);
}

void TstFRMObrasEmp::restanteSigueAlContrato_data()
{
    QTest::addColumn<QString>("plazo");      // typed in the editor; empty: left as stored
    QTest::addColumn<QString>("monto");      // the same
    QTest::addColumn<QString>("ampliacion"); // a new extension's kind, "P" 6 months or "M" 1.000.000
    QTest::addColumn<bool>("cancelar");      // the editor's "Cancelar", else "Aceptar"
    QTest::addColumn<QString>("restantes");  // the certification's remaining amount and months after

    // Contract 9.600.000 for 18 months; 2.850.000,25 certified in 6 months: 6.749.999,75 and 12 remain.
    QTest::newRow("ampliación de plazo") << QString() << QString() << u"P"_s << false << u"6749999.75 18"_s;
    // 24 months less the 6 certified leave 18, the same as an extension of 6 gives. The amount
    // does not move.
    QTest::newRow("plazo de 18 a 24") << u"24"_s << QString() << QString() << false << u"6749999.75 18"_s;
    // 6.749.999,75 + 1.000.000 = 7.749.999,75, and the months stay at 12. Raising the contract to
    // 10.600.000 in the next case gives the same: 10.600.000 − 2.850.000,25.
    QTest::newRow("ampliación de monto") << QString() << QString() << u"M"_s << false << u"7749999.75 12"_s;
    QTest::newRow("monto contractual nuevo")
        << QString() << u"10600000"_s << QString() << false << u"7749999.75 12"_s;
    // Both changes add up: 24 months of contract and 6 of extension, less 6 certified, leave 24.
    QTest::newRow("ampliación y plazo") << u"24"_s << QString() << u"P"_s << false << u"6749999.75 24"_s;
    // The extension was accepted in its own dialog before the editor was cancelled, so its effect
    // on the remainder has to be undone together with it, back to 12.
    QTest::newRow("ampliación y Cancelar") << QString() << QString() << u"P"_s << true << u"6749999.75 12"_s;
}

// The works list opens the same editor as "Obras en Ejecución": a work's new extension or contract term or
// amount reaches its certification's remainder, committed with it, and a cancelled editor keeps neither.
void TstFRMObrasEmp::restanteSigueAlContrato()
{
    QFETCH(QString, plazo);
    QFETCH(QString, monto);
    QFETCH(QString, ampliacion);
    QFETCH(bool, cancelar);
    QFETCH(QString, restantes);
    const QString id = Fixture::kObraEnEjecucionJuridica;
    BaseDePrueba base;
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEmp>([&](FRMObrasEmp& v) {
        QVERIFY(v.Grilla()->IrA(u"ID"_s, id));
        Clic(v.BotonModificar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        // The extension is made first and the contract's boxes are filled in afterwards, so in the
        // combined case the remainder has to take in both, whichever came first.
        if (!ampliacion.isEmpty())
            Clic(e.Ampliaciones->CMDNuevaAmpl);
        if (!plazo.isEmpty())
            Escribir(e.TXTPlazo, plazo);
        if (!monto.isEmpty())
            Escribir(e.TXTMonto, monto);
        Clic(cancelar ? e.BotonCancelar() : e.BotonAceptar());
    });
    if (!ampliacion.isEmpty())
        ventanas.Esperar<FRMNuevaAmpl>([&](FRMNuevaAmpl& d) {
            // The dialog starts on the extension of term, so only the extension of amount needs
            // its option chosen. It must be chosen before the figure is typed, and it also asks
            // for the month the amount is based on.
            if (ampliacion == u"M"_s)
                Clic(d.OPMonto);
            Escribir(d.TXTFecha, u"01/03/2024"_s);
            Escribir(d.TXTDatoAmpl, ampliacion == u"M"_s ? u"1000000"_s : u"6"_s);
            if (ampliacion == u"M"_s)
                Escribir(d.TXTFechaBase, u"03/2024"_s);
            Clic(d.BotonAceptar());
        });
    FRMObrasEmp().MostrarFormulario(QString::number(Fixture::kJuridica));
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(RestantesCertificados(id), restantes);
    // The condition groups as (no extension or cancelled) ? 0 : 1, so a row is expected only when
    // an extension was made and the editor accepted.
    QCOMPARE(contar(u"AMPLIACION"_s, u"OBRA = ?"_s, {id}), ampliacion.isEmpty() || cancelar ? 0 : 1);
}

// Makes the main function with a QApplication, which the windows need. The moc file included after
// it is required because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TstFRMObrasEmp)
#include "tst_frmobrasemp.moc"
