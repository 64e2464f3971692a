/*
 * Drives the windows for company groups, their members and their shares as a user would, then
 * checks what ended up in the database. Each test makes its own BaseDePrueba, queues scripts for
 * the windows and messages it expects, and only then opens the window, because the opening call
 * returns after the scripts have closed it. A click that opens a second dialog runs that dialog's
 * script inside the click, so the lines after the click already see its result. Final checks go
 * through filas, which reads on a separate connection, and through Pendientes, which must be zero
 * for the scripts to have been used up.
 */
#include "common/base/Conexion.h"
#include "common/base/Modal.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/FRMNuevoLugar.h"
#include "common/ventanas/GrillaConsulta.h"
#include "company/FRMDatosSociales.h"
#include "people/FRMDatosEmpHolding.h"
#include "people/FRMGrupoEmp.h"
#include "people/FRMHoldings.h"
#include "people/MarcoParticipacion.h"
#include "presentation/ArchivoOrdinario.h"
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
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::StringLiterals;
using Respuesta = Dialogos::Respuesta;
using Fixture::BaseDePrueba;

namespace {

// The window takes the company code as text, while the fixture keeps it as a number.
const QString kJuridica = QString::number(Fixture::kJuridica);

// Builds the notice a window is expected to show: the application's title, no icon and a single
// accept button. DialogosGuion is given the whole structure, so title, icon and buttons are part
// of what a test expects, not just the text.
Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::Aceptar,
            std::nullopt};
}

// Builds a yes/no question with an empty title and No in its last field. The answer to give is not
// part of it: tests pass that separately, as in guion.Mensaje(pregunta(...), Respuesta::Si).
Dialogos::Mensaje pregunta(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, Dialogos::Respuesta::No};
}

// Picks a combo entry by its exact text, as findText compares whole, case-sensitive strings by
// default. Changing the index emits the combo's signals, so a dialog can react as it would to a
// user's choice.
void elegir(QComboBox* combo, const QString& texto)
{
    const int i = combo->findText(texto);
    // findText gives -1 when the text is not listed. QVERIFY2 then marks the test as failed, but
    // returns from this helper alone, so the calling script goes on with the old choice.
    QVERIFY2(i >= 0, qPrintable(texto));
    combo->setCurrentIndex(i);
}

// Sends a mouse press and release to the middle of the button. When the button opens a modal
// dialog, this returns after that dialog has closed.
void clic(QPushButton* boton)
{
    QTest::mouseClick(boton, Qt::LeftButton);
}

// The rows of a query as "a|b|c", read as another window.
QStringList filas(const QString& sql)
{
    // A connection of its own sees committed rows, so a change still pending in the window under
    // test does not show up here.
    Conexion otra;
    QSqlQuery q = otra.Consulta(sql);
    QStringList r;
    while (q.next()) {
        QStringList campos;
        // NULL is spelled out to tell it from an empty text: a row of 41, 'U' and '' reads
        // "41|U|", while a NULL in the last column would read "41|U|NULL".
        for (int i = 0; i < q.record().count(); ++i)
            campos.append(q.value(i).isNull() ? u"NULL"_s : q.value(i).toString());
        r.append(campos.join(u'|'));
    }
    return r;
}

// A member of a group in a place of the fixture or abroad.
// A member in CATAMARCA (province 4), in its locality 1, or abroad.
void llenarMiembro(FRMDatosEmpHolding& d, const QString& pais)
{
    {
        // Typed in lower case on purpose: the test expects "ÁRIDOS NORTE S.A." in the database,
        // accent included.
        Teclear(d.TXTRazonSocial, u"áridos norte s.a."_s);
        // The apostrophe has to reach the database unchanged, which it would not if the text were
        // pasted into an SQL statement without quoting.
        Teclear(d.TXTCuit, u"30-1'2"_s);
        // Unlike the name and the address, the activity is expected back with the capitals and
        // small letters typed here.
        Teclear(d.TXTActPrincipal, u"Extracción de piedra"_s);
        if (pais != u"ARGENTINA"_s)
            elegir(d.DCPAIS, pais);
        else {
            // The province goes first, because the locality list of a new member is empty until a
            // province is chosen.
            elegir(d.DCProvincia, u"CATAMARCA"_s);
            // The locality is chosen by name but checked by code, so the name of code 1 is looked
            // up instead of being written here.
            Conexion otra;
            elegir(d.DCLocalidad,
                   otra.Valor(u"SELECT NOMBRE FROM LOCALIDAD WHERE PROVINCIA = 4 AND CODIGOLOC = 1"_s)
                       .toString());
        }
        Teclear(d.TXTDireccion, u"ruta 1"_s);
        Teclear(d.TXTTelefono, u"0383-1"_s);
        // A decimal point is typed here and a comma in other tests, as in "1000,5"; both must end
        // up as the same kind of number, 12.5 and 1000.5.
        Teclear(d.FRMParticipacion->TXTPorcentaje, u"12.5"_s);
        Teclear(d.FRMParticipacion->TXTCapital, u"1000"_s);
        // Accepting is part of the helper, so a caller can check the dialog's state afterwards but
        // can no longer fill in more fields.
        clic(d.BotonAceptar());
    }
}

} // namespace

// QTest runs the private slots in the order declared and pairs a slot with the one of the same
// name plus _data, so the two must be renamed together. Inside a script a failing QCOMPARE leaves
// just that lambda: the clicks that should close the window are then skipped too.
class TstFRMHoldings : public QObject
{
    Q_OBJECT

private slots:
    void empresaSinGruposSoloNuevoGrupo();
    void grupoNuevoConLaFilaDeLaEmpresa_data();
    void grupoNuevoConLaFilaDeLaEmpresa();
    void grupoNuevoRefrescaLaFilaPropia_data();
    void grupoNuevoRefrescaLaFilaPropia();
    void dialogoDelGrupoPideEnOrden_data();
    void dialogoDelGrupoPideEnOrden();
    void porcentajeConLetrasSeRechaza();
    void miembroNuevoEsUnaEmpresaU_data();
    void miembroNuevoEsUnaEmpresaU();
    void miembroIncompletoPintaYPide();
    void modificarMiembroYCodigoQern_data();
    void modificarMiembroYCodigoQern();
    void miembroSinEditarConservaSusCifras_data();
    void miembroSinEditarConservaSusCifras();
    void cifraGuardadaQueNoEsNumero_data();
    void cifraGuardadaQueNoEsNumero();
    void eliminarGrupoBorraSusParticipaciones();
    void eliminarEnUnaEmpresaQuedaEnLaOtra_data();
    void eliminarEnUnaEmpresaQuedaEnLaOtra();
    void empresaPropiaNoSeElimina();
    void localidadNuevaEnLaProvinciaElegida();
    void salirDescartaYBorradorGuarda();
    void abreDesdeLaVentanaDeLaEmpresa();
    void baseOcupadaConservaElGrupoTecleado();
    void baseOcupadaConservaElNombreTecleado();
    void baseOcupadaConservaElLugarTecleado_data();
    void baseOcupadaConservaElLugarTecleado();
};

// Removes the memberships of company 1 but no row of HOLDING, and still expects an empty list: a
// group is listed for a company through its membership.
void TstFRMHoldings::empresaSinGruposSoloNuevoGrupo()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"DELETE FROM EMPRESASHOLDING WHERE EMPRESA = 1"_s);
    // Commits the delete, so that connections other than the fixture's can read it.
    base.Confirmar();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMHoldings>([](FRMHoldings& v) {
        QCOMPARE(v.windowTitle(), u"Grupos con otras empresas..."_s);
        QCOMPARE(v.DGRDGrupos->CantidadFilas(), 0);
        QCOMPARE(v.DGRDEmpresas->CantidadFilas(), 0);
        QVERIFY(v.CMDNuevoGrupo->isEnabled());
        // These five buttons act on a selected group or member, and with both lists empty there is
        // none.
        for (QPushButton* b :
             {v.CMDModifGrupo, v.CMDEliminarGrupo, v.CMDAgregarEmpresa, v.CMDModificarEmp, v.CMDEliminarEmp})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        clic(v.BotonSalir());
    });
    // The script has to be queued before this call, which does not return until the window is
    // closed.
    FRMHoldings(nullptr).MostrarFormulario(kJuridica);
    // Without this check the test would pass even if the window never opened, because the
    // comparisons inside the script would simply not run.
    QCOMPARE(ventanas.Pendientes(), 0);
}

void TstFRMHoldings::grupoNuevoConLaFilaDeLaEmpresa_data()
{
    QTest::addColumn<bool>("conDomicilio");
    QTest::addColumn<bool>("controla");
    // The expected row follows the order of the SELECT in the test: ID, RAZONSOCIAL, CUIT, PAIS,
    // DIRECCION, TELEFONO, PROVINCIA, LOCALIDAD. Without a legal address the last five are NULL,
    // but the row is still written with name and CUIT.
    QTest::addColumn<QString>("fila");
    QTest::addColumn<QString>("controlante");
    QTest::addColumn<QString>("porcentaje"); // typed, and as stored: any share, past 100 too
    QTest::addColumn<QString>("participacion");
    // The legal address with its first phone.
    QTest::newRow("con domicilio legal, controla")
        << true << true << u"1|CONSTRUCTORA DEL VALLE S.A.|30712345671|1|AV. BELGRANO 845|0380-4427788|1|1"_s
        << u"1"_s << u"12.5"_s << u"12.5"_s;
    QTest::newRow("sin domicilio legal, con 150 %")
        << false << false << u"1|CONSTRUCTORA DEL VALLE S.A.|30712345671|NULL|NULL|NULL|NULL|NULL"_s
        << u"NULL"_s << u"150"_s << u"150"_s;
}

// Creates a group through the dialog and checks the three tables it touches: the group in HOLDING,
// the company's share in EMPRESASHOLDING and the company's own row in DATOSEMPHOLDING.
void TstFRMHoldings::grupoNuevoConLaFilaDeLaEmpresa()
{
    QFETCH(bool, conDomicilio);
    QFETCH(bool, controla);
    QFETCH(QString, fila);
    QFETCH(QString, controlante);
    QFETCH(QString, porcentaje);
    QFETCH(QString, participacion);
    BaseDePrueba base;
    // Deletes the company's own member row, so the new group has to create it;
    // grupoNuevoRefrescaLaFilaPropia covers the case where the row already exists.
    base.conexion().Ejecutar(u"DELETE FROM DATOSEMPHOLDING WHERE ID = 1"_s);
    if (!conDomicilio)
        base.conexion().Ejecutar(u"DELETE FROM DOMICILIOSEMP WHERE EMPRESA = 1"_s);
    base.Confirmar();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMHoldings>([](FRMHoldings& v) {
        clic(v.CMDNuevoGrupo);
        // One group from the fixture plus the new one. Valor reads the current row, so the next
        // check also proves that the new group is left selected.
        QCOMPARE(v.DGRDGrupos->CantidadFilas(), 2);
        QCOMPARE(v.DGRDGrupos->Valor(u"NOMBRE"_s).toString(), u"GRUPO NUEVO"_s);
        // A new group starts with one member, the company it was created from.
        QCOMPARE(v.DGRDEmpresas->CantidadFilas(), 1);
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    // This script runs inside the click on CMDNuevoGrupo, before the first script goes on to count
    // the rows.
    ventanas.Esperar<FRMGrupoEmp>([controla, porcentaje](FRMGrupoEmp& d) {
        QCOMPARE(d.windowTitle(), u"Datos del grupo..."_s);
        QCOMPARE(d.FRMParticipacion->title(), u" Participación de la Empresa CONSTRUCTORA DEL VALLE S.A. "_s);
        // Typed in small letters and expected as "GRUPO NUEVO" both in the list and in HOLDING.
        Teclear(d.TXTNombre, u"grupo nuevo"_s);
        Teclear(d.FRMParticipacion->TXTPorcentaje, porcentaje);
        Teclear(d.FRMParticipacion->TXTCapital, u"1000,5"_s);
        // Ticking the box makes the company the group's controller: EMPCONTROLANTE becomes 1, and
        // stays NULL when it is left unticked.
        d.FRMParticipacion->CHKControla->setChecked(controla);
        clic(d.BotonAceptar());
    });
    FRMHoldings(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // The fixture holds groups 1 and 2, so the new one gets ID 3.
    QCOMPARE(filas(u"SELECT ID, NOMBRE, EMPCONTROLANTE FROM HOLDING WHERE ID = 3"_s),
             QStringList{u"3|GRUPO NUEVO|"_s + controlante});
    QCOMPARE(filas(u"SELECT EMPRESA, PARTICIPACION, CAPITAL FROM EMPRESASHOLDING WHERE HOLDING = 3"_s),
             QStringList{u"1|"_s + participacion + u"|1000.5"_s});
    QCOMPARE(filas(u"SELECT ID, RAZONSOCIAL, CUIT, PAIS, DIRECCION, TELEFONO, PROVINCIA, LOCALIDAD "
                   "FROM DATOSEMPHOLDING WHERE ID = 1"_s),
             QStringList{fila});
    // The activity is the description of the company's main AFIP activity.
    QCOMPARE(
        filas(u"SELECT COUNT(*) FROM DATOSEMPHOLDING D INNER JOIN EMPRESAIND E ON D.ID = E.CODIGO "
              "INNER JOIN ACTIVIDADESAFIP A ON E.CODACTPCPALAFIP = A.CODIGO AND D.ACTPCPAL = A.DESCRIPCION "
              "WHERE D.ID = 1"_s),
        QStringList{u"1"_s});
}

// Gives two ways in which the stored row can differ from the company's data: edited in the member
// dialog, or changed by SQL before the window opens. Both rows expect the same result, since the
// company's data replaces whatever was there.
void TstFRMHoldings::grupoNuevoRefrescaLaFilaPropia_data()
{
    QTest::addColumn<bool>("modificar"); // the company's own member row edited through "Modificar " first
    QTest::addColumn<QString>("preparar");
    QTest::addColumn<QString>("fila");
    QTest::newRow("fila modificada: vuelve a los datos de la empresa")
        << true << QString()
        << u"CONSTRUCTORA DEL VALLE S.A.|30712345671|1|AV. BELGRANO 845|0380-4427788|1|1"_s;
    QTest::newRow("fila sin domicilio: toma el legal")
        << false
        << u"UPDATE DATOSEMPHOLDING SET RAZONSOCIAL = 'OTRA', PAIS = NULL, DIRECCION = NULL, TELEFONO = "
           u"NULL, "
           "PROVINCIA = NULL, LOCALIDAD = NULL WHERE ID = 1"_s
        << u"CONSTRUCTORA DEL VALLE S.A.|30712345671|1|AV. BELGRANO 845|0380-4427788|1|1"_s;
}

// "Nuevo Grupo" brings the company's own member row up to the company's name, CUIT, main activity and
// legal address, whatever "Modificar" saved in it.
void TstFRMHoldings::grupoNuevoRefrescaLaFilaPropia()
{
    QFETCH(bool, modificar);
    QFETCH(QString, preparar);
    QFETCH(QString, fila);
    BaseDePrueba base;
    if (!preparar.isEmpty())
        base.conexion().Ejecutar(preparar);
    base.Confirmar();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMHoldings>([modificar, fila](FRMHoldings& v) {
        if (modificar) {
            // "Modificar" works on the selected member, so the company's own row is clicked first.
            ClicEnFila(v.DGRDEmpresas, Fixture::kRazonSocialJuridica);
            Clic(v.CMDModificarEmp);
            // Proves that the edit was taken, in capitals, before the new group overwrites it.
            // Without this step the final check could pass because nothing had ever changed.
            QCOMPARE(v.TXTDireccion->text(), u"CALLE NUEVA 10"_s);
        }
        Clic(v.CMDNuevoGrupo);
        QCOMPARE(v.DGRDGrupos->Valor(u"NOMBRE"_s).toString(), u"GRUPO NUEVO"_s);
        // section counts from zero: in "name|CUIT|country|address|..." field 3 is the address,
        // here AV. BELGRANO 845.
        QCOMPARE(v.TXTDireccion->text(), fila.section(u'|', 3, 3));
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    // Queued just for the row that opens the member dialog; otherwise the script would stay unused
    // and Pendientes would not reach zero. It stands before the group's script because its dialog
    // opens first.
    if (modificar)
        ventanas.Esperar<FRMDatosEmpHolding>([](FRMDatosEmpHolding& d) {
            QCOMPARE(d.TXTDireccion->text(), u"AV. BELGRANO 845"_s);
            Escribir(d.TXTRazonSocial, u"otro nombre"_s);
            Escribir(d.TXTCuit, u"20-1"_s);
            Escribir(d.TXTActPrincipal, u"Otra actividad"_s);
            Escribir(d.TXTDireccion, u"calle nueva 10"_s);
            Escribir(d.TXTTelefono, u"0380-1111"_s);
            Clic(d.BotonAceptar());
        });
    ventanas.Esperar<FRMGrupoEmp>([](FRMGrupoEmp& d) {
        Escribir(d.TXTNombre, u"grupo nuevo"_s);
        Escribir(d.FRMParticipacion->TXTPorcentaje, u"20"_s);
        Escribir(d.FRMParticipacion->TXTCapital, u"1000"_s);
        Clic(d.BotonAceptar());
    });
    FRMHoldings(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(filas(u"SELECT RAZONSOCIAL, CUIT, PAIS, DIRECCION, TELEFONO, PROVINCIA, LOCALIDAD "
                   "FROM DATOSEMPHOLDING WHERE ID = 1"_s),
             QStringList{fila});
    // The join yields a row when the stored activity equals the description of the company's main
    // one, so a leftover "Otra actividad" would give a size of 0.
    QCOMPARE(
        filas(u"SELECT A.CODIGO FROM DATOSEMPHOLDING D INNER JOIN EMPRESAIND E ON D.ID = E.CODIGO "
              "INNER JOIN ACTIVIDADESAFIP A ON E.CODACTPCPALAFIP = A.CODIGO AND D.ACTPCPAL = A.DESCRIPCION "
              "WHERE D.ID = 1"_s)
            .size(),
        1);
}

// Each row fills in one more field than the one before, which fixes the order of the requests:
// name, capital, percentage. With all of them empty, just the name is asked for.
void TstFRMHoldings::dialogoDelGrupoPideEnOrden_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("capital");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("todo vacío") << QString() << QString() << u"Debe ingresar el nombre del grupo."_s;
    QTest::newRow("sin capital") << u"G"_s << QString() << u"Debe ingresar el capital aportado al grupo."_s;
    QTest::newRow("sin porcentaje")
        << u"G"_s << u"5"_s << u"Debe ingresar el porcentaje de partipación de la empresa en el grupo."_s;
}

void TstFRMHoldings::dialogoDelGrupoPideEnOrden()
{
    QFETCH(QString, nombre);
    QFETCH(QString, capital);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    DialogosGuion guion;
    // A single message is scripted, so the dialog must stop at the first missing field instead of
    // listing the others as well.
    guion.Mensaje(aviso(mensaje));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMGrupoEmp>([&](FRMGrupoEmp& d) {
        Teclear(d.TXTNombre, nombre);
        Teclear(d.FRMParticipacion->TXTCapital, capital);
        clic(d.BotonAceptar());
        // A refused accept leaves the dialog open with its result still 0, so the user can
        // complete the data.
        QVERIFY(d.isVisible());
        QCOMPARE(d.ModalResult(), 0);
        // Cancelling closes the dialog, which lets EjecutarModal below return.
        clic(d.BotonCancelar());
    });
    FRMGrupoEmp d;
    EjecutarModal(d);
    QCOMPARE(guion.Pendientes(), 0);
}

// Name and capital are filled in first because their absence would be reported before the
// percentage is looked at.
void TstFRMHoldings::porcentajeConLetrasSeRechaza()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(aviso(u"El porcentaje ingresado no es un número válido."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMGrupoEmp>([](FRMGrupoEmp& d) {
        Teclear(d.TXTNombre, u"G"_s);
        Teclear(d.FRMParticipacion->TXTCapital, u"5"_s);
        d.FRMParticipacion->TXTPorcentaje->setFocus();
        // "1a" begins with a digit, so a conversion that stopped at the first letter would wrongly
        // take it as 1.
        Teclear(d.FRMParticipacion->TXTPorcentaje, u"1a"_s);
        clic(d.BotonAceptar());
        QCOMPARE(d.ModalResult(), 0);
        clic(d.BotonCancelar());
    });
    FRMGrupoEmp d;
    EjecutarModal(d);
    QCOMPARE(guion.Pendientes(), 0);
}

// The expected place is PAIS|PROVINCIA|LOCALIDAD. CATAMARCA and its locality 1 give "1|4|1", while
// CHILE gives "4|NULL|NULL" because a new member abroad has neither province nor locality.
void TstFRMHoldings::miembroNuevoEsUnaEmpresaU_data()
{
    QTest::addColumn<QString>("pais");
    QTest::addColumn<QString>("lugar");
    QTest::newRow("argentina") << u"ARGENTINA"_s << u"1|4|1"_s;
    QTest::newRow("otro país: sin provincia ni localidad") << u"CHILE"_s << u"4|NULL|NULL"_s;
}

// Follows a new member through the four tables it needs: a company of type U in EMPRESAS, its name
// and CUIT in EMPRESAIND, its address in DATOSEMPHOLDING and its share in EMPRESASHOLDING.
void TstFRMHoldings::miembroNuevoEsUnaEmpresaU()
{
    QFETCH(QString, pais);
    QFETCH(QString, lugar);
    BaseDePrueba base;
    // A company code far above the others: the new member takes the next one.
    base.conexion().Ejecutar(u"INSERT INTO EMPRESAS(CODIGO, TIPO) VALUES(40, 'I')"_s);
    base.Confirmar();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMHoldings>([](FRMHoldings& v) {
        clic(v.CMDAgregarEmpresa);
        QCOMPARE(v.DGRDGrupos->Valor(u"ID"_s).toInt(), Fixture::kGrupoJuridica);
        // The two members of the fixture plus the one just added.
        QCOMPARE(v.DGRDEmpresas->CantidadFilas(), 3);
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMDatosEmpHolding>([pais, lugar](FRMDatosEmpHolding& d) {
        QCOMPARE(d.windowTitle(), u"Datos de la empresa que participa en el grupo..."_s);
        // New: ARGENTINA chosen, its provinces loaded, no locality list yet.
        QCOMPARE(d.DCPAIS->currentText(), u"ARGENTINA"_s);
        QVERIFY(d.DCProvincia->count() > 20);
        QCOMPARE(d.DCLocalidad->count(), 0);
        QVERIFY(d.CMDNuevaProvincia->isEnabled() && d.CMDNuevaLocalidad->isEnabled());
        llenarMiembro(d, pais);
        // llenarMiembro has already clicked "Aceptar", but the script is still running, so the
        // boxes can be read. A foreign country disables the province list and the button for a new
        // locality.
        QCOMPARE(d.DCProvincia->isEnabled(), pais == u"ARGENTINA"_s);
        QCOMPARE(d.CMDNuevaLocalidad->isEnabled(), pais == u"ARGENTINA"_s);
    });
    FRMHoldings(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // The highest code was 40, so the new company is 41. The text ends in a bare separator because
    // CODIGOQERN is stored as an empty text, not as NULL.
    QCOMPARE(filas(u"SELECT CODIGO, TIPO, CODIGOQERN FROM EMPRESAS WHERE CODIGO > 40"_s),
             QStringList{u"41|U|"_s});
    QCOMPARE(filas(u"SELECT RAZONSOCIAL, CUIT, SOCIEDAD, TIPOLOC FROM EMPRESAIND WHERE CODIGO = 41"_s),
             QStringList{u"ÁRIDOS NORTE S.A.|30-1'2|S|S"_s});
    // IFNULL is needed because in SQL joining anything with NULL gives NULL: without it the whole
    // place of the CHILE row would be lost, country included.
    QCOMPARE(filas(u"SELECT RAZONSOCIAL, ACTPCPAL, PAIS || '|' || IFNULL(PROVINCIA, 'NULL') || '|' || "
                   "IFNULL(LOCALIDAD, 'NULL'), DIRECCION, TELEFONO FROM DATOSEMPHOLDING WHERE ID = 41"_s),
             QStringList{u"ÁRIDOS NORTE S.A.|Extracción de piedra|"_s + lugar + u"|RUTA 1|0383-1"_s});
    QCOMPARE(filas(u"SELECT HOLDING, PARTICIPACION, CAPITAL FROM EMPRESASHOLDING WHERE EMPRESA = 41"_s),
             QStringList{u"1|12.5|1000"_s});
}

// Types just the name, then checks that accepting paints the boxes: the filled one as complete,
// the missing ones as required, whether they are text boxes or lists.
void TstFRMHoldings::miembroIncompletoPintaYPide()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(aviso(u"Para guardar los datos debe completar todos los cuadros en amarillo."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosEmpHolding>([](FRMDatosEmpHolding& d) {
        Teclear(d.TXTRazonSocial, u"X"_s);
        clic(d.BotonAceptar());
        QCOMPARE(d.ModalResult(), 0);
        QCOMPARE(Aspecto::FondoDe(d.TXTRazonSocial), Aspecto::kCompleto);
        // The casts give the list one element type; the boxes and combos have different classes
        // and a braced list cannot mix them.
        for (QWidget* w :
             {static_cast<QWidget*>(d.TXTCuit), static_cast<QWidget*>(d.DCProvincia),
              static_cast<QWidget*>(d.DCLocalidad), static_cast<QWidget*>(d.FRMParticipacion->TXTCapital)})
            QCOMPARE(Aspecto::FondoDe(w), Aspecto::kRequerido);
        clic(d.BotonCancelar());
    });
    FRMDatosEmpHolding d;
    // Code 0 opens the dialog with no stored member loaded, which is why the CUIT counts as
    // missing.
    d.MostrarFormulario(0);
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMHoldings::modificarMiembroYCodigoQern_data()
{
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("esperado");
    // An invalid QVariant is bound as NULL, while the next row binds a text of length zero. They
    // are different values in the database but must be treated alike.
    QTest::newRow("nulo: se escribe") << QVariant() << u"77"_s;
    QTest::newRow("vacío: se escribe") << QVariant(u""_s) << u"77"_s;
    QTest::newRow("guardado: se conserva") << QVariant(u"55"_s) << u"55"_s;
}

// Edits an existing member and checks what a change may overwrite: share, control and country are
// replaced, while a CODIGOQERN already stored, the province and the locality are kept.
void TstFRMHoldings::modificarMiembroYCodigoQern()
{
    QFETCH(QVariant, guardado);
    QFETCH(QString, esperado);
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE EMPRESAS SET CODIGOQERN = ? WHERE CODIGO = 3"_s, {guardado});
    base.Confirmar();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMHoldings>([](FRMHoldings& v) {
        // Moves the current row to company 3, the outside member, since the button edits the row
        // that is current.
        v.DGRDEmpresas->IrA(u"ID"_s, Fixture::kAsociada);
        clic(v.CMDModificarEmp);
        // Control moved to the member.
        QCOMPARE(v.DGRDGrupos->Valor(u"RAZONSOCIAL"_s).toString(), u"HORMIGONES ANDINOS S.R.L."_s);
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMDatosEmpHolding>([](FRMDatosEmpHolding& d) {
        QCOMPARE(d.TXTRazonSocial->text(), Fixture::kRazonSocialAsociada);
        QCOMPARE(d.DCPAIS->currentText(), u"ARGENTINA"_s);
        QCOMPARE(d.DCProvincia->currentText(), u"CATAMARCA"_s);
        QVERIFY(!d.DCLocalidad->currentText().isEmpty());
        QCOMPARE(d.FRMParticipacion->TXTPorcentaje->text(), u"30"_s);
        QVERIFY(!d.FRMParticipacion->CHKControla->isChecked());
        // The same 77 is entered for each data row, and what was stored decides: NULL or empty
        // becomes 77, but 55 stays 55.
        d.TXTCodigoQERN->setText(u"77"_s);
        // A share above 100 is accepted here as well, and the decimal comma is stored as 130.5.
        Escribir(d.FRMParticipacion->TXTPorcentaje, u"130,5"_s);
        d.FRMParticipacion->CHKControla->setChecked(true);
        // Abroad: province and locality stay as stored.
        elegir(d.DCPAIS, u"URUGUAY"_s);
        clic(d.BotonAceptar());
    });
    FRMHoldings(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(filas(u"SELECT CODIGOQERN FROM EMPRESAS WHERE CODIGO = 3"_s), QStringList{esperado});
    // The country is now 6 while province 4 and locality 1 remain. A new member abroad differs:
    // there both are stored as NULL.
    QCOMPARE(filas(u"SELECT PAIS, PROVINCIA, LOCALIDAD FROM DATOSEMPHOLDING WHERE ID = 3"_s),
             QStringList{u"6|4|1"_s});
    QCOMPARE(filas(u"SELECT PARTICIPACION FROM EMPRESASHOLDING WHERE HOLDING = 1 AND EMPRESA = 3"_s),
             QStringList{u"130.5"_s});
    // Ticking the box moved the control of group 1 to member 3, in the database as well as in the
    // list.
    QCOMPARE(filas(u"SELECT EMPCONTROLANTE FROM HOLDING WHERE ID = 1"_s), QStringList{u"3"_s});
}

// "Aceptar" with the share and capital untouched writes them back as stored, every decimal kept.
void TstFRMHoldings::miembroSinEditarConservaSusCifras_data()
{
    QTest::addColumn<QVariant>("participacion");
    QTest::addColumn<QVariant>("capital");
    // Share and capital as the boxes show them, joined by a bar and with a decimal comma: 12.345
    // reads "12,345".
    QTest::addColumn<QString>("mostrados");
    QTest::newRow("enteros") << QVariant(30) << QVariant(300000) << u"30|300000"_s;
    QTest::newRow("capital de tres decimales")
        << QVariant(12.345) << QVariant(1000.125) << u"12,345|1000,125"_s;
    // In binary floating point 0.1 + 0.2 is not 0.3 but 0.30000000000000004. The box has to show
    // that many digits, or reading its text back would store a different number.
    QTest::newRow("suma binaria") << QVariant(0.1 + 0.2) << QVariant(0.1 + 0.2)
                                  << u"0,30000000000000004|0,30000000000000004"_s;
}

void TstFRMHoldings::miembroSinEditarConservaSusCifras()
{
    QFETCH(QVariant, participacion);
    QFETCH(QVariant, capital);
    QFETCH(QString, mostrados);
    BaseDePrueba base;
    base.conexion().Ejecutar(
        u"UPDATE EMPRESASHOLDING SET PARTICIPACION = ?, CAPITAL = ? WHERE HOLDING = 1 AND EMPRESA = 3"_s,
        {participacion, capital});
    base.Confirmar();
    // Compares the storage type and 17 significant digits, enough to tell any two doubles apart.
    // An integer rewritten as a real therefore counts as a change, even when its value is the
    // same.
    const QString guardadas = u"SELECT typeof(PARTICIPACION) || printf(' %!.17g ', PARTICIPACION) || "
                              u"typeof(CAPITAL) || printf(' %!.17g', CAPITAL) FROM EMPRESASHOLDING "
                              u"WHERE HOLDING = 1 AND EMPRESA = 3"_s;
    // Taken before the window opens, with the same query that is run again at the end.
    const QStringList antes = filas(guardadas);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMHoldings>([](FRMHoldings& v) {
        v.DGRDEmpresas->IrA(u"ID"_s, Fixture::kAsociada);
        clic(v.CMDModificarEmp);
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMDatosEmpHolding>([&](FRMDatosEmpHolding& d) {
        QCOMPARE(d.FRMParticipacion->TXTPorcentaje->text() + u'|' + d.FRMParticipacion->TXTCapital->text(),
                 mostrados);
        // Accepts without touching either figure; the write still takes place, so a loss in the
        // trip from number to text and back would show.
        clic(d.BotonAceptar());
    });
    FRMHoldings(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(filas(guardadas), antes);
}

void TstFRMHoldings::cifraGuardadaQueNoEsNumero_data()
{
    // Each row spoils one column and names five things: the value stored, the text shown for it,
    // the reason given, the correction typed, and the value expected afterwards.
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QVariant>("guardada");
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<QString>("tecleada");
    QTest::addColumn<QString>("escrita");
    // Shared by both columns because their range is the same. 1e20 is shown written out, a 1 with
    // twenty zeros, far above the limit of nearly ten billion thousands.
    const QString fuera = u"está fuera de rango: «100000000000000000000». Debe ser un número de "
                          u"-9.999.999.999.999,99 a 9.999.999.999.999,99."_s;
    QTest::newRow("participación en texto") << u"PARTICIPACION"_s << QVariant(u"30 %"_s) << u"30 %"_s
                                            << u"no es un número válido: «30 %»."_s << u"30"_s << u"30"_s;
    QTest::newRow("participación 1e20")
        << u"PARTICIPACION"_s << QVariant(1e20) << u"100000000000000000000"_s << fuera << u"30"_s << u"30"_s;
    QTest::newRow("capital en texto") << u"CAPITAL"_s << QVariant(u"abc"_s) << u"abc"_s
                                      << u"no es un número válido: «abc»."_s << u"1500"_s << u"1500"_s;
    QTest::newRow("capital 1e20") << u"CAPITAL"_s << QVariant(1e20) << u"100000000000000000000"_s << fuera
                                  << u"1500"_s << u"1500"_s;
}

// A share or capital stored as no figure (a database edited by hand), which the presentation refuses:
// "Modificar" opens the member's dialog showing it as stored, "Aceptar" refuses it naming the member until
// a figure is typed over it, and the presentation then takes the member.
void TstFRMHoldings::cifraGuardadaQueNoEsNumero()
{
    QFETCH(QString, columna);
    QFETCH(QVariant, guardada);
    QFETCH(QString, mostrada);
    QFETCH(QString, motivo);
    QFETCH(QString, tecleada);
    QFETCH(QString, escrita);
    BaseDePrueba base;
    // A column name cannot be a bound parameter, so it is put into the text. The value is bound,
    // which keeps its type: a text stays a text and 1e20 a number.
    base.conexion().Ejecutar(
        u"UPDATE EMPRESASHOLDING SET %1 = ? WHERE HOLDING = 1 AND EMPRESA = 3"_s.arg(columna), {guardada});
    base.Confirmar();
    // Runs the presentation's check on a fresh connection and turns its exception into text: the
    // message when the figures are refused, an empty string when they pass. It is called before
    // the correction and after it.
    const auto presentacion = [] {
        Conexion c;
        try {
            ComprobarCifrasArchivo(c, Fixture::kJuridica, BloquesOrdinarios(false));
        } catch (const ErrorBaseDatos& e) {
            return e.Mensaje();
        }
        return QString();
    };
    // The file refuses a text; a number past the window's range has no range of its column there.
    if (guardada.typeId() == QMetaType::QString)
        QVERIFY(presentacion().contains(u"«%1»"_s.arg(mostrada)));
    const bool participacion = columna == u"PARTICIPACION"_s;
    DialogosGuion guion;
    // The three parts make one sentence, for instance: "El valor de la participación en el grupo
    // guardado para la empresa" and the member's name, then "no es un número válido: «30 %»." and
    // the request to correct it.
    guion.Mensaje(aviso(u"El valor %1 guardado para la empresa %2 %3 Corríjalo antes de continuar."_s.arg(
        participacion ? u"de la participación en el grupo"_s : u"del capital aportado"_s,
        Fixture::kRazonSocialAsociada, motivo)));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMHoldings>([](FRMHoldings& v) {
        v.DGRDEmpresas->IrA(u"ID"_s, Fixture::kAsociada);
        clic(v.CMDModificarEmp);
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMDatosEmpHolding>([&](FRMDatosEmpHolding& d) {
        // Both branches are cast to QLineEdit because the conditional operator needs one common
        // type.
        QLineEdit* caja = participacion ? static_cast<QLineEdit*>(d.FRMParticipacion->TXTPorcentaje)
                                        : static_cast<QLineEdit*>(d.FRMParticipacion->TXTCapital);
        QCOMPARE(caja->text(), mostrada);
        clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        // Checked between the two clicks, so the message is known to come from the first accept.
        // The second must go through without one.
        QCOMPARE(guion.Pendientes(), 0);
        Escribir(caja, tecleada);
        clic(d.BotonAceptar());
    });
    FRMHoldings(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(filas(u"SELECT %1 FROM EMPRESASHOLDING WHERE HOLDING = 1 AND EMPRESA = 3"_s.arg(columna)),
             QStringList{escrita});
    // An empty text means the check raised no error once the figure was corrected.
    QCOMPARE(presentacion(), QString());
}

// Answers No and then Yes to the same question: the first must leave the group listed, the second
// removes it together with its memberships.
void TstFRMHoldings::eliminarGrupoBorraSusParticipaciones()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(pregunta(u"¿Confirma la eliminación del grupo seleccionado?"_s), Respuesta::No)
        .Mensaje(pregunta(u"¿Confirma la eliminación del grupo seleccionado?"_s), Respuesta::Si);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMHoldings>([](FRMHoldings& v) {
        clic(v.CMDEliminarGrupo);
        QCOMPARE(v.DGRDGrupos->CantidadFilas(), 1);
        clic(v.CMDEliminarGrupo);
        QCOMPARE(v.DGRDGrupos->CantidadFilas(), 0);
        // Adding a member needs a group to add it to, so the button goes off with the last group.
        QVERIFY(!v.CMDAgregarEmpresa->isEnabled());
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    FRMHoldings(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(guion.Pendientes(), 0);
    // No other company of the fixture belongs to group 1, so the group itself is deleted, not just
    // left.
    QCOMPARE(filas(u"SELECT ID FROM HOLDING"_s), QStringList{u"2"_s});
    // The other company's group keeps its memberships.
    QCOMPARE(filas(u"SELECT DISTINCT HOLDING FROM EMPRESASHOLDING"_s), QStringList{u"2"_s});
}

void TstFRMHoldings::eliminarEnUnaEmpresaQuedaEnLaOtra_data()
{
    QTest::addColumn<bool>("grupo"); // the group deleted, else its member HORMIGONES ANDINOS
    QTest::addColumn<QString>("preparar");
    QTest::addColumn<QStringList>("grupos");          // HOLDING: ID|EMPCONTROLANTE, after company 1's delete
    QTest::addColumn<QStringList>("participaciones"); // EMPRESASHOLDING: HOLDING|EMPRESA
    QTest::addColumn<QStringList>("gruposAlFinal");   // after company 2's delete
    QTest::addColumn<QStringList>("participacionesAlFinal");
    QTest::addColumn<QStringList>("datosAlFinal"); // HORMIGONES ANDINOS' member row
    // The member's address row lives as long as some group still holds it. In the first case
    // member 3 has left both groups by the end, so the row is gone; in the second it is still in
    // group 2, so the row stays.
    const QStringList datos{u"RUTA PROVINCIAL 7 KM 12|0383-4421100"_s};
    // The member is in both companies' groups, controlling both: each delete clears its own group's.
    QTest::newRow("miembro de dos grupos")
        << false << u"UPDATE HOLDING SET EMPCONTROLANTE = 3"_s << QStringList{u"1|NULL"_s, u"2|3"_s}
        << QStringList{u"1|1"_s, u"2|2"_s, u"2|3"_s} << QStringList{u"1|NULL"_s, u"2|NULL"_s}
        << QStringList{u"1|1"_s, u"2|2"_s} << QStringList();
    // Company 2 belongs to company 1's group too: company 1 only leaves it, and its control with it.
    QTest::newRow("grupo de dos empresas")
        << true
        << u"INSERT INTO EMPRESASHOLDING(HOLDING, EMPRESA, PARTICIPACION, CAPITAL) VALUES(1, 2, 10, 100)"_s
        << QStringList{u"1|NULL"_s, u"2|NULL"_s} << QStringList{u"1|2"_s, u"1|3"_s, u"2|2"_s, u"2|3"_s}
        << QStringList{u"2|NULL"_s} << QStringList{u"2|2"_s, u"2|3"_s} << datos;
}

// A member or a group shared by two registered companies' windows (as a database from elsewhere has
// them): deleted in company 1, company 2 still lists it with its data; deleted there too, it goes.
void TstFRMHoldings::eliminarEnUnaEmpresaQuedaEnLaOtra()
{
    QFETCH(bool, grupo);
    QFETCH(QString, preparar);
    QFETCH(QStringList, grupos);
    QFETCH(QStringList, participaciones);
    QFETCH(QStringList, gruposAlFinal);
    QFETCH(QStringList, participacionesAlFinal);
    QFETCH(QStringList, datosAlFinal);
    BaseDePrueba base;
    base.conexion().Ejecutar(preparar);
    base.Confirmar();
    // Both windows ask the same question, so the one message is queued twice with Yes, once for
    // company 1 and once for company 2.
    const Dialogos::Mensaje confirmar =
        pregunta(grupo ? u"¿Confirma la eliminación del grupo seleccionado?"_s
                       : u"¿Confirma la eliminación de la empresa seleccionada?"_s);
    DialogosGuion guion;
    guion.Mensaje(confirmar, Respuesta::Si).Mensaje(confirmar, Respuesta::Si);
    // Selects the group first because the member list belongs to the current group; clicking the
    // member before that could hit the row of another group.
    const auto eliminar = [grupo](FRMHoldings& v, const QString& nombreGrupo) {
        ClicEnFila(v.DGRDGrupos, nombreGrupo);
        if (grupo) {
            Clic(v.CMDEliminarGrupo);
        } else {
            ClicEnFila(v.DGRDEmpresas, Fixture::kRazonSocialAsociada);
            Clic(v.CMDEliminarEmp);
        }
    };
    // The two scripts are for the same class of window and are used in order: the first for
    // company 1, the second for company 2.
    VentanasGuion ventanas;
    ventanas.Esperar<FRMHoldings>([&](FRMHoldings& v) {
        eliminar(v, u"GRUPO DEL VALLE"_s);
        if (grupo) {
            QCOMPARE(v.DGRDGrupos->CantidadFilas(), 0);
        } else {
            QCOMPARE(v.DGRDGrupos->Valor(u"NOMBRE"_s).toString(), u"GRUPO DEL VALLE"_s);
            // The RAZONSOCIAL column of the group list holds the controller's name, so it is empty
            // once the controlling member is removed.
            QCOMPARE(v.DGRDGrupos->Valor(u"RAZONSOCIAL"_s).toString(), QString());
            QCOMPARE(v.DGRDEmpresas->CantidadFilas(), 1);
        }
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMHoldings>([&](FRMHoldings& v) {
        // In the group case company 2 was added to GRUPO DEL VALLE and deletes that one. In the
        // member case it removes the member from its own GRUPO PEREYRA.
        const QString nombreGrupo = grupo ? u"GRUPO DEL VALLE"_s : u"GRUPO PEREYRA"_s;
        ClicEnFila(v.DGRDGrupos, nombreGrupo);
        ClicEnFila(v.DGRDEmpresas, Fixture::kRazonSocialAsociada);
        QCOMPARE(v.TXTCuit->text(), u"30698765432"_s);
        QCOMPARE(v.TXTDireccion->text(), u"RUTA PROVINCIAL 7 KM 12"_s);
        QCOMPARE(v.TXTTelefono->text(), u"0383-4421100"_s);
        QCOMPARE(v.TXTProvincia->text(), u"CATAMARCA"_s);
        eliminar(v, nombreGrupo);
        // One group remains in both cases, for different reasons: company 2 had two and deleted
        // one, or it had one and took just a member out of it.
        QCOMPARE(v.DGRDGrupos->CantidadFilas(), 1);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    // Kept as functions because the same tables are read twice: between the two windows and after
    // the second.
    const auto grupoEnFilas = [] { return filas(u"SELECT ID, EMPCONTROLANTE FROM HOLDING ORDER BY ID"_s); };
    const auto participacionesEnFilas = [] {
        return filas(u"SELECT HOLDING, EMPRESA FROM EMPRESASHOLDING ORDER BY HOLDING, EMPRESA"_s);
    };
    FRMHoldings(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(grupoEnFilas(), grupos);
    QCOMPARE(participacionesEnFilas(), participaciones);
    // After company 1's delete the address row must still be there, because company 2's window
    // goes on to show it.
    QCOMPARE(filas(u"SELECT DIRECCION, TELEFONO FROM DATOSEMPHOLDING WHERE ID = 3"_s),
             QStringList{u"RUTA PROVINCIAL 7 KM 12|0383-4421100"_s});
    FRMHoldings(nullptr).MostrarFormulario(QString::number(Fixture::kFisica));
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(grupoEnFilas(), gruposAlFinal);
    QCOMPARE(participacionesEnFilas(), participacionesAlFinal);
    QCOMPARE(filas(u"SELECT DIRECCION, TELEFONO FROM DATOSEMPHOLDING WHERE ID = 3"_s), datosAlFinal);
    // The outside company itself stays.
    QCOMPARE(filas(u"SELECT TIPO FROM EMPRESAS WHERE CODIGO = 3"_s), QStringList{u"U"_s});
}

// The question comes before the refusal: the user confirms, and then the notice says that the
// current company cannot leave its own group. Both members stay, in the list and in the table.
void TstFRMHoldings::empresaPropiaNoSeElimina()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(pregunta(u"¿Confirma la eliminación de la empresa seleccionada?"_s), Respuesta::Si)
        .Mensaje(aviso(u"No puede eliminar la empresa actual, porque sino no tiene sentido el grupo."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMHoldings>([](FRMHoldings& v) {
        v.DGRDEmpresas->IrA(u"ID"_s, Fixture::kJuridica);
        clic(v.CMDEliminarEmp);
        QCOMPARE(v.DGRDEmpresas->CantidadFilas(), 2);
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    FRMHoldings(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(filas(u"SELECT COUNT(*) FROM EMPRESASHOLDING WHERE HOLDING = 1"_s), QStringList{u"2"_s});
}

// Clicks the new locality button twice. Without a province it just shows a message; with CATAMARCA
// chosen it asks, opens the place dialog and selects the new locality.
void TstFRMHoldings::localidadNuevaEnLaProvinciaElegida()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion
        .Mensaje({u"Seleccione una provincia."_s, QString(), Dialogos::Icono::Informacion,
                  Dialogos::Botones::Aceptar, std::nullopt})
        .Mensaje({u"Ingresa una nueva localidad para la provincia CATAMARCA"_s, u"Información..."_s,
                  Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, std::nullopt},
                 Respuesta::Si);
    // Read before the dialog opens, since the new locality is expected to get the highest code of
    // its province plus one.
    const qint64 mayor =
        base.Valor(u"SELECT MAX(CODIGOLOC) FROM LOCALIDAD WHERE PROVINCIA = 4"_s).toLongLong();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosEmpHolding>([](FRMDatosEmpHolding& d) {
        clic(d.CMDNuevaLocalidad);
        elegir(d.DCProvincia, u"CATAMARCA"_s);
        clic(d.CMDNuevaLocalidad);
        // The list was reloaded and the new name selected, in capitals, without losing the
        // province chosen before.
        QCOMPARE(d.DCLocalidad->currentText(), u"VILLA NUEVA"_s);
        QCOMPARE(d.DCProvincia->currentText(), u"CATAMARCA"_s);
        // The member is cancelled on purpose, to show that the locality does not depend on it.
        clic(d.BotonCancelar());
    });
    ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& l) {
        QCOMPARE(l.windowTitle(), u"Datos de la Localidad..."_s);
        Teclear(l.TXTNombre, u"villa nueva"_s);
        clic(l.BotonAceptar());
    });
    FRMDatosEmpHolding d;
    d.MostrarFormulario(0);
    QCOMPARE(guion.Pendientes(), 0);
    // Stored at once, whatever became of the dialog.
    QCOMPARE(filas(u"SELECT CODIGOLOC FROM LOCALIDAD WHERE PROVINCIA = 4 AND NOMBRE = 'VILLA NUEVA'"_s),
             QStringList{QString::number(mayor + 1)});
}

// Renames the group twice. The draft button saves the first name, so leaving without saving loses
// just the second, "Tercero".
void TstFRMHoldings::salirDescartaYBorradorGuarda()
{
    BaseDePrueba base;
    // Sets the mark to 'N' in every row, so that any mark set by this window would be seen at the
    // end.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    DialogosGuion guion;
    // The name prompt is answered as text, and here the capitals and small letters are kept,
    // unlike the name typed in the dialog for a new group.
    guion.Ingreso(u"Nombre:"_s, u"Nombre del Grupo..."_s, u"Otro nombre"_s)
        .Ingreso(u"Nombre:"_s, u"Nombre del Grupo..."_s, u"Tercero"_s);
    QStringList visto;
    // The callback reads the name at the moment the preview is requested. Finding "Otro nombre" on
    // another connection proves that the change was committed before the preview, not after it.
    GrabadorVistaPrevia grabador(
        [&](const SolicitudVistaPrevia&) { visto << filas(u"SELECT NOMBRE FROM HOLDING WHERE ID = 1"_s); });
    VentanasGuion ventanas;
    ventanas.Esperar<FRMHoldings>([](FRMHoldings& v) {
        clic(v.CMDModifGrupo);
        QCOMPARE(v.DGRDGrupos->Valor(u"NOMBRE"_s).toString(), u"Otro nombre"_s);
        clic(v.BotonBorrador());
        clic(v.CMDModifGrupo);
        clic(v.BotonSalir());
    });
    FRMHoldings(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(grabador.Resumen(), QStringList{u"Holdings|1"_s});
    QCOMPARE(visto, QStringList{u"Otro nombre"_s});
    QCOMPARE(filas(u"SELECT NOMBRE FROM HOLDING WHERE ID = 1"_s), QStringList{u"Otro nombre"_s});
    // The groups window marks nothing for the presentation.
    QCOMPARE(filas(u"SELECT DISTINCT MODIFICADO FROM DATOSEMP WHERE EMPRESA = 1"_s), QStringList{u"N"_s});
}

// Goes the way a user would: opens company 2's own window, triggers its menu entry, and checks
// that the groups window receives that company's code and lists its group.
void TstFRMHoldings::abreDesdeLaVentanaDeLaEmpresa()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosSociales>([](FRMDatosSociales& w) {
        // The action is found by its object name, so the text of the menu can change without
        // touching this test, but the name cannot.
        auto* grupos = w.findChild<QAction*>(u"MNUHolding"_s);
        QVERIFY(grupos && grupos->isEnabled());
        // Runs the whole groups window, script included; the company window is closed afterwards.
        grupos->trigger();
        w.BotonSalir()->click();
    });
    ventanas.Esperar<FRMHoldings>([](FRMHoldings& v) {
        QCOMPARE(v.CodigoEmpresa(), qint64(Fixture::kFisica));
        QCOMPARE(v.DGRDGrupos->Valor(u"NOMBRE"_s).toString(), u"GRUPO PEREYRA"_s);
        QCOMPARE(v.DGRDEmpresas->CantidadFilas(), 2);
        v.BotonSalir()->click();
    });
    VentanasDelPrograma().EmpresaEditar(QString::number(Fixture::kFisica));
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Another program holds the database: "Aceptar" of the new group tells it once, in the window's words, and
// stays open with the typed group; accepted again once the database is free, "Guardar" keeps it.
void TstFRMHoldings::baseOcupadaConservaElGrupoTecleado()
{
    BaseDePrueba base;
    // Nothing has been changed yet: this ends the fixture's own transaction before the database is
    // held by another connection.
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(MensajeBaseOcupada(u"No se pudo cargar el nuevo grupo."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMHoldings>([](FRMHoldings& v) {
        Clic(v.CMDNuevoGrupo);
        QCOMPARE(v.DGRDGrupos->Valor(u"NOMBRE"_s).toString(), u"GRUPO NUEVO"_s);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMGrupoEmp>([](FRMGrupoEmp& d) {
        Escribir(d.TXTNombre, u"GRUPO NUEVO"_s);
        Escribir(d.FRMParticipacion->TXTPorcentaje, u"30"_s);
        Escribir(d.FRMParticipacion->TXTCapital, u"1000,5"_s);
        // The function passed in checks that a failed accept has not emptied the boxes.
        AceptarConBaseOcupada(d, [&] {
            QCOMPARE(d.TXTNombre->text(), u"GRUPO NUEVO"_s);
            QCOMPARE(d.FRMParticipacion->TXTPorcentaje->text(), u"30"_s);
        });
    });
    FRMHoldings(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Exactly one row is expected, so the failed attempt must not have left a second group or
    // membership behind. The join would also miss a group stored without its share.
    QCOMPARE(filas(u"SELECT H.NOMBRE, E.PARTICIPACION, E.CAPITAL FROM HOLDING H INNER JOIN EMPRESASHOLDING E "
                   "ON E.HOLDING = H.ID WHERE H.NOMBRE = 'GRUPO NUEVO'"_s),
             QStringList{u"GRUPO NUEVO|30|1000.5"_s});
}

// Another program holds the database when a group is renamed: the window tells it once, in its words and
// the cause, and asks again showing the typed name; confirmed once the database is free, the name alone is
// written and "Guardar" keeps it.
void TstFRMHoldings::baseOcupadaConservaElNombreTecleado()
{
    BaseDePrueba base;
    base.Confirmar();
    // Stands for the other program: while it holds a value with a write begun, the window cannot
    // write. Both variables are declared before guion, which is given references to them, so they
    // are destroyed after it.
    std::optional<Conexion> otroPrograma;
    QString mostrado;
    DialogosGuion guion;
    IngresoConBaseOcupada(guion, u"Nombre:"_s, u"Nombre del Grupo..."_s, u"Grupo Norte"_s,
                          MensajeBaseOcupada(u"No se pudo modificar el nombre del grupo."_s), otroPrograma,
                          mostrado);
    // A copy of the cells from before the change, to compare with those at the end.
    const QStringList antes = CeldasDeLaBase();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMHoldings>([&](FRMHoldings& v) {
        // The lock is taken once the window is open, so that it affects the rename and not the
        // loading of the lists.
        otroPrograma.emplace();
        otroPrograma->IniciarEscritura();
        clic(v.CMDModifGrupo);
        // The connection has been dropped during the click, which is what let the second
        // confirmation go through.
        QVERIFY(!otroPrograma);
        QCOMPARE(v.DGRDGrupos->Valor(u"NOMBRE"_s).toString(), u"Grupo Norte"_s);
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    FRMHoldings(nullptr).MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The text the prompt offered on its second showing: the name just typed, not the stored one.
    QCOMPARE(mostrado, u"Grupo Norte"_s);
    // Compares the cells of the database, not just the name, so a side effect in another table
    // would appear as an extra line.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()),
             QStringList{u"HOLDING 1 NOMBRE: text 'GRUPO DEL VALLE' → text 'Grupo Norte'"_s});
}

void TstFRMHoldings::baseOcupadaConservaElLugarTecleado_data()
{
    // Holds the object name of a button, which lets one test body cover country, province and
    // locality.
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("guardado"); // the committed place
    QTest::newRow("país") << u"CMDNuevoPais"_s << u"No se pudo cargar el nuevo país."_s
                          << u"SELECT NOMBRE FROM PAIS WHERE NOMBRE = 'TUVALU'"_s;
    QTest::newRow("provincia") << u"CMDNuevaProvincia"_s << u"No se pudo cargar la nueva provincia."_s
                               << u"SELECT NOMBRE FROM PROVINCIA WHERE NOMBRE = 'TUVALU'"_s;
    QTest::newRow("localidad") << u"CMDNuevaLocalidad"_s << u"No se pudo cargar la nueva localidad."_s
                               << u"SELECT NOMBRE FROM LOCALIDAD WHERE PROVINCIA = 4 AND NOMBRE = 'TUVALU'"_s;
}

// Another program holds the database: "Aceptar" of the member's new place tells it once, in the member
// dialog's words, and stays open with the typed name; accepted again once the database is free, the place
// is stored at once.
void TstFRMHoldings::baseOcupadaConservaElLugarTecleado()
{
    QFETCH(QString, boton);
    QFETCH(QString, mensaje);
    QFETCH(QString, guardado);
    BaseDePrueba base;
    base.Confirmar();
    DialogosGuion guion;
    // A locality needs more than the other two: a province chosen beforehand, and a yes to the
    // question that names it.
    const bool localidad = boton == u"CMDNuevaLocalidad"_s;
    if (localidad)
        guion.Mensaje({u"Ingresa una nueva localidad para la provincia CATAMARCA"_s, u"Información..."_s,
                       Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, std::nullopt},
                      Respuesta::Si);
    guion.Mensaje(MensajeBaseOcupada(mensaje));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosEmpHolding>([&](FRMDatosEmpHolding& d) {
        if (localidad)
            elegir(d.DCProvincia, u"CATAMARCA"_s);
        // Finds the button by its name; the check below stops the script if the dialog has none so
        // called.
        auto* nuevo = d.findChild<QPushButton*>(boton);
        QVERIFY(nuevo);
        Clic(nuevo);
        // Leaves the member unsaved, so the name found at the end was stored by the place dialog
        // itself.
        Clic(d.BotonCancelar());
    });
    ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& l) {
        Escribir(l.TXTNombre, u"TUVALU"_s);
        AceptarConBaseOcupada(l, [&] { QCOMPARE(l.TXTNombre->text(), u"TUVALU"_s); });
    });
    FRMDatosEmpHolding d;
    d.MostrarFormulario(0);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // One row also means that the failed attempt did not store the place a first time.
    QCOMPARE(filas(guardado), QStringList{u"TUVALU"_s});
}

// Provides main and runs the slots. The class is declared in this source and not in a header, so
// the moc code for its Q_OBJECT has to be included after it.
QTEST_MAIN(TstFRMHoldings)
#include "tst_frmholdings.moc"
