/*
 * Tests a company's presentation window: the expiry date it works out, the messages and refusals
 * on opening, the ticking of specialities, the presenter's data, and what is stored on saving or
 * leaving. A test that needs other data changes rows in its own BaseDePrueba and confirms them,
 * scripts the expected messages in DialogosGuion in the order they appear, and then opens the
 * window, through abrir or directly. The steps run while the window is open. Afterwards
 * especialidades, filasDatosEmp and valor read back what was stored, and Pendientes() at 0 shows
 * that the scripted windows and messages did come.
 */
#include "common/base/Conexion.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "presentation/FRMDocumentacion.h"
#include "presentation/FRMPersonasTramitan.h"
#include "presentation/FRMPresentacion.h"
#include "presentation/ReglasEspecialidad.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/CabeEnPantalla.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Icono = Dialogos::Icono;
using Respuesta = Dialogos::Respuesta;

// Needed by salir_data: a test column of this type, and the QVariant that QFETCH reads it from,
// require a type registered with Qt. The macro has to stand outside the namespaces.
Q_DECLARE_METATYPE(Dialogos::Respuesta)

namespace {

// Presentacion takes the company as text, while the fixture uses a number. The literals 1 and 2 in
// the SQL statements below mean these same two companies, so they have to change together with the
// fixture.
const QString kJuridica = QString::number(Fixture::kJuridica);
const QString kFisica = QString::number(Fixture::kFisica);

Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion()};
}

// The refusal of a speciality carries its own title and the critical icon, so it cannot be built
// with aviso.
Dialogos::Mensaje errorEspecialidad(const QString& texto)
{
    return {texto, u"Error..."_s, Icono::Critico};
}

// The question asked on leaving with unsaved changes. A test that leaves without scripting it
// expects that nothing was pending.
Dialogos::Mensaje preguntaSalir()
{
    return {u"Se han modificado datos. ¿Desea guardarlos antes de salir?"_s, u"Advertencia!"_s,
            Icono::Ninguno, Dialogos::Botones::SiNo};
}

// Opens the window as the main window does, with the company's own values, and runs the action on it.
void abrir(const QString& empresa, const std::function<void(FRMPresentacion&)>& accion,
           const QString& tipoTramite = u"A"_s, const QString& tipoAct = u"O"_s,
           const QString& fechaIns = u"20/04/2005"_s)
{
    // The script has to exist before Presentacion is called, because the action runs while that
    // call is still in progress.
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentacion>(accion);
    VentanasDelPrograma().Presentacion(tipoTramite, tipoAct, empresa, u"EMPRESA"_s, fechaIns, u"1520"_s,
                                       u"30712345671"_s);
    // A failed check here returns from abrir only; the test that called it goes on with its own
    // checks.
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Searches by the code kept in Qt::UserRole, not by position or text. The result is null for a
// code that is not listed, and the callers use it straight away, so they have to pass codes
// present in the list.
QListWidgetItem* item(FRMPresentacion& v, int especialidad)
{
    for (int i = 0; i < v.LSTEspecialidades->count(); ++i) {
        if (v.LSTEspecialidades->item(i)->data(Qt::UserRole).toInt() == especialidad)
            return v.LSTEspecialidades->item(i);
    }
    return nullptr;
}

void fecha(FRMPresentacion& v, const QString& texto)
{
    v.TXTFechaPres->setFocus();
    // With everything selected, the typed date replaces what was there, be it a date or the
    // placeholder.
    v.TXTFechaPres->selectAll();
    Teclear(v.TXTFechaPres, texto);
    // Takes the focus out of the date field, so that whatever the field does on being left has
    // happened before the caller ticks a speciality.
    v.LSTEspecialidades->setFocus();
}

// "especialidad=fecha" of the company's stored specialities, read as another window.
QStringList especialidades(int empresa)
{
    // A new Conexion for each call, apart from the one that prepared the data, so the result is
    // what was stored and not what the window holds in memory.
    Conexion otra;
    QSqlQuery q = otra.Consulta(
        u"SELECT ESPECIALIDAD, FECHAPRES FROM ESPECEMPRESA WHERE EMPRESA = ? ORDER BY ESPECIALIDAD"_s,
        {empresa});
    QStringList r;
    while (q.next())
        r.append(q.value(0).toString() + u'=' + q.value(1).toString());
    return r;
}

// The company's presentation rows, "TIPOTRAMITE|TIPOACT|TIPODOC|NUMERODOC|CARACTER|FECHAPRES|MODIFICADO|
// FECHACIERREEJER".
QStringList filasDatosEmp(int empresa)
{
    // A null column comes out as an empty field. A row just added therefore reads
    // I|O||||||2023-12-31, with five empty fields between the kind and the closing date. Rows of
    // kind L are left out, and rowid keeps the order stable.
    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT TIPOTRAMITE, TIPOACT, TIPODOC, NUMERODOC, CARACTER, FECHAPRES, "
                                "MODIFICADO, FECHACIERREEJER FROM DATOSEMP WHERE EMPRESA = ? "
                                "AND TIPOTRAMITE <> 'L' ORDER BY rowid"_s,
                                {empresa});
    QStringList r;
    while (q.next()) {
        QStringList campos;
        for (int i = 0; i < 8; ++i)
            campos.append(q.value(i).toString());
        r.append(campos.join(u'|'));
    }
    return r;
}

// A null value comes out as an empty text, which cierreDelBalanceAlAbrir relies on to check that
// no date was written.
QString valor(const QString& sql, const QVariantList& valores = {})
{
    Conexion otra;
    return otra.Valor(sql, valores).toString();
}

} // namespace

// Each test builds its own BaseDePrueba as a local before the window opens, so there is no init or
// cleanup, and no state passes from one test or data row to the next.
class TstFRMPresentacion : public QObject
{
    Q_OBJECT

private slots:
    void vencimiento_data();
    void vencimiento();
    void cierreDelBalanceAlAbrir_data();
    void cierreDelBalanceAlAbrir();
    void sociedadSinVencimiento();
    void prorrogaGuardadaAntesDelAnioUno();
    void prorrogaGuardadaQueNoEsNumero();
    void especialidadesALaVista();
    void sinEquipoNoAbre();
    void tipoDeTramite_data();
    void tipoDeTramite();
    void filaNuevaYDatosCompletos();
    void marcarEspecialidad_data();
    void marcarEspecialidad();
    void equipoRequerido_data();
    void equipoRequerido();
    void seleccionarYGuardar();
    void presentadorAlReabrir_data();
    void presentadorAlReabrir();
    void presentadorQueYaNoPresenta();
    void salir_data();
    void salir();
    void salirConFalloDeBaseQuedaAbierta();
};

// Each row fixes one case of the expiry rule. In these rows a balance closed in the company's
// regular month lasts 18 months and an irregular one nine, to the end of the month. The society's
// own expiry, with its extension, replaces that date when it comes earlier.
void TstFRMPresentacion::vencimiento_data()
{
    QTest::addColumn<QString>("inscripcion");
    QTest::addColumn<int>("mesCierre");
    QTest::addColumn<QDate>("balance");
    QTest::addColumn<QVariant>("vencSociedad"); // Null: not a society
    QTest::addColumn<double>("prorroga");
    QTest::addColumn<bool>("estadoResultados");
    QTest::addColumn<QString>("mostrada");

    // A null expiry stands for a sole owner: vencimiento then stores SOCIEDAD as N and leaves
    // FECHAVENCSOC null.
    const QVariant fisica;
    // 31/12/2020 plus 18 months gives 30/06/2022. The balance is the first to close after the
    // registration of 15/03/2020, and that is the case in which EstadoResultados has to be true.
    QTest::newRow("cierre regular en el primer ejercicio")
        << u"15/03/2020"_s << 12 << QDate(2020, 12, 31) << fisica << 0.0 << true << u"30/06/2022"_s;
    QTest::newRow("cierre regular posterior")
        << u"15/03/2020"_s << 12 << QDate(2021, 12, 31) << fisica << 0.0 << false << u"30/06/2023"_s;
    // A close on the very day of the registration does not belong to the first period: the flag
    // stays false, while the term is still 18 months.
    QTest::newRow("cierre regular el día de la inscripción")
        << u"31/12/2019"_s << 12 << QDate(2019, 12, 31) << fisica << 0.0 << false << u"30/06/2021"_s;
    // The company closes in June but this balance in March, so the term is the short one:
    // 31/03/2021 plus nine months gives 31/12/2021.
    QTest::newRow("cierre irregular dentro del primer ejercicio")
        << u"10/01/2021"_s << 6 << QDate(2021, 3, 31) << fisica << 0.0 << true << u"31/12/2021"_s;
    // Nine months again, from 30/09/2020 to 30/06/2021, but the balance is earlier than the
    // registration, so the flag is false.
    QTest::newRow("cierre irregular anterior a la inscripción")
        << u"10/01/2021"_s << 6 << QDate(2020, 9, 30) << fisica << 0.0 << false << u"30/06/2021"_s;
    // 29/02/2024 is a regular close for a company that closes in February. Eighteen months later
    // is August 2025, and the date goes to the end of that month, 31/08 and not 29/08.
    QTest::newRow("29 de febrero en el primer ejercicio")
        << u"01/06/2023"_s << 2 << QDate(2024, 2, 29) << fisica << 0.0 << true << u"31/08/2025"_s;
    // The same balance with the registration a year earlier. The first close was 28/02/2023, so
    // this one is the second: the flag turns false, and the change from 28 to 29 must not make the
    // close irregular.
    QTest::newRow("29 de febrero alineado con el 28")
        << u"01/06/2022"_s << 2 << QDate(2024, 2, 29) << fisica << 0.0 << false << u"31/08/2025"_s;
    // The balance alone would give 30/06/2022. The society ends on 01/01/2022, which is earlier
    // and therefore the date shown.
    QTest::newRow("plazo de la sociedad sin prórroga")
        << u"15/03/2020"_s << 12 << QDate(2020, 12, 31) << QVariant(QDate(2022, 1, 1)) << 0.0 << true
        << u"01/01/2022"_s;
    // One year of extension moves the society's end to 01/01/2023, past 30/06/2022, so the balance
    // decides again.
    QTest::newRow("plazo de la sociedad con prórroga")
        << u"15/03/2020"_s << 12 << QDate(2020, 12, 31) << QVariant(QDate(2022, 1, 1)) << 1.0 << true
        << u"30/06/2022"_s;
    // 2 x 365 = 730 days from 01/01/2020 end on 31/12/2021. Adding calendar years would give
    // 01/01/2022, because 2020 has 366 days.
    QTest::newRow("prórroga de 365 días por año")
        << u"15/03/2020"_s << 12 << QDate(2020, 12, 31) << QVariant(QDate(2020, 1, 1)) << 2.0 << true
        << u"31/12/2021"_s;
    // 2.5 x 365 = 912.5, of which 912 whole days count: 01/01/2019 plus 912 days is 01/07/2021.
    QTest::newRow("prórroga de dos años y medio: 912 días")
        << u"15/03/2020"_s << 12 << QDate(2020, 12, 31) << QVariant(QDate(2019, 1, 1)) << 2.5 << true
        << u"01/07/2021"_s;
}

void TstFRMPresentacion::vencimiento()
{
    QFETCH(QString, inscripcion);
    QFETCH(int, mesCierre);
    QFETCH(QDate, balance);
    QFETCH(QVariant, vencSociedad);
    QFETCH(double, prorroga);
    QFETCH(bool, estadoResultados);
    QFETCH(QString, mostrada);

    BaseDePrueba base;
    // The closing month and the society's data belong to the company's row, the closing date of
    // the balance to its presentation row. Both have to be set and confirmed before the window
    // opens.
    base.conexion().Ejecutar(
        u"UPDATE EMPRESAIND SET CIERREEJER = ?, SOCIEDAD = ?, FECHAVENCSOC = ?, PRORROGAVENCSOC = ? WHERE CODIGO = 2"_s,
        {QString::number(mesCierre), vencSociedad.isNull() ? u"N"_s : u"S"_s, vencSociedad, prorroga});
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET FECHACIERREEJER = ? WHERE EMPRESA = 2"_s, {balance});
    base.Confirmar();
    abrir(
        kFisica,
        [&](FRMPresentacion& v) {
            QCOMPARE(v.TXTFechaVencCap->text(), mostrada);
            QCOMPARE(v.EstadoResultados(), estadoResultados);
            // No exit question is scripted: opening the window and reading the expiry must leave
            // nothing modified.
            v.BTNSalir->click();
        },
        u"I"_s, u"O"_s, inscripcion);
}

void TstFRMPresentacion::cierreDelBalanceAlAbrir_data()
{
    QTest::addColumn<bool>("conBalances");
    QTest::newRow("el último balance") << true;
    QTest::newRow("sin balance") << false;
}

void TstFRMPresentacion::cierreDelBalanceAlAbrir()
{
    QFETCH(bool, conBalances);
    BaseDePrueba base;
    // With no closing date in the presentation row, the window has to take it from the company's
    // balances. Deleting those as well leads to the message.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET FECHACIERREEJER = NULL WHERE EMPRESA = 2"_s);
    if (!conBalances)
        base.conexion().Ejecutar(u"DELETE FROM BALANCEEMP WHERE EMPRESA = 2"_s);
    base.Confirmar();
    DialogosGuion guion;
    if (!conBalances)
        guion.Mensaje(aviso(u"No es posible continuar. Aún no ha cargado el balance a presentar."_s));
    abrir(kFisica, [&](FRMPresentacion& v) {
        // The last balance closes on 31/12/2023, and 18 months later is 30/06/2025. Without a
        // balance the window still opens, with the field empty.
        QCOMPARE(v.TXTFechaVencCap->text(), conBalances ? u"30/06/2025"_s : QString());
        QVERIFY(!v.EstadoResultados());
        v.BTNSalir->click();
    });
    QCOMPARE(guion.Pendientes(), 0);
    // Written at the opening, and kept although the user left without saving.
    QCOMPARE(valor(u"SELECT FECHACIERREEJER FROM DATOSEMP WHERE EMPRESA = 2"_s),
             conBalances ? u"2023-12-31"_s : QString());
}

void TstFRMPresentacion::sociedadSinVencimiento()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET FECHAVENCSOC = NULL WHERE CODIGO = 1"_s);
    base.Confirmar();
    DialogosGuion guion;
    // The message does not stop the opening: the window is shown afterwards with an empty expiry
    // field.
    guion.Mensaje({u"Debe cargar la fecha de vencimiento de la sociedad."_s, QString(), Icono::Informacion});
    abrir(kJuridica, [](FRMPresentacion& v) {
        QCOMPARE(v.TXTFechaVencCap->text(), QString());
        v.BTNSalir->click();
    });
    QCOMPARE(guion.Pendientes(), 0);
}

// A stored extension that takes the expiry before year 1 is refused as the company window refuses it.
void TstFRMPresentacion::prorrogaGuardadaAntesDelAnioUno()
{
    BaseDePrueba base;
    // -9999 is a number, so it can only fail as a date: 9999 x 365 = 3,649,635 days back is more
    // than 9,990 years.
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET PRORROGAVENCSOC = -9999 WHERE CODIGO = 1"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje({u"Debe expresar la prórroga en cantidad de años. Ingrese un número válido."_s, QString(),
                   Icono::Informacion});
    abrir(kJuridica, [](FRMPresentacion& v) {
        QCOMPARE(v.TXTFechaVencCap->text(), QString());
        v.BTNSalir->click();
    });
    QCOMPARE(guion.Pendientes(), 0);
}

// A stored extension that is no number keeps the window from opening; the message names the company as
// the windows show it, not by its code.
void TstFRMPresentacion::prorrogaGuardadaQueNoEsNumero()
{
    BaseDePrueba base;
    // Stores a text where a number belongs. Unlike -9999, which lets the window open without an
    // expiry, this value stops it before it is shown.
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET PRORROGAVENCSOC = 'abc' WHERE CODIGO = 1"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(aviso(u"El valor de la prórroga de la sociedad guardado para la empresa "_s +
                        Fixture::kRazonSocialJuridica +
                        u" no es un número válido: «abc». Corríjalo antes de continuar."_s));
    VentanasGuion ventanas; // no window is shown
    VentanasDelPrograma().Presentacion(u"A"_s, u"O"_s, kJuridica, u"EMPRESA"_s, u"20/04/2005"_s, u"1520"_s,
                                       u"30712345671"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

// Every speciality in force is in view at once, in a window that fits the screen.
void TstFRMPresentacion::especialidadesALaVista()
{
    BaseDePrueba base;
    DialogosGuion guion;
    // Both results are collected inside the window and compared after it, so that a failure cannot
    // skip the click on BTNSalir.
    QStringList ocultas;
    QString faltas;
    abrir(kJuridica, [&](FRMPresentacion& v) {
        QListWidget* lista = v.LSTEspecialidades;
        for (int i = 0; i < lista->count(); ++i) {
            // Both rectangles are in viewport coordinates. contains() asks for the whole item, so
            // a row cut by the lower edge counts as hidden too.
            if (!lista->viewport()->rect().contains(lista->visualItemRect(lista->item(i))))
                ocultas << lista->item(i)->text();
        }
        faltas = FaltasDePantalla(v);
        v.BTNSalir->click();
    });
    QVERIFY(base.Contar(u"ESPECIALIDAD"_s, u"VIGENTE = 'S'"_s) > 5); // more than the former five rows
    QCOMPARE(ocultas, QStringList());
    QCOMPARE(faltas, QString());
}

void TstFRMPresentacion::sinEquipoNoAbre()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"DELETE FROM EQUIPOEMP WHERE EMPRESA = 1"_s);
    base.conexion().Ejecutar(u"DELETE FROM DATOSEMP WHERE EMPRESA = 1 AND TIPOTRAMITE = 'A'"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje({u"Primero debe cargar el equipo que posee la empresa."_s, QString(), Icono::Informacion});
    VentanasGuion ventanas; // no window is shown
    VentanasDelPrograma().Presentacion(u"I"_s, u"O"_s, kJuridica, u"X"_s, u"20/04/2005"_s, QString(), u"1"_s);
    QCOMPARE(guion.Pendientes(), 0);
    // An accepted opening adds a presentation row at once, as filaNuevaYDatosCompletos shows. With
    // the A rows deleted beforehand, an empty list proves that the refusal comes before that step.
    QCOMPARE(filasDatosEmp(Fixture::kJuridica), QStringList());
}

void TstFRMPresentacion::tipoDeTramite_data()
{
    QTest::addColumn<QString>("tipoTramite");
    QTest::addColumn<QString>("tipoAct");
    QTest::addColumn<QString>("encabezado");
    QTest::newRow("inscripción") << u"I"_s << u"O"_s
                                 << u"Datos referentes a la Solicitud de Inscripción de la Empresa:"_s;
    QTest::newRow("actualización ordinaria")
        << u"A"_s << u"O"_s << u"Datos referentes a la Solicitud de Actualización Ordinaria de la Empresa:"_s;
    QTest::newRow("actualización extraordinaria")
        << u"A"_s << u"E"_s
        << u"Datos referentes a la Solicitud de Actualización Extraordinaria de la Empresa:"_s;
}

void TstFRMPresentacion::tipoDeTramite()
{
    QFETCH(QString, tipoTramite);
    QFETCH(QString, tipoAct);
    QFETCH(QString, encabezado);
    // The sole owner's registration row is reused by any kind, and carries the kind last saved.
    BaseDePrueba base;
    abrir(
        kFisica,
        [&](FRMPresentacion& v) {
            QCOMPARE(v.windowTitle(), u"Presentación..."_s);
            QCOMPARE(v.LBLEncabezado->text(), encabezado);
            QCOMPARE(v.LBLNombreEmpresa->text(), u"EMPRESA"_s);
            QCOMPARE(v.TXTFechaPres->text(), u"02/05/2024"_s);
            QCOMPARE(v.TXTTipoDoc->text(), Fixture::kRepLegalFisica.tipo);
            QCOMPARE(v.TXTDNIInsc->text(), Fixture::kRepLegalFisica.numero);
            QCOMPARE(v.TXTCaracterInsc->text(), u"REPRESENTANTE LEGAL"_s);
            // The name fields can be edited because a presenter was found; without one they are
            // read-only, as presentadorQueYaNoPresenta checks.
            QVERIFY(!v.TXTApellidoInsc->isReadOnly());
            QVERIFY(v.ABTNImprimir->isEnabled());
            // Loading the stored data must not count as a change, or leaving would ask whether to
            // save.
            QVERIFY(!v.Modificado());
            // Pressed with nothing modified. The row read back has to carry the kind and modality
            // given on opening, with the presenter, the date and the closing date as they were.
            QTest::mouseClick(v.ABTNGuardar, Qt::LeftButton);
            v.BTNSalir->click();
        },
        tipoTramite, tipoAct);
    QCOMPARE(filasDatosEmp(Fixture::kFisica),
             QStringList{tipoTramite + u'|' + tipoAct +
                         u"|DNI|30555777|REPRESENTANTE LEGAL|2024-05-02|S|2023-12-31"_s});
}

void TstFRMPresentacion::filaNuevaYDatosCompletos()
{
    // Only the certificate-to-bid row: a presentation row is added at once.
    BaseDePrueba base;
    base.conexion().Ejecutar(u"DELETE FROM DATOSEMP WHERE EMPRESA = 1 AND TIPOTRAMITE = 'A'"_s);
    base.Confirmar();
    abrir(
        kJuridica,
        [&](FRMPresentacion& v) {
            // Checked while the window is open, because the row has to be stored by then and not
            // only on saving. The five empty fields run from TIPODOC to MODIFICADO.
            QCOMPARE(filasDatosEmp(Fixture::kJuridica), QStringList{u"I|O||||||2023-12-31"_s});
            QCOMPARE(v.TXTFechaPres->text(), u"dd/mm/yyyy"_s);
            // The casts bring the pointers to one common type; a braced list in a range-for cannot
            // be deduced from mixed types.
            for (QLineEdit* c :
                 {static_cast<QLineEdit*>(v.TXTCaracterInsc), static_cast<QLineEdit*>(v.TXTApellidoInsc),
                  static_cast<QLineEdit*>(v.TXTNombreInsc), v.TXTTipoDoc})
                QVERIFY(c->isReadOnly() && c->text().isEmpty());

            // The stored specialities count; the placeholder counts as a date here.
            QVERIFY(!v.DatosCompletos());
            // DatosCompletos also paints the fields, so after the call the backgrounds tell which
            // data it misses: the presenter's document and name, but neither the date nor the
            // specialities.
            QCOMPARE(Aspecto::FondoDe(v.TXTTipoDoc), Aspecto::kRequerido);
            QCOMPARE(Aspecto::FondoDe(v.TXTNombreInsc), Aspecto::kRequerido);
            QCOMPARE(Aspecto::FondoDe(v.TXTFechaPres), Aspecto::kCompleto);
            QCOMPARE(Aspecto::FondoDe(v.LSTEspecialidades), Aspecto::kCompleto);
            // Unticked and not yet saved: the list counts as empty.
            item(v, 1)->setCheckState(Qt::Unchecked);
            item(v, 10)->setCheckState(Qt::Unchecked);
            QVERIFY(v.Modificado());
            // Called only for its painting. The presenter is still missing, so the return value
            // would say nothing about the list.
            v.DatosCompletos();
            QCOMPARE(Aspecto::FondoDe(v.LSTEspecialidades), Aspecto::kRequerido);

            DialogosGuion guion;
            // Answering no drops the two unticked specialities, but the row added on opening
            // remains. The two checks after abrir cover one each.
            guion.Mensaje(preguntaSalir(), Respuesta::No);
            v.BTNSalir->click();
            QCOMPARE(guion.Pendientes(), 0);
        },
        u"I"_s, u"O"_s);
    QCOMPARE(filasDatosEmp(Fixture::kJuridica), QStringList{u"I|O||||||2023-12-31"_s});
    QCOMPARE(especialidades(Fixture::kJuridica), (QStringList{u"1=2024-04-15"_s, u"10=2024-04-15"_s}));
}

void TstFRMPresentacion::marcarEspecialidad_data()
{
    QTest::addColumn<int>("especialidad");
    QTest::addColumn<QString>("fechaPres");
    QTest::addColumn<QString>("mensaje"); // empty: accepted

    QTest::newRow("sin fecha") << 2 << QString()
                               << u"Debe ingresar la fecha de la presentación de los datos."_s;
    QTest::newRow("sin habilitación aunque tenga representante")
        << 4 << u"20/05/2024"_s
        << u"Falta cargar la habilitación de la empresa en la especialidad seleccionada por el Consejo Profesional."_s;
    QTest::newRow("sin representante técnico")
        << 5 << u"20/05/2024"_s
        << u"La empresa no posee un representante técnico en la especialidad seleccionada."_s;
    // Missing equipment does not block the tick. Speciality 2 lacks some of what it requires, as
    // equipoRequerido shows, and is still accepted and saved.
    QTest::newRow("sin el equipo requerido") << 2 << u"20/05/2024"_s << QString();
}

void TstFRMPresentacion::marcarEspecialidad()
{
    QFETCH(int, especialidad);
    QFETCH(QString, fechaPres);
    QFETCH(QString, mensaje);

    BaseDePrueba base;
    // Enabled in 5 without a representative; a representative covers 4, not enabled.
    base.Insertar(u"ESPECHABILITADASEMP"_s, {{u"ESPECIALIDAD"_s, 5}, {u"EMPRESA"_s, Fixture::kJuridica}});
    base.Insertar(u"DIRTECNICOEMPESPEC"_s, {{u"ESPECIALIDAD"_s, 4},
                                            {u"EMPRESA"_s, Fixture::kJuridica},
                                            {u"TIPODOC"_s, Fixture::kIngenieroJuridica.tipo},
                                            {u"NUMERODOC"_s, Fixture::kIngenieroJuridica.numero}});
    // Clears the stored date so that the row without a date has none to fall back on; the other
    // rows type their own.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET FECHAPRES = NULL WHERE EMPRESA = 1"_s);
    base.Confirmar();
    DialogosGuion guion;
    // Without a date two messages come, in this order and with different wording: one on ticking
    // the speciality, the other on pressing the save button.
    if (fechaPres.isEmpty())
        guion.Mensaje(aviso(mensaje)).Mensaje(aviso(u"Debe ingresar la fecha de presentación de datos."_s));
    else if (!mensaje.isEmpty())
        guion.Mensaje(errorEspecialidad(mensaje));
    abrir(kJuridica, [&](FRMPresentacion& v) {
        if (!fechaPres.isEmpty())
            fecha(v, fechaPres);
        item(v, especialidad)->setCheckState(Qt::Checked);
        // A refused tick is taken back by the window itself, so the item has to read unticked
        // right after the attempt.
        QCOMPARE(item(v, especialidad)->checkState(), mensaje.isEmpty() ? Qt::Checked : Qt::Unchecked);
        QTest::mouseClick(v.ABTNGuardar, Qt::LeftButton);
        // No question is expected: either the save went through, or the refused tick left nothing
        // to save.
        v.BTNSalir->click();
    });
    QCOMPARE(guion.Pendientes(), 0);
    QStringList esperadas{u"1=2024-04-15"_s, u"10=2024-04-15"_s};
    // The query sorts the codes as numbers, so 2 goes between 1 and 10, at position 1. The two
    // older specialities keep 2024-04-15: saving with a new date does not change the date of those
    // left ticked.
    if (mensaje.isEmpty())
        esperadas.insert(1, QString::number(especialidad) + u"=2024-05-20"_s);
    QCOMPARE(especialidades(Fixture::kJuridica), esperadas);
}

void TstFRMPresentacion::equipoRequerido_data()
{
    QTest::addColumn<int>("especialidad");
    QTest::addColumn<bool>("conClase6");
    QTest::addColumn<bool>("clase8Afectada");
    QTest::addColumn<bool>("tiene");
    // Speciality 2 requires classes 3, 6 and 8: the company holds 3 assigned to the activity and 8 not.
    QTest::newRow("falta equipo") << 2 << false << false << false;
    // Class 6 is added, but 8 is held without being assigned, so only two of the three required
    // classes count.
    QTest::newRow("un equipo no afectado no cuenta") << 2 << true << false << false;
    QTest::newRow("todas las clases afectadas") << 2 << true << true << true;
    QTest::newRow("no requiere equipo") << 1 << false << false << true;
}

void TstFRMPresentacion::equipoRequerido()
{
    QFETCH(int, especialidad);
    QFETCH(bool, conClase6);
    QFETCH(bool, clase8Afectada);
    QFETCH(bool, tiene);
    BaseDePrueba base;
    if (conClase6) {
        // The equipment reaches the company through EQUIPO = ID, both 50 here. With AFECTADOACT at
        // S it counts for class 6.
        base.Insertar(u"TIPOEQUIPOEMP"_s, {{u"ID"_s, 50}, {u"AFECTADOACT"_s, u"S"_s}, {u"CLASEEQUIPO"_s, 6}});
        base.Insertar(u"EQUIPOEMP"_s, {{u"EMPRESA"_s, Fixture::kJuridica}, {u"EQUIPO"_s, 50}});
    }
    if (clase8Afectada)
        base.conexion().Ejecutar(u"UPDATE TIPOEQUIPOEMP SET AFECTADOACT = 'S' WHERE CLASEEQUIPO = 8"_s);
    // The rule is asked over the connection that wrote the rows, so there is no need to confirm
    // them first, unlike in the tests that open a window.
    QCOMPARE(TieneEquipoRequerido(base.conexion(), Fixture::kJuridica, especialidad), tiene);
}

void TstFRMPresentacion::seleccionarYGuardar()
{
    BaseDePrueba base;
    // Set to N beforehand so that the S read back at the end shows that this save wrote it.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    VentanasGuion ventanas;
    // The picker and the documentation window open from clicks within these steps. Their
    // expectations therefore have to be registered, like this one, before Presentacion starts.
    ventanas.Esperar<FRMPresentacion>([](FRMPresentacion& v) {
        QCOMPARE(v.TXTApellidoInsc->text(), u"MARTÍNEZ"_s);
        // The click returns once the picker has closed, so the next lines already see the person
        // chosen there.
        QTest::mouseClick(v.CMDSeleccionar, Qt::LeftButton);
        QCOMPARE(v.TXTTipoDoc->text(), u"DNI"_s);
        QCOMPARE(v.TXTDNIInsc->text(), Fixture::kIngenieroJuridica.numero);
        QCOMPARE(v.TXTCaracterInsc->text(), u"REPRESENTANTE TÉCNICO"_s);
        QCOMPARE(v.TXTApellidoInsc->text(), u"ROMERO"_s);
        v.TXTApellidoInsc->clear();
        // Typed in lower case and with an apostrophe: it has to be stored in capitals as
        // D'ALESSIO, and the quote must not break the statement that saves it.
        Teclear(v.TXTApellidoInsc, u"d'alessio"_s);
        fecha(v, u"20/05/2024"_s);
        // Unticked and ticked again: stored again with the new date.
        item(v, 1)->setCheckState(Qt::Unchecked);
        item(v, 1)->setCheckState(Qt::Checked);
        // With 10 dropped and 3 added, the stored list goes from 1 and 10 to 1 and 3.
        item(v, 10)->setCheckState(Qt::Unchecked);
        item(v, 3)->setCheckState(Qt::Checked);
        QTest::mouseClick(v.ABTArmarIndice, Qt::LeftButton);
        QTest::mouseClick(v.ABTNGuardar, Qt::LeftButton);
        QVERIFY(!v.Modificado());
        v.BTNSalir->click();
    });
    ventanas.Esperar<FRMPersonasTramitan>([](FRMPersonasTramitan& d) {
        const int fila =
            d.DGRDPersonas->Modelo()->BuscarFila(u"NUMERODOC"_s, Fixture::kIngenieroJuridica.numero);
        d.DGRDPersonas->EstablecerFilaActual(fila);
        QTest::mouseClick(d.ABTNGuardar, Qt::LeftButton);
    });
    ventanas.Esperar<FRMDocumentacion>([](FRMDocumentacion& d) { d.BTNSalir->click(); });
    VentanasDelPrograma().Presentacion(u"A"_s, u"O"_s, kJuridica, u"X"_s, u"20/04/2005"_s, u"1520"_s, u"1"_s);
    QCOMPARE(ventanas.Pendientes(), 0);

    QCOMPARE(filasDatosEmp(Fixture::kJuridica),
             QStringList{u"A|O|DNI|24123456|REPRESENTANTE TÉCNICO|2024-05-20|S|2023-12-31"_s});
    QCOMPARE(especialidades(Fixture::kJuridica), (QStringList{u"1=2024-05-20"_s, u"3=2024-05-20"_s}));
    // A technical representative's name lives in DIRTECNICO; the apostrophe is stored as typed.
    QCOMPARE(
        valor(u"SELECT APELLIDO FROM DIRTECNICO WHERE NUMERODOC = ?"_s, {Fixture::kIngenieroJuridica.numero}),
        u"D'ALESSIO"_s);
    // Two quotes inside an SQL literal stand for one apostrophe. The count of zero shows that the
    // surname was not written to PERSONA as well.
    QCOMPARE(valor(u"SELECT COUNT(*) FROM PERSONA WHERE APELLIDO = 'D''ALESSIO'"_s), u"0"_s);
    // In SQLite || gives null as soon as one part is null, so a single column left unset empties
    // the whole text and fails the comparison.
    QCOMPARE(
        valor(u"SELECT IDCUENTA || '|' || FECHA || '|' || TIPODOC || '|' || NUMERODOC || '|' || CARACTER "
              "FROM PRESENTACUENTABANCARIA WHERE EMPRESA = 1"_s),
        u"1|2024-05-20|DNI|24123456|REPRESENTANTE TÉCNICO"_s);
}

void TstFRMPresentacion::presentadorAlReabrir_data()
{
    QTest::addColumn<QString>("caracter");
    QTest::addColumn<QString>("apellido");
    QTest::addColumn<QString>("tabla");
    // One document with two surnames: ROMERO in DIRTECNICO and ROMERO PAZ in PERSONA. The stored
    // CARACTER decides from which table the name is read, and the edited name has to go back to
    // that same table.
    QTest::newRow("como representante técnico")
        << u"REPRESENTANTE TÉCNICO"_s << u"ROMERO"_s << u"DIRTECNICO"_s;
    QTest::newRow("como apoderado") << u"APODERADO"_s << u"ROMERO PAZ"_s << u"PERSONA"_s;
}

void TstFRMPresentacion::presentadorAlReabrir()
{
    QFETCH(QString, caracter);
    QFETCH(QString, apellido);
    QFETCH(QString, tabla);
    // The engineer is also an attorney, recorded in PERSONA with his second surname.
    BaseDePrueba base;
    const Fixture::Documento ing = Fixture::kIngenieroJuridica;
    base.Insertar(u"PERSONA"_s, {{u"TIPODOC"_s, ing.tipo},
                                 {u"NUMERODOC"_s, ing.numero},
                                 {u"APELLIDO"_s, u"ROMERO PAZ"_s},
                                 {u"NOMBRE"_s, u"CARLOS EDUARDO"_s}});
    base.Insertar(u"APODERADOS"_s, {{u"TIPODOC"_s, ing.tipo},
                                    {u"NUMERODOC"_s, ing.numero},
                                    {u"EMPRESA"_s, Fixture::kJuridica},
                                    {u"TIPOPODER"_s, u"GENERAL"_s},
                                    {u"REPRESENTA"_s, u"S"_s}});
    base.conexion().Ejecutar(
        u"UPDATE DATOSEMP SET TIPODOC = ?, NUMERODOC = ?, CARACTER = ? WHERE EMPRESA = 1"_s,
        {ing.tipo, ing.numero, caracter});
    base.Confirmar();
    abrir(kJuridica, [&](FRMPresentacion& v) {
        QCOMPARE(v.TXTCaracterInsc->text(), caracter);
        QCOMPARE(v.TXTApellidoInsc->text(), apellido);
        // Nothing is selected or cleared first, so the text goes behind the loaded name: CARLOS
        // EDUARDO becomes CARLOS EDUARDO JOSÉ.
        Teclear(v.TXTNombreInsc, u" JOSÉ"_s);
        QTest::mouseClick(v.ABTNGuardar, Qt::LeftButton);
        v.BTNSalir->click();
    });
    // A table name cannot be a bound parameter, so it is joined into the statement; it comes from
    // the fixed data rows of this test.
    QCOMPARE(valor(u"SELECT NOMBRE FROM "_s + tabla + u" WHERE NUMERODOC = ?"_s, {ing.numero}),
             u"CARLOS EDUARDO JOSÉ"_s);
}

void TstFRMPresentacion::presentadorQueYaNoPresenta()
{
    // The stored document files only for the other company: no presenter, and "Guardar" touches neither
    // names nor the bank-account communication.
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET TIPODOC = ?, NUMERODOC = ? WHERE EMPRESA = 1"_s,
                             {Fixture::kDueno.tipo, Fixture::kDueno.numero});
    base.Confirmar();
    abrir(kJuridica, [&](FRMPresentacion& v) {
        QVERIFY(v.TXTDNIInsc->text().isEmpty());
        QVERIFY(v.TXTApellidoInsc->isReadOnly());
        QTest::mouseClick(v.ABTNGuardar, Qt::LeftButton);
        v.BTNSalir->click();
    });
    QCOMPARE(valor(u"SELECT NUMERODOC || '|' || FECHA FROM PRESENTACUENTABANCARIA WHERE EMPRESA = 1"_s),
             Fixture::kPresidente.numero + u"|2023-04-20"_s);
    // The document set above stays in the row, next to the earlier capacity and date: saving with
    // no presenter on screen must not blank those columns.
    QCOMPARE(filasDatosEmp(Fixture::kJuridica),
             QStringList{u"A|O|DNI|17844563|PRESIDENTE|2024-04-15|S|2023-12-31"_s});
}

void TstFRMPresentacion::salir_data()
{
    QTest::addColumn<Respuesta>("respuesta");
    QTest::addColumn<bool>("sinFecha");
    QTest::addColumn<bool>("guardado");
    QTest::newRow("No descarta") << Respuesta::No << false << false;
    QTest::newRow("Sí guarda") << Respuesta::Si << false << true;
    // Yes without a date shows the notice and closes all the same, and the new tick is lost. A
    // database failure, in contrast, keeps the window open, as salirConFalloDeBaseQuedaAbierta
    // checks.
    QTest::newRow("Sí sin fecha cierra sin guardar") << Respuesta::Si << true << false;
}

void TstFRMPresentacion::salir()
{
    QFETCH(Respuesta, respuesta);
    QFETCH(bool, sinFecha);
    QFETCH(bool, guardado);
    BaseDePrueba base;
    DialogosGuion guion;
    // The question has to be scripted before the notice about the date, because that notice comes
    // from the save that the answer starts.
    guion.Mensaje(preguntaSalir(), respuesta);
    if (sinFecha)
        guion.Mensaje(aviso(u"Debe ingresar la fecha de presentación de datos."_s));
    abrir(kJuridica, [&](FRMPresentacion& v) {
        item(v, 2)->setCheckState(Qt::Checked);
        if (sinFecha) {
            v.TXTFechaPres->clear();
        }
        v.BTNSalir->click();
        // Checked within the steps, while the window object still exists; after abrir there is
        // nothing left to ask.
        QVERIFY(!v.isVisible());
    });
    QCOMPARE(guion.Pendientes(), 0);
    // Specialities 1 and 10 are stored from the start, so saving 2 as well makes three, and
    // otherwise there are still two.
    QCOMPARE(especialidades(Fixture::kJuridica).size(), guardado ? 3 : 2);
}

void TstFRMPresentacion::salirConFalloDeBaseQuedaAbierta()
{
    BaseDePrueba base;
    // RAISE(ABORT) undoes the failing UPDATE but leaves the earlier statements of its transaction
    // standing, so undoing those falls to the window and not to the trigger.
    base.conexion().Ejecutar(u"CREATE TRIGGER falla BEFORE UPDATE ON DATOSEMP "
                             "BEGIN SELECT RAISE(ABORT, 'registro bloqueado'); END"_s);
    base.Confirmar();
    DialogosGuion guion;
    // The question comes once for each click on BTNSalir, with the failure message in between.
    guion.Mensaje(preguntaSalir(), Respuesta::Si)
        .Mensaje(aviso(u"Error en la base de datos: registro bloqueado"_s))
        .Mensaje(preguntaSalir(), Respuesta::Si);
    abrir(kJuridica, [&](FRMPresentacion& v) {
        item(v, 2)->setCheckState(Qt::Checked);
        v.BTNSalir->click();
        // After a failed save the window has to stay open and still report changes; otherwise the
        // tick would be lost, or the second click would leave without asking.
        QVERIFY(v.isVisible());
        QVERIFY(v.Modificado());
        // Nothing of the failed save stays: the same save goes through once the database allows it.
        base.conexion().Ejecutar(u"DROP TRIGGER falla"_s);
        base.Confirmar();
        v.BTNSalir->click();
        QVERIFY(!v.isVisible());
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(especialidades(Fixture::kJuridica).size(), 3);
    // Exactly one row of the company is marked, so the second save did reach DATOSEMP and left no
    // duplicate behind.
    QCOMPARE(valor(u"SELECT COUNT(*) FROM DATOSEMP WHERE EMPRESA = 1 AND MODIFICADO = 'S'"_s), u"1"_s);
}

QTEST_MAIN(TstFRMPresentacion)
#include "tst_frmpresentacion.moc"
