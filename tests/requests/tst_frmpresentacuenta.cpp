/*
 * Drives the window that records who presents a company's bank account and when, then checks what
 * was stored. A test prepares a BaseDePrueba, scripts the expected dialogs in a DialogosGuion and
 * opens the window with abrir(), whose callback types, clicks and leaves. The scripts must be
 * filled before the window opens, since they are consumed while that call is running. Rows are
 * read back by comunicaciones() over a separate connection, so changes made directly in SQL are
 * confirmed first. The fixed clock makes "today" a known date for the print rule.
 */
#include "capacities/RepTecnicosRepo.h"
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/GrillaConsulta.h"
#include "presentation/FRMPersonasTramitan.h"
#include "requests/FRMPresentaCuenta.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/LecturaPdf.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// The company's code as text, because PresentaCuenta takes it that way while the fixture and the
// SQL parameters use the number.
const QString kJuridica = QString::number(Fixture::kJuridica);

// Sets only text and title, leaving icon and buttons at their defaults; a dialog with its own icon
// or buttons has to be spelled out in full, as kPreguntaSalir is.
Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion()};
}

// Opens the window as the main window does and runs the action on it.
void abrir(const std::function<void(FRMPresentaCuenta&)>& accion, int empresa = Fixture::kJuridica)
{
    // The step has to be registered before PresentaCuenta is called, because the window runs its
    // action during that call.
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentaCuenta>(accion);
    VentanasDelPrograma().PresentaCuenta(QString::number(empresa), u"CONSTRUCTORA"_s);
    // Zero pending steps proves the window really opened and the action ran. Without this, the
    // checks inside the action could be skipped and the test would still pass.
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Enters a date the way a user does. Selecting the old text makes the typing replace it, and
// moving the focus to another control makes the box lose it, which is when the date takes effect.
void fecha(FRMPresentaCuenta& v, const QString& texto)
{
    v.TXTFechaPres->setFocus();
    v.TXTFechaPres->selectAll();
    Teclear(v.TXTFechaPres, texto);
    v.CMDSeleccionar->setFocus();
    // Runs the check left pending by the focus change now, so that callers can read the other
    // fields straight after this helper.
    ComprobarSalidaPendiente();
}

// The company's communications, "FECHA|TIPODOC|NUMERODOC|CARACTER" by date, read as another window.
QStringList comunicaciones(int empresa = Fixture::kJuridica)
{
    // A connection of its own, not the window's or the fixture's, so the rows are seen from
    // outside the session that wrote them.
    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT FECHA, TIPODOC, NUMERODOC, CARACTER FROM PRESENTACUENTABANCARIA "
                                "WHERE EMPRESA = ? ORDER BY FECHA"_s,
                                {empresa});
    // A date comes out in ISO form, so 1 July 2030 reads "2030-07-01" here although the window
    // shows "01/07/2030".
    QStringList r;
    while (q.next())
        r.append(QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString()}
                     .join(u'|'));
    return r;
}

// The one communication the fixture holds for Fixture::kJuridica. Tests that must leave the table
// alone expect exactly this row; the others expect it beside the new one, or changed.
const QString kGuardada = u"2023-04-20|DNI|20111222|PRESIDENTE"_s;

// The question asked when a modified window is left. Answering No discards what is unsaved, so a
// row found afterwards was written by an earlier "Guardar" or print.
const Dialogos::Mensaje kPreguntaSalir{u"Se han modificado datos. ¿Desea guardarlos antes de salir?"_s,
                                       u"Advertencia!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo};

// "Seleccionar" with the person of that document picked in the persons window.
void elegirPersona(FRMPresentaCuenta& v, const QString& numeroDoc)
{
    // The picker's step is scripted before the click, since the picker opens and closes within it.
    // This script is nested inside the one of abrir() and checks its own pending steps.
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPersonasTramitan>([&](FRMPersonasTramitan& d) {
        // IrA has to find the document in the grid; otherwise accepting would take whichever row
        // happened to be current.
        QVERIFY(d.DGRDPersonas->IrA(u"NUMERODOC"_s, numeroDoc));
        Pulsar(d.ABTNGuardar);
    });
    Pulsar(v.CMDSeleccionar);
    QCOMPARE(ventanas.Pendientes(), 0);
}

} // namespace

class TstFRMPresentaCuenta : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. With the clock at 10 June 2030, "10/06/2030" is
    // today, the earliest date that may be printed, and "09/06/2030" is already too early.
    void init() { Reloj::FijarAhora(QDateTime(QDate(2030, 6, 10), QTime(10, 0))); }
    void sinCuentaNoAbre();
    void muestraLaComunicacionGuardada();
    void laFilaNuevaSigueALaFecha();
    void fechaDeUnaComunicacionGuardada();
    void imprimir_data();
    void imprimir();
    void personaElegidaSeGuardaYSePregunta_data();
    void personaElegidaSeGuardaYSePregunta();
    void visualizarNoGuarda();
    void personaQueYaNoPresentaSeRechaza_data();
    void personaQueYaNoPresentaSeRechaza();
    void presentacionDeQuienYaNoPresenta();
};

void TstFRMPresentaCuenta::sinCuentaNoAbre()
{
    // The account is taken off the company and confirmed before opening, because the window's
    // refusal depends on the stored value.
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET IDCUENTA = NULL WHERE CODIGO = ?"_s,
                             {Fixture::kJuridica});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(
        aviso(u"No es posible continuar. Aún no ha registrado la información de la cuenta bancaria."_s));
    VentanasGuion ventanas; // the window is never shown
    VentanasDelPrograma().PresentaCuenta(kJuridica, u"CONSTRUCTORA"_s);
    // The notice must have been shown, and the existing communication must be untouched by the
    // refused opening.
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(comunicaciones(), QStringList{kGuardada});
}

// Opening alone shows the stored communication. The surname is filled but locked at this point;
// compare fechaDeUnaComunicacionGuardada, where reaching a communication by typing its date
// unlocks it.
void TstFRMPresentaCuenta::muestraLaComunicacionGuardada()
{
    BaseDePrueba base;
    abrir([](FRMPresentaCuenta& v) {
        QCOMPARE(v.LBLNombreEmpresa->text(), u"CONSTRUCTORA"_s);
        QCOMPARE(v.TXTFechaPres->text(), u"20/04/2023"_s);
        QCOMPARE(v.TXTTipoDoc->text(), u"DNI"_s);
        QCOMPARE(v.TXTDNIInsc->text(), Fixture::kPresidente.numero);
        QCOMPARE(v.TXTCaracterInsc->text(), u"PRESIDENTE"_s);
        QVERIFY(!v.TXTApellidoInsc->text().isEmpty());
        QVERIFY(v.TXTApellidoInsc->isReadOnly());
        // Loading the fields must not count as a change, or "Salir" would ask to save; no dialog
        // is scripted here to answer that question.
        QVERIFY(!v.Modificado());
        v.BTNSalir->click();
    });
}

// Several dates typed in one session belong to a single new row. July 1 is replaced by July 2
// before the first save, so only July 2 is stored; July 3 then moves that same row, leaving two
// rows in total and not three.
void TstFRMPresentaCuenta::laFilaNuevaSigueALaFecha()
{
    BaseDePrueba base;
    DialogosGuion guion; // "Guardar" leaves the modified flag set
    guion.Mensaje(kPreguntaSalir, Dialogos::Respuesta::No);
    abrir([](FRMPresentaCuenta& v) {
        fecha(v, u"01/07/2030"_s);
        fecha(v, u"02/07/2030"_s);
        QTest::mouseClick(v.ABTNGuardar, Qt::LeftButton);
        // After "Guardar" the row still follows the date; the move is stored by the next save.
        fecha(v, u"03/07/2030"_s);
        // Read between the two saves: the window already shows July 3, but the table must still
        // hold July 2.
        QCOMPARE(comunicaciones(), (QStringList{kGuardada, u"2030-07-02|DNI|20111222|PRESIDENTE"_s}));
        QTest::mouseClick(v.ABTNGuardar, Qt::LeftButton);
        v.BTNSalir->click();
    });
    QCOMPARE(comunicaciones(), (QStringList{kGuardada, u"2030-07-03|DNI|20111222|PRESIDENTE"_s}));
}

void TstFRMPresentaCuenta::fechaDeUnaComunicacionGuardada()
{
    BaseDePrueba base;
    // A second communication dated 1 July 2030 gives the typed date something to match, with a
    // person and capacity that differ from the row loaded on opening.
    base.conexion().Ejecutar(
        u"INSERT INTO PRESENTACUENTABANCARIA (IDCUENTA, EMPRESA, FECHA, TIPODOC, NUMERODOC, "
        "CARACTER) VALUES (?, ?, ?, ?, ?, 'VICEPRESIDENTE')"_s,
        {Fixture::kCuentaJuridica, Fixture::kJuridica, QDate(2030, 7, 1), Fixture::kVicepresidente.tipo,
         Fixture::kVicepresidente.numero});
    // The vice-president presents for the company, so his names may be corrected.
    base.conexion().Ejecutar(u"UPDATE INTEGRANTEEMP SET REPRESENTA = 'S' WHERE NUMERODOC = ?"_s,
                             {Fixture::kVicepresidente.numero});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(kPreguntaSalir, Dialogos::Respuesta::No);
    abrir([](FRMPresentaCuenta& v) {
        fecha(v, u"01/07/2030"_s);
        // The fields must switch from the president to the vice-president, which shows that the
        // typed date brought up the stored row instead of starting a new one.
        QCOMPARE(v.TXTDNIInsc->text(), Fixture::kVicepresidente.numero);
        QCOMPARE(v.TXTCaracterInsc->text(), u"VICEPRESIDENTE"_s);
        QCOMPARE(v.TXTApellidoInsc->text(), u"GÓMEZ"_s);
        QVERIFY(!v.TXTApellidoInsc->isReadOnly());
        v.BTNSalir->click();
    });
    // The fixture's row and the one inserted above; finding a communication by its date adds none.
    QCOMPARE(comunicaciones().size(), 2);
}

// Dates are relative to the clock set in init(). The refused date leaves the pdf column empty too,
// but there the printer dialog is never reached.
void TstFRMPresentaCuenta::imprimir_data()
{
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<bool>("aceptada");
    QTest::addColumn<QString>("pdf"); // empty: the printer dialog is cancelled
    QTest::newRow("hoy") << u"10/06/2030"_s << true << QString();
    QTest::newRow("ayer") << u"09/06/2030"_s << false << QString();
    QTest::newRow("PDF en una carpeta que no existe") << u"10/06/2030"_s << true << u"/no/existe/f11.pdf"_s;
}

void TstFRMPresentaCuenta::imprimir()
{
    // This local hides the helper function of the same name, so the helper is called as ::fecha
    // below.
    QFETCH(QString, fecha);
    QFETCH(bool, aceptada);
    QFETCH(QString, pdf);
    BaseDePrueba base;
    DialogosGuion guion;
    // The script follows the path the row should take: a PDF that cannot be created, a cancelled
    // printer dialog, or a date refused before the printer dialog opens.
    if (aceptada && !pdf.isEmpty())
        guion.Impresora(true, pdf).Mensaje(
            {u"No se puede crear el archivo \"/no/existe/f11.pdf\". Compruebe que la "
             u"carpeta exista y que se pueda escribir en ella."_s,
             Dialogos::TituloAplicacion(), Dialogos::Icono::Critico});
    else if (aceptada)
        guion.Impresora(false).Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
    else
        guion.Mensaje(
            aviso(u"La fecha de presentación no es válida. Debe ser igual o posterior a la fecha actual."_s));
    // None of the three outcomes clears the modified state, so the question on leaving is expected
    // in each, after the other dialogs.
    guion.Mensaje(kPreguntaSalir, Dialogos::Respuesta::No);
    abrir([&](FRMPresentaCuenta& v) {
        ::fecha(v, fecha);
        QTest::mouseClick(v.ABTNImprimir, Qt::LeftButton);
        v.BTNSalir->click();
    });
    // Even yesterday's date ends up stored, as 2030-06-09: the refusal concerns the print, not the
    // save that precedes it.
    QCOMPARE(guion.Pendientes(), 0);
    // The printers and a PDF file, as in the presentation roads: no page range, no selection.
    if (aceptada)
        QCOMPARE(guion.opcionesImpresora, Dialogos::OpcionesImpresora::ImpresoraOPdf);
    // A modified window is saved before the date is checked.
    QCOMPARE(comunicaciones(),
             (QStringList{kGuardada, QDate::fromString(fecha, u"dd/MM/yyyy"_s).toString(Qt::ISODate) +
                                         u"|DNI|20111222|PRESIDENTE"_s}));
}

// The guardadas column is the company's whole list afterwards. With another date the president's
// row survives beside the new one; without it, the person is replaced in the existing row, which
// keeps its date of 2023-04-20.
void TstFRMPresentaCuenta::personaElegidaSeGuardaYSePregunta_data()
{
    QTest::addColumn<bool>("otraFecha");
    QTest::addColumn<QStringList>("guardadas");
    const QString otra = u"|DNI|27777888|REPRESENTANTE LEGAL"_s;
    // A new date saved, then another person chosen and printed: the stored row is the printed one.
    QTest::newRow("tras guardar otra fecha") << true << QStringList{kGuardada, u"2030-06-10"_s + otra};
    // The stored communication as loaded: choosing alone is a change that "Salir" asks to save.
    QTest::newRow("comunicacion cargada") << false << QStringList{u"2023-04-20"_s + otra};
}

void TstFRMPresentaCuenta::personaElegidaSeGuardaYSePregunta()
{
    QFETCH(bool, otraFecha);
    QFETCH(QStringList, guardadas);
    BaseDePrueba base;
    DialogosGuion guion;
    if (otraFecha)
        guion.Impresora(false).Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
    // No for the first row, because printing has already saved the person and the answer must not
    // be what stores him. Yes for the second, where that answer is the only thing that saves.
    guion.Mensaje(kPreguntaSalir, otraFecha ? Dialogos::Respuesta::No : Dialogos::Respuesta::Si);
    abrir([&](FRMPresentaCuenta& v) {
        if (otraFecha) {
            fecha(v, u"10/06/2030"_s);
            Pulsar(v.ABTNGuardar);
        }
        // Chosen after "Guardar" on purpose: the row now stored names the president, so the print
        // has to save again for the table to match the paper.
        elegirPersona(v, Fixture::kRepLegalJuridica.numero);
        if (otraFecha)
            Pulsar(v.ABTNImprimir);
        Pulsar(v.BTNSalir);
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(comunicaciones(), guardadas);
}

// The preview takes the typed values as they stand. A date of 2020, which a print would refuse,
// goes through, and nothing is written.
void TstFRMPresentaCuenta::visualizarNoGuarda()
{
    BaseDePrueba base;
    // Collects the preview requests, so the test can examine what the window asked for.
    GrabadorVistaPrevia grabador;
    DialogosGuion guion;
    guion.Mensaje(kPreguntaSalir, Dialogos::Respuesta::No);
    abrir([](FRMPresentaCuenta& v) {
        fecha(v, u"01/01/2020"_s);
        QTest::mouseClick(v.ABTNVisualizar, Qt::LeftButton);
        v.BTNSalir->click();
    });
    QCOMPARE(grabador.Pedidas().size(), 1);
    const SolicitudVistaPrevia& s = grabador.Pedidas().first();
    QCOMPARE(s.clave, u"11"_s);
    QCOMPARE(s.empresa, qint64(Fixture::kJuridica));
    // The request carries the date typed in the window, not the stored 2023 one.
    QCOMPARE(s.fechaPresentacion, QDate(2020, 1, 1));
    QCOMPARE(s.numeroDoc, Fixture::kPresidente.numero);
    QCOMPARE(comunicaciones(), QStringList{kGuardada});
}

// Each row starts with a stored communication whose person has since lost the right to present.
// The SQL spells out companies 1 and 2 and document numbers that must agree with the Fixture
// constants on the same row.
void TstFRMPresentaCuenta::personaQueYaNoPresentaSeRechaza_data()
{
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QStringList>("sql");  // what takes the filer off the company's presenters
    QTest::addColumn<bool>("sinTecnico");  // and "Eliminar Rep. Tec." on the owner
    QTest::addColumn<QString>("guardada"); // the stored communication
    QTest::addColumn<QString>("elegido");  // the presenter then chosen
    QTest::addColumn<QString>("caracter"); // and his capacity
    // Written without the date, so the same text can be compared with the window's three joined
    // fields and, with the date in front, with the stored row.
    const QString presidente = u"DNI|"_s + Fixture::kPresidente.numero + u"|PRESIDENTE"_s;
    const QString repLegal = u"DNI|"_s + Fixture::kRepLegalJuridica.numero + u"|REPRESENTANTE LEGAL"_s;
    // The member stays on the company's list and only his REPRESENTA mark is withdrawn; the next
    // row deletes him altogether.
    QTest::newRow("sin representación")
        << Fixture::kJuridica
        << QStringList{u"UPDATE INTEGRANTEEMP SET REPRESENTA = 'N' WHERE EMPRESA = 1 AND NUMERODOC = '20111222'"_s}
        << false << presidente << Fixture::kRepLegalJuridica.numero << u"REPRESENTANTE LEGAL"_s;
    QTest::newRow("integrante eliminado")
        << Fixture::kJuridica
        << QStringList{u"DELETE FROM INTEGRANTEEMP WHERE EMPRESA = 1 AND NUMERODOC = '20111222'"_s} << false
        << presidente << Fixture::kRepLegalJuridica.numero << u"REPRESENTANTE LEGAL"_s;
    // The communication is first handed to the legal representative, who is then deleted, so the
    // president is left as the one to choose.
    QTest::newRow("representante legal eliminado")
        << Fixture::kJuridica
        << QStringList{u"UPDATE PRESENTACUENTABANCARIA SET NUMERODOC = '27777888', "
                       "CARACTER = 'REPRESENTANTE LEGAL' WHERE EMPRESA = 1"_s,
                       u"DELETE FROM REPLEGALEMP WHERE EMPRESA = 1 AND NUMERODOC = '27777888'"_s}
        << false << repLegal << Fixture::kPresidente.numero << u"PRESIDENTE"_s;
    // The owner, also the technical representative, files; his tab is deleted, and his own row with it.
    QTest::newRow("representante técnico eliminado")
        << Fixture::kFisica
        << QStringList{u"INSERT INTO PRESENTACUENTABANCARIA (IDCUENTA, EMPRESA, FECHA, TIPODOC, NUMERODOC, "
                       "CARACTER) VALUES (2, 2, '2023-04-20', 'DNI', '17844563', 'REPRESENTANTE TÉCNICO')"_s}
        << true << u"DNI|17844563|REPRESENTANTE TÉCNICO"_s << Fixture::kRepLegalFisica.numero
        << u"REPRESENTANTE LEGAL"_s;
}

// The stored communication names a person who no longer presents for the company: the names stay empty,
// "Guardar" untouched writes nothing, and the preview and the print are refused until another presenter is
// chosen; the one chosen is stored and printed.
void TstFRMPresentaCuenta::personaQueYaNoPresentaSeRechaza()
{
    QFETCH(int, empresa);
    QFETCH(QStringList, sql);
    QFETCH(bool, sinTecnico);
    QFETCH(QString, guardada);
    QFETCH(QString, elegido);
    QFETCH(QString, caracter);
    BaseDePrueba base;
    for (const QString& s : sql)
        base.conexion().Ejecutar(s);
    if (sinTecnico)
        RepTecnicosRepo::Eliminar(base.conexion(), empresa, {Fixture::kDueno.tipo, Fixture::kDueno.numero});
    base.Confirmar();
    // Taken after the preparation is confirmed, so any difference found later comes from the
    // window.
    const QStringList antes = CeldasDeLaBase();
    // Must outlive the window and the reading of the PDF, because its destructor removes the
    // folder.
    const QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(u"f11.pdf"_s);
    const Dialogos::Mensaje faltan{u"Falta completar los datos señalados en amarillo"_s, QString(),
                                   Dialogos::Icono::Informacion};
    GrabadorVistaPrevia grabador;
    DialogosGuion guion;
    // One notice for the refused preview, one for the refused print, then the printer dialog of
    // the print that succeeds. The untouched "Guardar" before them shows none.
    guion.Mensaje(faltan).Mensaje(faltan).Impresora(true, pdf);
    guion.Mensaje(kPreguntaSalir, Dialogos::Respuesta::No);
    abrir(
        [&](FRMPresentaCuenta& v) {
            QCOMPARE(v.TXTTipoDoc->text() + u'|' + v.TXTDNIInsc->text() + u'|' + v.TXTCaracterInsc->text(),
                     guardada);
            // Joined, the two names are empty only if both are.
            QCOMPARE(v.TXTApellidoInsc->text() + v.TXTNombreInsc->text(), QString());
            Pulsar(v.ABTNGuardar);
            QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
            // The date of the stored communication: the names stay locked and empty.
            fecha(v, u"20/04/2023"_s);
            QVERIFY(v.TXTApellidoInsc->isReadOnly());
            Pulsar(v.ABTNVisualizar);
            Pulsar(v.ABTNImprimir);
            QVERIFY(grabador.Pedidas().isEmpty());
            elegirPersona(v, elegido);
            QVERIFY(!v.TXTApellidoInsc->text().isEmpty());
            // Today's date satisfies the print rule and, differing from 2023-04-20, makes the
            // chosen person a new row instead of overwriting the former filer's.
            fecha(v, u"10/06/2030"_s);
            Pulsar(v.ABTNImprimir);
            // The form names the person chosen, as stored with the communication printed.
            const QString nombres = v.TXTApellidoInsc->text() + u", "_s + v.TXTNombreInsc->text();
            const QStringList paginas = TextoPaginasPdf(pdf);
            QCOMPARE(paginas.size(), 1);
            QVERIFY2(paginas.first().contains(nombres) && paginas.first().contains(caracter),
                     qPrintable(paginas.first()));
            Pulsar(v.BTNSalir);
        },
        empresa);
    QCOMPARE(guion.Pendientes(), 0);
    // The former filer's communication stays his; nobody's names changed.
    QCOMPARE(comunicaciones(empresa),
             (QStringList{u"2023-04-20|"_s + guardada, u"2030-06-10|DNI|"_s + elegido + u'|' + caracter}));
    // Limited to these two tables, since a communication was legitimately added elsewhere.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"PERSONA"_s, u"DIRTECNICO"_s}), QStringList());
}

// No communication yet, and the presentation's person no longer presents: the date is offered, nobody.
void TstFRMPresentaCuenta::presentacionDeQuienYaNoPresenta()
{
    BaseDePrueba base;
    // With the communications gone, the window has to fall back on the company's presentation for
    // its initial values.
    base.conexion().Ejecutar(u"DELETE FROM PRESENTACUENTABANCARIA"_s);
    base.conexion().Ejecutar(u"UPDATE INTEGRANTEEMP SET REPRESENTA = 'N' WHERE NUMERODOC = '20111222'"_s);
    base.Confirmar();
    abrir([](FRMPresentaCuenta& v) {
        // The presentation's date, not the clock's 10/06/2030.
        QCOMPARE(v.TXTFechaPres->text(), u"15/04/2024"_s);
        // The casts give the list one element type; a range-for cannot deduce it from a mix of
        // QLineEdit and derived pointers.
        for (QLineEdit* caja :
             {v.TXTTipoDoc, v.TXTDNIInsc, static_cast<QLineEdit*>(v.TXTCaracterInsc),
              static_cast<QLineEdit*>(v.TXTApellidoInsc), static_cast<QLineEdit*>(v.TXTNombreInsc)})
            QCOMPARE(caja->text(), QString());
        Pulsar(v.BTNSalir);
    });
}

// The class is declared in a .cpp, so its generated meta-object code has to be included after it.
QTEST_MAIN(TstFRMPresentaCuenta)
#include "tst_frmpresentacuenta.moc"
