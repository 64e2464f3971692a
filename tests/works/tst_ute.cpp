/*
 * Checks how the shares of a joint venture are entered, compared and stored, mostly by driving the
 * real dialogs. A test queues the expected messages in DialogosGuion and a handler for each
 * expected window in VentanasGuion, then shows the dialog, and the handlers click and type in it
 * while it is open. Both queues must be filled before the dialog is shown, and Pendientes being 0
 * afterwards proves that the expected windows did appear. The stored rows are then read back with
 * SQL. The ReglasUte tests call the comparison rules directly, without windows or a database.
 */
#include "common/base/Conexion.h"
#include "common/base/Modal.h"
#include "common/base/RangoNumerico.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaMayusculas.h"
#include "support/BaseOcupada.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"
#include "works/FRMEmpUTE.h"
#include "works/FRMNuevaObra.h"
#include "works/FRMUte.h"
#include "works/ReglasUte.h"
#include "works/SelectorLugar.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// A message with the application's title and no icon. Title and icon are part of the expected
// message, so those shown with the information icon are written out in full instead.
Dialogos::Mensaje simple(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

const QString kIngrese = u"Ingrese las empresas que participan en la ute."_s;
const QString kSupera = u"El porcentaje ingresado supera al que resta."_s;
const QString kNoCubren = u"Los porcentajes ingresados no cubren el 100% de la obra."_s;

// Queues the answer to one partner dialog; nothing is shown yet. Calls must be made in the order
// in which the dialogs will open.
void socio(VentanasGuion& ventanas, const QString& nombre, const QString& porcentaje)
{
    // Captures by copy because the dialog opens after this function has returned, when its
    // reference parameters may no longer be valid.
    ventanas.Esperar<FRMUte>([=](FRMUte& d) {
        // A failed QCOMPARE returns from this lambda only: the steps below it are skipped, and the
        // test function goes on.
        QCOMPARE(d.windowTitle(), u"UTE..."_s);
        d.TXTNombre->setText(nombre);
        d.TXTporcentaje->setText(porcentaje);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
}

// The joint venture of the company's finished work, shown on c until it closes: its ModalResult.
int mostrarUteTerminada(Conexion& c)
{
    FRMEmpUTE d;
    // The empty designation names no work to copy shares from, and the own share is given as 0
    // because this work already has its shares stored.
    d.EstablecerCodigo(Fixture::kJuridica, Fixture::kObraTerminadaJuridica, QString(), 0);
    d.EstablecerConexion(&c);
    d.Mostrar();
    return d.ModalResult();
}

} // namespace

// In these tests a ModalResult of -1 means the dialog was accepted and 0 that it was cancelled.
class TstUte : public QObject
{
    Q_OBJECT

private slots:
    void porcentajesDelDialogo_data();
    void porcentajesDelDialogo();
    void socioTecleado();
    void modificarRespetaElRestante();
    void restanteSinRedondear_data();
    void restanteSinRedondear();
    void agregarSinRestante_data();
    void agregarSinRestante();
    void obraNuevaNoSeGuardaSinPorcentajes();
    void copiarSociosDeOtraObra();
    void porcentajeGuardadoQueNoEsNumero();
    void baseOcupadaConservaLaEdicion_data();
    void baseOcupadaConservaLaEdicion();
    void baseOcupadaAlAgregarLaPropia();
};

// Shares are compared as figures, whatever the order the database sums them in.
void TstUte::porcentajesDelDialogo_data()
{
    QTest::addColumn<QString>("propio");
    QTest::addColumn<QStringList>("socios");
    QTest::addColumn<QStringList>("rechazos"); // per partner: the refusal, or empty when stored
    QTest::addColumn<bool>("cierra");

    // The company's 40 leaves 60, so 70 is refused and the second partner's 60 completes the 100.
    // A refused partner still uses up one scripted dialog.
    QTest::newRow("40 y 70 supera") << u"40"_s << QStringList{u"70"_s, u"60"_s}
                                    << QStringList{kSupera, QString()} << true;
    // The sum is 99,99: both partners are accepted, but the dialog does not close on a total short
    // of 100.
    QTest::newRow("3 x 33,33") << u"33,33"_s << QStringList{u"33,33"_s, u"33,33"_s}
                               << QStringList{QString(), QString()} << false;
    QTest::newRow("0,1 + 32,2 + 67,7")
        << u"0,1"_s << QStringList{u"32,2"_s, u"67,7"_s} << QStringList{QString(), QString()} << true;
    QTest::newRow("16,4 + 47,8 + 35,8")
        << u"16,4"_s << QStringList{u"47,8"_s, u"35,8"_s} << QStringList{QString(), QString()} << true;
    // 16,4 and 47,8 make 64,2, which leaves 35,8; the last partner is over by one hundredth and is
    // refused.
    QTest::newRow("35,81 sobre 35,8")
        << u"16,4"_s << QStringList{u"47,8"_s, u"35,81"_s} << QStringList{QString(), kSupera} << false;
    QTest::newRow("0,375 sobre 99,625")
        << u"99,625"_s << QStringList{u"0,375"_s} << QStringList{QString()} << true;
    // The remainder is 0,375. Rounded to two decimals it would be 0,38 and this share would pass,
    // so the row fails if rounding is brought in.
    QTest::newRow("0,38 sobre 99,625")
        << u"99,625"_s << QStringList{u"0,38"_s} << QStringList{kSupera} << false;
    // An own share over 100 is told on accepting, with the same words as a sum that falls short:
    // the total has to be exactly 100.
    QTest::newRow("propia de 150") << u"150"_s << QStringList{} << QStringList{} << false;
}

void TstUte::porcentajesDelDialogo()
{
    QFETCH(QString, propio);
    QFETCH(QStringList, socios);
    QFETCH(QStringList, rechazos);
    QFETCH(bool, cierra);

    BaseDePrueba base;
    DialogosGuion guion;
    // Messages are queued in the order they appear: the invitation on opening, one for each
    // refused partner, and the complaint about the total on accepting.
    guion.Mensaje(simple(kIngrese));
    for (const QString& r : rechazos)
        if (!r.isEmpty())
            guion.Mensaje(simple(r));
    if (!cierra)
        guion.Mensaje(simple(kNoCubren));
    VentanasGuion ventanas;
    // Capturing by reference works here because the handler runs inside Mostrar, while the locals
    // of this test are still alive.
    ventanas.Esperar<FRMEmpUTE>([&](FRMEmpUTE& d) {
        QCOMPARE(d.windowTitle(), u"Unión de Empresa..."_s);
        // The company itself is already listed in the first row before any partner is added.
        QCOMPARE(d.DGRDUte->rowCount(), 1);
        QCOMPARE(d.DGRDUte->item(0, 0)->text(), Fixture::kRazonSocialJuridica);
        for (int i = 0; i < socios.size(); ++i)
            QTest::mouseClick(d.CBAgregar, Qt::LeftButton);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        // A refused total leaves the dialog open, so it has to be cancelled for Mostrar to return.
        if (!cierra)
            QTest::mouseClick(d.BotonCancelar(), Qt::LeftButton);
    });
    for (int i = 0; i < socios.size(); ++i)
        socio(ventanas, u"SOCIO "_s + QString::number(i + 1), socios[i]);

    FRMEmpUTE d;
    d.EstablecerCodigo(Fixture::kJuridica, Fixture::kObraEnEjecucionJuridica, QString(),
                       *Decimal::Leer(propio));
    d.EstablecerConexion(&base.conexion());
    d.Mostrar();
    // A handler that never ran would also never have made its checks, so an empty queue is part of
    // the result.
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(d.ModalResult(), cierra ? -1 : 0);
    // Only accepted partners have a share, beside the company's own; a showing cancelled with no partner
    // added leaves the work without shares, as it was.
    const qint64 guardados = std::count(rechazos.begin(), rechazos.end(), QString());
    // Cancelling does not undo partners already accepted. The 3 x 33,33 row is cancelled and still
    // leaves three rows: two partners and the company.
    const bool quedan = cierra || guardados > 0;
    QCOMPARE(
        base.conexion()
            .Valor(u"SELECT COUNT(*) FROM OBRAUTE WHERE IDOBRA = ?"_s, {Fixture::kObraEnEjecucionJuridica})
            .toLongLong(),
        quedan ? guardados + 1 : 0);
    if (quedan)
        QCOMPARE(base.conexion()
                     .Valor(u"SELECT PORCENTAJE FROM OBRAUTE WHERE IDOBRA = ? AND EMPRESA = ?"_s,
                            {Fixture::kObraEnEjecucionJuridica, Fixture::kUtePropia})
                     .toDouble(),
                 Decimal::Leer(propio)->ADouble());
}

// A partner typed from the keyboard alone: the dialog opens in the name, Tab goes to the share and
// Enter accepts.
void TstUte::socioTecleado()
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMUte>([](FRMUte&) {
        // The focused widget is asked for again at each step because Tab moves the focus; this
        // also checks the tab order.
        Teclear(QApplication::focusWidget(), u"constructora sur"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Teclear(QApplication::focusWidget(), u"40.5"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    FRMUte d;
    EjecutarModal(d);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(d.ModalResult(), -1);
    // The name was typed in lower case and comes back in capitals.
    QCOMPARE(d.devolverdatosUte().Nombre, u"CONSTRUCTORA SUR"_s);
    // The typed point acts as the decimal separator, so the share is 40.5 and not 405.
    QCOMPARE(d.devolverdatosUte().Porcentaje.TextoC(), u"40.5"_s);
}

void TstUte::modificarRespetaElRestante()
{
    // The fixture's joint venture: the company 60, its partner 40. Lowering the company to 55 leaves 5:
    // the partner may go to 45, not to 45,01; a new name renames the partner company itself.
    BaseDePrueba base;
    Conexion& c = base.conexion();
    c.Ejecutar(u"UPDATE OBRAUTE SET PORCENTAJE = 55 WHERE IDOBRA = ? AND EMPRESA = ?"_s,
               {Fixture::kObraTerminadaJuridica, Fixture::kUtePropia});
    DialogosGuion guion;
    // Changing a share has its own refusal text, different from the one for a new partner.
    guion.Mensaje(simple(kIngrese))
        .Mensaje(simple(u"El porcentaje ingresado hará que el total supere el 100%"_s));
    VentanasGuion ventanas;
    // The two clicks on CMDModificar meet the two partner handlers queued below, in that order:
    // the first tries 45,01 and the second 45.
    ventanas.Esperar<FRMEmpUTE>([](FRMEmpUTE& d) {
        QCOMPARE(d.DGRDUte->item(1, 0)->text(), Fixture::kRazonSocialAsociada);
        d.DGRDUte->setCurrentCell(1, 0);
        QTest::mouseClick(d.CMDModificar, Qt::LeftButton);
        d.DGRDUte->setCurrentCell(1, 0);
        QTest::mouseClick(d.CMDModificar, Qt::LeftButton);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMUte>([](FRMUte& d) {
        QCOMPARE(d.TXTporcentaje->text(), u"40"_s);
        d.TXTporcentaje->setText(u"45,01"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMUte>([](FRMUte& d) {
        d.TXTNombre->setText(u"HORMIGONES DEL OESTE S.A."_s);
        d.TXTporcentaje->setText(u"45"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    QCOMPARE(mostrarUteTerminada(c), -1);
    QCOMPARE(ventanas.Pendientes(), 0);
    // The name is read from EMPRESAUTE under the partner's id, which has not changed: the existing
    // company was renamed and no second one stands in for it.
    QCOMPARE(c.Valor(u"SELECT RAZONSOCIAL FROM EMPRESAUTE WHERE ID = ?"_s, {Fixture::kUteSocio}).toString(),
             u"HORMIGONES DEL OESTE S.A."_s);
    QCOMPARE(c.Valor(u"SELECT PORCENTAJE FROM OBRAUTE WHERE IDOBRA = ? AND EMPRESA = ?"_s,
                     {Fixture::kObraTerminadaJuridica, Fixture::kUteSocio})
                 .toDouble(),
             45.0);
}

// Shares are compared as the decimals they are, their sums exact: exactly the remainder passes, however
// many decimals it has; any share past it is refused, the largest too.
void TstUte::restanteSinRedondear_data()
{
    QTest::addColumn<QString>("porcentaje");
    QTest::addColumn<QString>("asignado");
    QTest::addColumn<bool>("supera");
    // 100 less 99,625 is 0,375. A share equal to the remainder does not exceed it; 0,376 in the
    // next row does, by one thousandth.
    QTest::newRow("0,375 con 99,625 asignado") << u"0,375"_s << u"99,625"_s << false;
    QTest::newRow("0,376 con 99,625 asignado") << u"0,376"_s << u"99,625"_s << true;
    QTest::newRow("35,8 sobre la suma de 16,4 y 47,8") << u"35,8"_s << u"64,2"_s << false;
    QTest::newRow("150 sin nada asignado") << u"150"_s << u"0"_s << true;
    // The points group thousands. A number this large must still be compared by its value.
    QTest::newRow("1e17") << u"100.000.000.000.000.000"_s << u"0"_s << true;
    // A negative share is below any remainder, so this rule lets it pass. The value also lies
    // outside the range of a 64-bit integer.
    QTest::newRow("-1e20") << u"-100.000.000.000.000.000.000"_s << u"0"_s << false;
}

namespace {

// The text must be one that Leer can read, since its optional result is dereferenced without a
// check.
Decimal cifra(const QString& texto)
{
    return *Decimal::Leer(texto);
}

} // namespace

void TstUte::restanteSinRedondear()
{
    QFETCH(QString, porcentaje);
    QFETCH(QString, asignado);
    QFETCH(bool, supera);
    QCOMPARE(ReglasUte::SuperaRestante(cifra(porcentaje), cifra(asignado)), supera);
    // A share changed from 0 is compared the same.
    QCOMPARE(ReglasUte::SuperaAlModificar(cifra(porcentaje), 0, cifra(asignado)), supera);
}

void TstUte::agregarSinRestante_data()
{
    QTest::addColumn<QString>("asignado");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("99,99") << u"99,99"_s << QString();
    // Rounded to two decimals this sum would be 100 and adding would be refused; as an exact
    // figure it still leaves room.
    QTest::newRow("99,996: quedan 0,004") << u"99,996"_s << QString();
    // Exactly 100 and more than 100 are told with different messages, so the boundary needs a row
    // on either side.
    QTest::newRow("suma de 100") << u"100"_s
                                 << u"No hay suficiente porcentaje restante de la obra para ser llevado a "
                                    "cabo por su empresa"_s;
    QTest::newRow("100,01") << u"100,01"_s
                            << u"El 100% de construccion de la Obra ya se encuentra asignado"_s;
    QTest::newRow("150") << u"150"_s << u"El 100% de construccion de la Obra ya se encuentra asignado"_s;
}

void TstUte::agregarSinRestante()
{
    QFETCH(QString, asignado);
    QFETCH(QString, mensaje);
    const auto m = ReglasUte::SinRestante(cifra(asignado));
    // Checks first that a message is given exactly when one is expected; otherwise a missing one
    // would skip the block below unnoticed.
    QCOMPARE(m.has_value(), !mensaje.isEmpty());
    if (m) {
        QCOMPARE(m->texto, mensaje);
        QCOMPARE(m->icono, Dialogos::Icono::Informacion);
        QCOMPARE(m->titulo, QString());
    }
}

void TstUte::obraNuevaNoSeGuardaSinPorcentajes()
{
    // Declining the shares of a new joint venture goes back to the editor, with nothing committed.
    BaseDePrueba base;
    base.Confirmar();
    DialogosGuion guion;
    // The first invitation belongs to the dialog that is cancelled, the next message to the return
    // to the editor, and the last invitation to the second attempt.
    guion.Mensaje(simple(kIngrese))
        .Mensaje({u"Debe ingresar los porcentajes de la ute"_s, QString(), Dialogos::Icono::Informacion})
        .Mensaje(simple(kIngrese));
    VentanasGuion ventanas;
    QString id;
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        QVERIFY(!e.CMDUte->isVisibleTo(&e));
        // The id is available before anything is saved. It is kept outside the handler to look for
        // the work's rows during and after the edit.
        id = e.RetornarIdObra();
        e.TXTNombreObra->setText(u"PLAZA CENTRAL"_s);
        // This type of work needs no client, so the form can be accepted without choosing one.
        e.CBTipoObra->setCurrentIndex(e.CBTipoObra->findText(u"Cuenta Propia"_s));
        e.TXTPlazo->setText(u"6"_s);
        e.TXTMonto->setText(u"1000"_s);
        e.DCEspecialidad->setCurrentIndex(0);
        e.Lugar->DCProvincia->setCurrentIndex(e.Lugar->DCProvincia->findText(u"VALDORA"_s));
        e.Lugar->DCLocalidad->setCurrentIndex(e.Lugar->DCLocalidad->findText(u"VALDORA"_s));
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
        QVERIFY(e.isVisible());
        // A second connection sees committed rows only. The editor's own connection could also
        // show rows still pending in its transaction.
        Conexion otra;
        QCOMPARE(otra.Valor(u"SELECT COUNT(*) FROM OBRA WHERE ID = ?"_s, {id}).toInt(), 0);
        // The second attempt opens the partners dialog again, where the 60 added to the company's
        // 40 completes the total.
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMEmpUTE>([](FRMEmpUTE& d) { QTest::mouseClick(d.BotonCancelar(), Qt::LeftButton); });
    ventanas.Esperar<FRMEmpUTE>([](FRMEmpUTE& d) {
        QTest::mouseClick(d.CBAgregar, Qt::LeftButton);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    socio(ventanas, u"SOCIO"_s, u"60"_s);
    FRMNuevaObra editor;
    editor.CargarFecha(QDate(2020, 3, 1), Fixture::kJuridica);
    // The 40 is the company's own share, the figure read back for kUtePropia at the end.
    editor.EstablecerModo(0, true, 40);
    editor.MostrarFormulario(base.conexion(), false);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(editor.ModalResult(), -1);
    // A fresh connection again, so the sum of 100 proves that the work's shares were committed.
    Conexion otra;
    QCOMPARE(otra.Valor(u"SELECT SUM(PORCENTAJE) FROM OBRAUTE WHERE IDOBRA = ?"_s, {id}).toDouble(), 100.0);
    QCOMPARE(otra.Valor(u"SELECT PORCENTAJE FROM OBRAUTE WHERE IDOBRA = ? AND EMPRESA = ?"_s,
                        {id, Fixture::kUtePropia})
                 .toDouble(),
             40.0);
}

void TstUte::copiarSociosDeOtraObra()
{
    // The shares of the work of that designation, the company's among them, come over once: showing the
    // dialog again adds nothing, and the company's own share handed in is not needed.
    BaseDePrueba base;
    Conexion& c = base.conexion();
    VentanasGuion ventanas;
    // One handler for each of the two showings below. Both expect two rows, so a second copy of
    // the shares would be caught here.
    for (int i = 0; i < 2; ++i)
        ventanas.Esperar<FRMEmpUTE>([](FRMEmpUTE& d) {
            QCOMPARE(d.DGRDUte->rowCount(), 2);
            QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        });
    FRMEmpUTE d;
    // The designation picks the work to copy from. The 10 is the own share handed in, which must
    // give way to the copied 60.
    d.EstablecerCodigo(Fixture::kJuridica, Fixture::kObraEnEjecucionJuridica,
                       u"PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO VALDORA - LA PUNTILLA"_s, 10);
    d.EstablecerConexion(&c);
    // Mostrar answers 1 when the dialog could be shown; the last test of this class gets 0.
    QCOMPARE(d.Mostrar(), 1);
    QCOMPARE(d.Mostrar(), 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Ordering by company makes the rows comparable as a list, whatever order they were written
    // in.
    QSqlQuery q = c.Consulta(u"SELECT EMPRESA, PORCENTAJE FROM OBRAUTE WHERE IDOBRA = ? ORDER BY EMPRESA"_s,
                             {Fixture::kObraEnEjecucionJuridica});
    QStringList filas;
    while (q.next())
        filas << u"%1 %2"_s.arg(q.value(0).toInt()).arg(q.value(1).toDouble());
    QCOMPARE(filas, (QStringList{u"%1 60"_s.arg(Fixture::kUtePropia), u"%1 40"_s.arg(Fixture::kUteSocio)}));
}

// A partner's share stored as a text opens the joint venture all the same: its row and its dialog show it
// as stored, and both refuse it, naming the partner, until a number is typed.
void TstUte::porcentajeGuardadoQueNoEsNumero()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    c.Ejecutar(u"UPDATE OBRAUTE SET PORCENTAJE = 'abc' WHERE IDOBRA = ? AND EMPRESA = ?"_s,
               {Fixture::kObraTerminadaJuridica, Fixture::kUteSocio});
    const Dialogos::Mensaje rechazo =
        simple(u"El valor del porcentaje guardado para la empresa %1 no es un "
               u"número válido: «abc». Corríjalo antes de continuar."_s.arg(Fixture::kRazonSocialAsociada));
    DialogosGuion guion;
    // The refusal is expected twice: once from the partners dialog when it is accepted with the
    // bad share, and once from the partner's own dialog.
    guion.Mensaje(simple(kIngrese)).Mensaje(rechazo).Mensaje(rechazo);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEmpUTE>([](FRMEmpUTE& d) {
        QCOMPARE(d.DGRDUte->item(1, 1)->text(), u"abc"_s);
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        d.DGRDUte->setCurrentCell(1, 0);
        Clic(d.CMDModificar);
        // The grid shows the corrected share as soon as the partner's dialog has closed, and only
        // then can the total be accepted.
        QCOMPARE(d.DGRDUte->item(1, 1)->text(), u"40"_s);
        Clic(d.BotonAceptar());
    });
    ventanas.Esperar<FRMUte>([](FRMUte& d) {
        QCOMPARE(d.TXTporcentaje->text(), u"abc"_s);
        // Accepting without touching the share must leave the dialog open, so that the number can
        // be typed in the same showing.
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        Escribir(d.TXTporcentaje, u"40"_s);
        Clic(d.BotonAceptar());
    });
    QCOMPARE(mostrarUteTerminada(c), -1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(c.Valor(u"SELECT PORCENTAJE FROM OBRAUTE WHERE IDOBRA = ? AND EMPRESA = ?"_s,
                     {Fixture::kObraTerminadaJuridica, Fixture::kUteSocio})
                 .toDouble(),
             40.0);
}

void TstUte::baseOcupadaConservaLaEdicion_data()
{
    QTest::addColumn<bool>("modificar");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("guardado"); // counts the rows that hold the edit
    // The query looks for name and share together, so a write that stored only one of them counts
    // as none.
    QTest::newRow("socio nuevo") << false << u"No se pudo agregar la empresa."_s
                                 << u"SELECT COUNT(*) FROM OBRAUTE U JOIN EMPRESAUTE E ON E.ID = U.EMPRESA "
                                    "WHERE E.RAZONSOCIAL = 'CONSTRUCTORA SUR' AND U.PORCENTAJE = 5"_s;
    // The changed partner takes its own 40 plus the 5 that are left, which makes 45; a new partner
    // can have only the 5.
    QTest::newRow("socio modificado")
        << true << u"No se pudo modificar la empresa."_s
        << u"SELECT COUNT(*) FROM OBRAUTE U JOIN EMPRESAUTE E ON E.ID = U.EMPRESA "
           "WHERE E.RAZONSOCIAL = 'CONSTRUCTORA SUR' AND U.PORCENTAJE = 45"_s;
}

// Another program holds the database: "Aceptar" of the partner's dialog tells it once, in the partners
// dialog's words, and stays open with the typed partner; accepted again once the database is free, the
// partner is written and listed.
void TstUte::baseOcupadaConservaLaEdicion()
{
    QFETCH(bool, modificar);
    QFETCH(QString, mensaje);
    QFETCH(QString, guardado);
    // The fixture's joint venture, the company lowered to 55: the partner's 40 leaves 5.
    BaseDePrueba base;
    Conexion& c = base.conexion();
    c.Ejecutar(u"UPDATE OBRAUTE SET PORCENTAJE = 55 WHERE IDOBRA = ? AND EMPRESA = ?"_s,
               {Fixture::kObraTerminadaJuridica, Fixture::kUtePropia});
    // Commits the lowered share, so that the contested write starts with no change of the test's
    // own pending.
    base.Confirmar();
    DialogosGuion guion;
    // The busy message is queued once only, although accepting is tried twice.
    guion.Mensaje(simple(kIngrese)).Mensaje(MensajeBaseOcupada(mensaje));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMEmpUTE>([modificar](FRMEmpUTE& d) {
        if (modificar)
            d.DGRDUte->setCurrentCell(1, 0);
        Clic(modificar ? d.CMDModificar : d.CBAgregar);
        // The click returns after the partner's dialog has closed, so the grid already holds the
        // result: a change keeps the two rows and an addition makes three.
        QCOMPARE(d.DGRDUte->rowCount(), modificar ? 2 : 3);
        QCOMPARE(d.DGRDUte->item(modificar ? 1 : 2, 0)->text(), u"CONSTRUCTORA SUR"_s);
        Clic(d.BotonAceptar());
    });
    ventanas.Esperar<FRMUte>([modificar](FRMUte& d) {
        Escribir(d.TXTNombre, u"CONSTRUCTORA SUR"_s);
        Escribir(d.TXTporcentaje, modificar ? u"45"_s : u"5"_s);
        // The callback checks that the typed name and share are still in the boxes, so the user
        // need not type them again.
        AceptarConBaseOcupada(d, [&] {
            QCOMPARE(d.TXTNombre->text(), u"CONSTRUCTORA SUR"_s);
            QCOMPARE(d.TXTporcentaje->text(), modificar ? u"45"_s : u"5"_s);
        });
    });
    QCOMPARE(mostrarUteTerminada(c), -1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Exactly one row: the failed attempt followed by the successful one must not leave the
    // partner twice.
    QCOMPARE(c.Valor(guardado).toInt(), 1);
}

// A work without shares held by another program as the dialog opens: the company's own share is not
// written, the failure is told as a write's and the dialog is not shown; nothing is left.
void TstUte::baseOcupadaAlAgregarLaPropia()
{
    BaseDePrueba base;
    base.Confirmar();
    // A picture of the stored cells before the attempt, compared at the end to show that the
    // failed write changed nothing.
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    guion.Mensaje(MensajeBaseOcupada(u"No se pudo guardar las empresas de la UTE."_s));
    // The dialog gets a connection of its own, apart from the one that will hold the database.
    Conexion c;
    FRMEmpUTE d;
    d.EstablecerCodigo(Fixture::kJuridica, Fixture::kObraEnEjecucionJuridica, QString(), 0);
    d.EstablecerConexion(&c);
    {
        // The write begun on this connection blocks the dialog's until the end of the block. No
        // window handler is queued, because no dialog should open.
        Conexion otroPrograma;
        otroPrograma.IniciarEscritura();
        QCOMPARE(d.Mostrar(), 0);
    }
    QCOMPARE(guion.Pendientes(), 0);
    // The failed write must not leave a transaction open on the connection, which outlives the
    // dialog's attempt.
    QVERIFY(!c.EnTransaccion());
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
}

QTEST_MAIN(TstUte)
#include "tst_ute.moc"
