#include "common/base/Formato.h"
#include "common/base/MDLTipos.h"
#include "common/base/Modal.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/CuadrosRequeridos.h"
#include "common/ventanas/GrillaEditable.h"
#include "common/ventanas/LargoTecleado.h"
#include "common/ventanas/ReglaFecha.h"
#include "common/ventanas/ValorIntacto.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(Formato::Rango)

using namespace Qt::StringLiterals;

namespace {

// A window with two date boxes, a free box and a button that never checks (like "Cancelar").
struct Ventana : QWidget
{
    CajaFecha* fecha = new CajaFecha(this);
    CajaFecha* otra = new CajaFecha(this);
    QLineEdit* libre = new QLineEdit(this);
    QPushButton* cancelar = new QPushButton(u"Cancelar"_s, this);
    QPushButton* aceptar = new QPushButton(u"Aceptar"_s, this);

    Ventana()
    {
        auto* l = new QVBoxLayout(this);
        for (QWidget* w :
             {static_cast<QWidget*>(fecha), static_cast<QWidget*>(otra), static_cast<QWidget*>(libre),
              static_cast<QWidget*>(cancelar), static_cast<QWidget*>(aceptar)})
            l->addWidget(w);
        fecha->EstablecerMensajes(u"La fecha de inscripción no es válida."_s);
        otra->EstablecerMensajes(u"La fecha de vencimiento no es válida."_s);
        SinComprobarSalida(cancelar);
    }
};

Dialogos::Mensaje info(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Informacion};
}

// Lets the check that follows a focus change run.
void asentar()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class TstCajas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void mayusculasAlEscribir_data();
    void mayusculasAlEscribir();
    void mayusculasNoCambiaLoPegado();
    void mayusculasConMetodoDeEntrada();
    void decimalConComa();
    void decimalRedondeaSoloLoTecleado_data();
    void decimalRedondeaSoloLoTecleado();
    void celdaIntactaComoSeGuardo();
    void decimalSinMilesAlEntrar_data();
    void decimalSinMilesAlEntrar();
    void enteroRechazaFraccion_data();
    void enteroRechazaFraccion();
    void plazoDeLicitacion_data();
    void plazoDeLicitacion();

    void reglaFecha_data();
    void reglaFecha();

    void fechaAlSalir_data();
    void fechaAlSalir();
    void fechaRechazadaNoRebotaEntreCajas();
    void botonSinComprobarNoRetieneNiOlvida();
    void comprobacionPendienteAntesDeAceptar();
    void comprobacionAdicionalTrasFechaValida();
    void salidaHaciaOtraVentana_data();
    void salidaHaciaOtraVentana();
    void mascaraYSeleccionAlEntrar();
    void intactaMientrasMuestraLoCargado();
    void valorYTextoCargadosVanJuntos();

    void requeridosPintadosYUnMensaje();
    void requeridosAmarillosDesdeElInicio();
    void aspectoDeLaVentana();

    // A box's length limits typing, never a text the program shows in it.
    void largoLimitaSoloLoTecleado_data();
    void largoLimitaSoloLoTecleado();
};

void TstCajas::initTestCase()
{
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
}

void TstCajas::mayusculasAlEscribir_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("queda");
    QTest::newRow("letras") << u"perez"_s << u"PEREZ"_s;
    QTest::newRow("acentos y eñe") << u"núñez josé"_s << u"NÚÑEZ JOSÉ"_s;
    QTest::newRow("cifras y signos") << u"av. 9 de julio 1.234"_s << u"AV. 9 DE JULIO 1.234"_s;
    QTest::newRow("ya mayúsculas") << u"QERN"_s << u"QERN"_s;
}

void TstCajas::mayusculasAlEscribir()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, queda);
    CajaMayusculas caja;
    Teclear(&caja, tecleado);
    QCOMPARE(caja.text(), queda);
}

void TstCajas::mayusculasNoCambiaLoPegado()
{
    CajaMayusculas caja;
    Teclear(&caja, u"san "_s);
    QApplication::clipboard()->setText(u"martín"_s);
    caja.paste();
    Teclear(&caja, u" sur"_s);
    QCOMPARE(caja.text(), u"SAN martín SUR"_s);
}

void TstCajas::mayusculasConMetodoDeEntrada()
{
    CajaMayusculas caja;
    caja.setFocus();
    QInputMethodEvent compuesto;
    compuesto.setCommitString(u"é"_s);
    QCoreApplication::sendEvent(&caja, &compuesto);
    QCOMPARE(caja.text(), u"É"_s);
}

void TstCajas::decimalConComa()
{
    CajaDecimal caja;
    Teclear(&caja, u"1234.5"_s);
    QCOMPARE(caja.text(), u"1234,5"_s);
    QCOMPARE(MDLTipos::NumeroASql(caja.text()), u"1234.5"_s);
    QTest::keyClick(&caja, Qt::Key_Period, Qt::KeypadModifier);
    QCOMPARE(caja.text(), u"1234,5,"_s);
    // A pasted text keeps its dots: "1.000" is a thousand, as in the input box of a figure.
    CajaDecimal pegada;
    QApplication::clipboard()->setText(u"1.000"_s);
    QTest::keyClick(&pegada, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pegada.text(), u"1.000"_s);
    QCOMPARE(Formato::NumeroPlano(pegada.Cifra().value_or(Decimal(0))), u"1000"_s);
}

void TstCajas::decimalRedondeaSoloLoTecleado_data()
{
    QTest::addColumn<QString>("guardado"); // the text the window sets, as stored
    QTest::addColumn<QString>("tecleado"); // typed in its place; "" leaves it untouched
    QTest::addColumn<QString>("alSalir");
    QTest::addColumn<QString>("cifra"); // what the box reads, as typed
    QTest::newRow("guardado con milésimos") << u"1234,567"_s << QString() << u"1234,567"_s << u"1234,567"_s;
    QTest::newRow("guardado con miles") << u"1.234,567"_s << QString() << u"1.234,567"_s << u"1234,567"_s;
    QTest::newRow("tecleado con milésimos") << u"1234,567"_s << u"1234.565"_s << u"1234,56"_s << u"1234,56"_s;
    QTest::newRow("tecleado el mismo") << u"1234,567"_s << u"1234,567"_s << u"1234,57"_s << u"1234,57"_s;
}

// An amount box left without typing keeps the stored text it shows and reads it with every decimal; what
// is typed is rounded to the cent, and the box still counts as edited once it shows the rounded figure.
void TstCajas::decimalRedondeaSoloLoTecleado()
{
    QFETCH(QString, guardado);
    QFETCH(QString, tecleado);
    QFETCH(QString, alSalir);
    QFETCH(QString, cifra);
    QWidget v;
    auto* monto = new CajaDecimal(&v);
    auto* otra = new QLineEdit(&v);
    auto* l = new QVBoxLayout(&v);
    l->addWidget(monto);
    l->addWidget(otra);
    monto->EstablecerDecimales(2);
    monto->setText(guardado);
    QVERIFY(MostrarActiva(&v));
    monto->setFocus();
    if (!tecleado.isEmpty()) {
        monto->selectAll();
        Teclear(monto, tecleado);
    }
    QTest::keyClick(monto, Qt::Key_Tab);
    asentar();
    QCOMPARE(QApplication::focusWidget(), otra);
    QCOMPARE(monto->text(), alSalir);
    QTest::keyClick(otra, Qt::Key_Backtab); // in and out again, with nothing typed
    QTest::keyClick(monto, Qt::Key_Tab);
    QCOMPARE(monto->text(), alSalir);
    QCOMPARE(monto->isModified(), !tecleado.isEmpty());
    QCOMPARE(monto->Cifra(), Decimal::Leer(cifra));
}

// A grid's cell tells typing from a text the window set, as a box does: a stored figure passed through is
// neither rounded nor edited; typing marks the cell and rounds it as it is left; Esc puts back the text
// and the mark it had; Delete, answered by the window, edits it.
void TstCajas::celdaIntactaComoSeGuardo()
{
    QWidget v;
    auto* g = new GrillaEditable({u"CUENTA"_s, u"VALOR"_s}, &v);
    auto* l = new QVBoxLayout(&v);
    l->addWidget(g);
    g->EstablecerColumnaEditable(1);
    g->EstablecerDecimales(1, 2);
    g->ReemplazarAlEscribir();
    connect(g, &GrillaEditable::TeclaSoltada, g, [g](int tecla) {
        if (tecla == Qt::Key_Delete)
            g->EstablecerTextoActual(u"0"_s);
    });
    for (const QString& valor : {u"1234,567"_s, u"0,125"_s, u"7"_s})
        g->AgregarFila({u"A"_s, valor});
    QVERIFY(MostrarActiva(&v));
    g->setFocus();
    g->IrACelda(0, 1);
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Down);
    QCOMPARE(g->Texto(0, 1), u"1234,567"_s);
    QCOMPARE(g->Texto(1, 1), u"0,125"_s);
    QVERIFY(!g->FilaModificada(0) && !g->FilaModificada(1));

    g->IrACelda(1, 1);
    QTest::keyClicks(g, u"2.345"_s);
    QTest::keyClick(g, Qt::Key_Escape);
    QCOMPARE(g->Texto(1, 1), u"0,125"_s);
    QVERIFY(!g->CeldaModificada(1, 1));
    QTest::keyClicks(g, u"2.345"_s);
    QTest::keyClick(g, Qt::Key_Up);
    QCOMPARE(g->Texto(1, 1), u"2,34"_s);
    QVERIFY(g->CeldaModificada(1, 1));
    QVERIFY(!g->CeldaModificada(1, 0));

    g->IrACelda(2, 1);
    QTest::keyClick(g, Qt::Key_Delete);
    QCOMPARE(g->Texto(2, 1), u"0"_s);
    QVERIFY(g->FilaModificada(2));
    g->EstablecerTexto(2, 1, u"7"_s); // shown again as stored
    QVERIFY(!g->FilaModificada(2));
}

void TstCajas::decimalSinMilesAlEntrar_data()
{
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<QString>("alVolver"); // the text once the box is entered again; "" when refused
    QTest::newRow("importe con miles") << u"1.234.567,50"_s << u"1234567,50"_s;
    QTest::newRow("puntos sueltos") << u"1.2.3"_s << QString();
    QTest::newRow("punto decimal pegado") << u"12.34"_s << QString();
    QTest::newRow("cero antes del punto") << u"0.500"_s << QString();
}

// A budget box shown with thousands is edited plain; a pasted text it refuses keeps its dots and stays
// refused when the box takes the focus back, so it is never stored as the figure without them.
void TstCajas::decimalSinMilesAlEntrar()
{
    QFETCH(QString, pegado);
    QFETCH(QString, alVolver);
    QWidget v;
    auto* monto = new CajaDecimal(&v);
    auto* otra = new QLineEdit(&v);
    auto* l = new QVBoxLayout(&v);
    l->addWidget(monto);
    l->addWidget(otra);
    monto->EstablecerDecimales(2);
    monto->QuitarMilesAlEntrar();
    ComprobarAlSalir(monto, [monto] {
        if (monto->Admite())
            return true;
        dialogos().Informar(u"El Monto del Presupuesto no es un número válido."_s, QString());
        return false;
    });
    QVERIFY(MostrarActiva(&v));
    otra->setFocus();
    QApplication::clipboard()->setText(pegado);
    QTest::keyClick(otra, Qt::Key_Tab); // into the budget
    monto->selectAll();
    monto->paste();
    DialogosGuion guion;
    const int vueltas = alVolver.isEmpty() ? 2 : 1;
    for (int i = 0; i < vueltas; ++i) {
        if (alVolver.isEmpty())
            guion.Mensaje(info(u"El Monto del Presupuesto no es un número válido."_s));
        QTest::keyClick(monto, Qt::Key_Tab);
        asentar();
    }
    if (alVolver.isEmpty()) {
        QCOMPARE(QApplication::focusWidget(), monto);
        QCOMPARE(monto->text(), pegado);
        QVERIFY(!monto->Cifra());
        QCOMPARE(guion.Mostrados().size(), 2);
        return;
    }
    QCOMPARE(QApplication::focusWidget(), otra);
    QTest::keyClick(otra, Qt::Key_Backtab);
    QCOMPARE(monto->text(), alVolver);
    QVERIFY(monto->Cifra() == Decimal::DeCentavos(123456750));
}

void TstCajas::enteroRechazaFraccion_data()
{
    QTest::addColumn<Formato::Rango>("rango");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("admitido");
    QTest::newRow("año 2,5") << Formato::kEntero16 << u"2,5"_s << false;
    QTest::newRow("año 2,0") << Formato::kEntero16 << u"2,0"_s << true;
    QTest::newRow("año 2006") << Formato::kEntero16 << u"2006"_s << true;
    QTest::newRow("mes 1,5") << Formato::kMes << u"1,5"_s << false;
}

void TstCajas::plazoDeLicitacion_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("admitido");
    QTest::newRow("medio día o mes") << u"0,5"_s << false;
    QTest::newRow("cero") << u"0"_s << false;
    QTest::newRow("uno") << u"1"_s << true;
    QTest::newRow("una parte pasado el primero") << u"1,5"_s << true;
}

// A tender's term counts at least one whole day or month, and keeps a part past the first as typed: a
// term below one would give no free capacity.
void TstCajas::plazoDeLicitacion()
{
    QFETCH(QString, tecleado);
    QFETCH(bool, admitido);
    CajaDecimal caja;
    caja.EstablecerRango(RangosColumnas::kPlazoLicitacion.rango);
    Teclear(&caja, tecleado);
    QCOMPARE(caja.Admite(), admitido);
    QCOMPARE(caja.Cifra().has_value(), admitido);
    if (admitido)
        QCOMPARE(caja.Cifra()->TextoC(), Formato::LeerCifra(tecleado)->TextoC());
}

// A box of whole numbers refuses a fraction as the import of the company data file does, instead of
// storing it rounded while it shows the fraction.
void TstCajas::enteroRechazaFraccion()
{
    QFETCH(Formato::Rango, rango);
    QFETCH(QString, tecleado);
    QFETCH(bool, admitido);
    CajaDecimal caja;
    caja.EstablecerRango(rango);
    caja.EstablecerDecimales(0);
    Teclear(&caja, tecleado);
    QCOMPARE(caja.Admite(), admitido);
    QCOMPARE(caja.Cifra().has_value(), admitido);
    QCOMPARE(Formato::LeerCifra(tecleado, rango, 0).has_value(), admitido);
    QTest::keyClick(&caja, Qt::Key_Return);
    QCOMPARE(caja.text(), tecleado); // what it shows is what it was given, or refused
}

void TstCajas::reglaFecha_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("longitudPrimero");
    QTest::addColumn<bool>("vaciaPermitida");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QString>("queda");
    using R = ReglaFecha::Resultado;
    QTest::newRow("válida") << u"03/04/2001"_s << false << true << int(R::Valida) << u"03/04/2001"_s;
    QTest::newRow("31 de febrero") << u"31/02/2006"_s << false << true << int(R::NoValida) << u"31/02/2006"_s;
    QTest::newRow("un dígito: formato") << u"1/2/2006"_s << false << true << int(R::Formato) << u"1/2/2006"_s;
    QTest::newRow("año corto: formato") << u"01/02/06"_s << false << true << int(R::Formato) << u"01/02/06"_s;
    QTest::newRow("vacía") << QString() << false << true << int(R::Vacia) << QString();
    QTest::newRow("máscara") << u"dd/mm/yyyy"_s << false << true << int(R::Vacia) << u"dd/mm/yyyy"_s;
    QTest::newRow("letras mezcladas se limpian")
        << u"1a2/0b5/2003x"_s << false << true << int(R::Valida) << u"12/05/2003"_s;
    QTest::newRow("sólo letras") << u"ab/cd/efgh"_s << false << true << int(R::NoValida) << u"//"_s;
    QTest::newRow("corta e inválida: validez primero")
        << u"9/99/99"_s << false << true << int(R::NoValida) << u"9/99/99"_s;
    QTest::newRow("corta e inválida: longitud primero")
        << u"9/99/99"_s << true << true << int(R::Formato) << u"9/99/99"_s;
    QTest::newRow("longitud primero, 10 inválida")
        << u"31/02/2006"_s << true << true << int(R::NoValida) << u"31/02/2006"_s;
    QTest::newRow("vacía no permitida") << QString() << false << false << int(R::NoValida) << QString();
}

void TstCajas::reglaFecha()
{
    QFETCH(QString, texto);
    QFETCH(bool, longitudPrimero);
    QFETCH(bool, vaciaPermitida);
    QFETCH(int, resultado);
    QFETCH(QString, queda);
    ReglaFecha::Opciones o;
    o.orden = longitudPrimero ? ReglaFecha::Orden::LongitudPrimero : ReglaFecha::Orden::ValidezPrimero;
    o.vaciaPermitida = vaciaPermitida;
    const auto c = ReglaFecha::Comprobar(texto, o);
    QCOMPARE(int(c.resultado), resultado);
    QCOMPARE(c.texto, queda);
}

void TstCajas::fechaAlSalir_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("queda");
    const QString noValida = u"La fecha de inscripción no es válida."_s;
    const QString formato = u"La fecha de inscripción no es válida. Formato válido: dd/mm/yyyy"_s;
    QTest::newRow("válida") << u"03/04/2001"_s << QString() << u"03/04/2001"_s;
    QTest::newRow("31 de febrero") << u"31/02/2006"_s << noValida << u"31/02/2006"_s;
    QTest::newRow("un dígito") << u"3/4/2001"_s << formato << u"3/4/2001"_s;
    QTest::newRow("limpiada y aceptada") << u"1a2/0b5/2003x"_s << QString() << u"12/05/2003"_s;
    QTest::newRow("letras") << u"ab/cd/efgh"_s << noValida << u"//"_s;
    QTest::newRow("máscara") << u"dd/mm/yyyy"_s << QString() << u"dd/mm/yyyy"_s;
    QTest::newRow("vacía") << QString() << QString() << QString();
}

void TstCajas::fechaAlSalir()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, mensaje);
    QFETCH(QString, queda);
    Ventana v;
    QVERIFY(MostrarActiva(&v));
    DialogosGuion guion;
    if (!mensaje.isEmpty())
        guion.Mensaje(info(mensaje));
    v.fecha->setFocus();
    v.fecha->setText(tecleado);
    QTest::keyClick(v.fecha, Qt::Key_Tab);
    asentar();
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(v.fecha->text(), queda);
    QCOMPARE(QApplication::focusWidget(), mensaje.isEmpty() ? static_cast<QWidget*>(v.otra) : v.fecha);
}

void TstCajas::fechaRechazadaNoRebotaEntreCajas()
{
    Ventana v;
    QVERIFY(MostrarActiva(&v));
    v.otra->setText(u"99/99/9999"_s);
    DialogosGuion guion;
    guion.Mensaje(info(u"La fecha de inscripción no es válida."_s));
    v.fecha->setFocus();
    Teclear(v.fecha, u"31/02/2006"_s);
    QTest::keyClick(v.fecha, Qt::Key_Tab); // into the other bad box
    asentar();
    QCOMPARE(QApplication::focusWidget(), v.fecha);
    QCOMPARE(guion.Mostrados().size(), 1);

    // Mended, the user moves on; the other box is checked only when he leaves it.
    v.fecha->setText(u"28/02/2006"_s);
    QTest::keyClick(v.fecha, Qt::Key_Tab);
    asentar();
    QCOMPARE(QApplication::focusWidget(), v.otra);
    QCOMPARE(guion.Mostrados().size(), 1);
    guion.Mensaje(info(u"La fecha de vencimiento no es válida."_s));
    QTest::mouseClick(v.aceptar, Qt::LeftButton);
    asentar();
    QCOMPARE(QApplication::focusWidget(), v.otra);
    QCOMPARE(guion.Mostrados().size(), 2);
}

// A box left for a control that never checks ("Cancelar") keeps the user free to leave, and stays pending:
// the key that acts on the boxes checks it first, wherever the focus is.
void TstCajas::botonSinComprobarNoRetieneNiOlvida()
{
    Ventana v;
    QVERIFY(MostrarActiva(&v));
    bool aceptado = false;
    QObject::connect(v.aceptar, &QPushButton::clicked, &v, [&] { aceptado = ComprobarSalidaPendiente(); });
    DialogosGuion guion;
    v.fecha->setFocus();
    Teclear(v.fecha, u"31/02/2006"_s);
    QTest::mouseClick(v.cancelar, Qt::LeftButton);
    asentar();
    QCOMPARE(QApplication::focusWidget(), v.cancelar);
    QCOMPARE(guion.Mostrados().size(), 0);

    guion.Mensaje(info(u"La fecha de inscripción no es válida."_s));
    QTest::mouseClick(v.aceptar, Qt::LeftButton);
    QVERIFY(!aceptado);
    QCOMPARE(QApplication::focusWidget(), v.fecha);
    asentar();
    QCOMPARE(guion.Mostrados().size(), 1); // checked once

    // Mended, the same click acts.
    v.fecha->selectAll();
    Teclear(v.fecha, u"28/02/2006"_s);
    QTest::mouseClick(v.aceptar, Qt::LeftButton);
    QVERIFY(aceptado);
}

void TstCajas::comprobacionPendienteAntesDeAceptar()
{
    Ventana v;
    QVERIFY(MostrarActiva(&v));
    DialogosGuion guion;
    guion.Mensaje(info(u"La fecha de inscripción no es válida. Formato válido: dd/mm/yyyy"_s));
    v.fecha->setFocus();
    Teclear(v.fecha, u"1/2/2006"_s);
    v.aceptar->setFocus(Qt::MouseFocusReason); // the press of a click, before its release
    QVERIFY(!ComprobarSalidaPendiente());      // what "Aceptar" asks first
    QCOMPARE(QApplication::focusWidget(), v.fecha);
    asentar();
    QCOMPARE(guion.Mostrados().size(), 1); // checked once
    // Still refused by the next "Aceptar", though the box was not left again.
    guion.Mensaje(info(u"La fecha de inscripción no es válida. Formato válido: dd/mm/yyyy"_s));
    QVERIFY(!ComprobarSalidaPendiente());
    QCOMPARE(guion.Mostrados().size(), 2);
}

void TstCajas::comprobacionAdicionalTrasFechaValida()
{
    Ventana v;
    QVERIFY(MostrarActiva(&v));
    int llamadas = 0;
    v.fecha->EstablecerComprobacionAdicional([&] {
        ++llamadas;
        return v.fecha->Fecha() <= QDate(2020, 1, 1);
    });
    v.fecha->setFocus();
    {
        DialogosGuion guion;
        guion.Mensaje(info(u"La fecha de inscripción no es válida."_s));
        v.fecha->setText(u"31/02/2006"_s);
        QTest::keyClick(v.fecha, Qt::Key_Tab);
        asentar();
    }
    QCOMPARE(llamadas, 0);
    DialogosGuion guion;
    v.fecha->setText(u"01/01/2021"_s);
    QTest::keyClick(v.fecha, Qt::Key_Tab);
    asentar();
    QCOMPARE(llamadas, 1);
    QCOMPARE(QApplication::focusWidget(), v.fecha);
    v.fecha->setText(u"01/01/2019"_s);
    QTest::keyClick(v.fecha, Qt::Key_Tab);
    asentar();
    QCOMPARE(QApplication::focusWidget(), v.otra);
}

// A box left for a control that opens a window of its own (a drop-down list chosen with the mouse, a key
// whose dialog opens) is checked once that window closes, as if Tab had left it; nothing is told while
// it is open, and the check runs once.
void TstCajas::salidaHaciaOtraVentana_data()
{
    QTest::addColumn<bool>("lista");
    QTest::newRow("lista desplegable") << true;
    QTest::newRow("diálogo de una tecla") << false;
}

void TstCajas::salidaHaciaOtraVentana()
{
    QFETCH(bool, lista);
    Ventana v;
    auto* estado = new QComboBox(&v);
    estado->addItems({u"Excelente"_s, u"Bueno"_s, u"Regular"_s});
    estado->setCurrentIndex(-1);
    v.layout()->addWidget(estado);
    auto* abrir = new QPushButton(u"Agregar..."_s, &v);
    v.layout()->addWidget(abrir);
    VentanasGuion ventanas;
    DialogosGuion guion;
    QObject::connect(abrir, &QPushButton::clicked, &v, [&v] {
        QDialog d(&v);
        auto* cerrar = new QPushButton(u"Aceptar"_s, &d);
        QObject::connect(cerrar, &QPushButton::clicked, &d, &QDialog::accept);
        EjecutarModal(d);
    });
    QVERIFY(MostrarActiva(&v));
    v.fecha->setFocus();
    Teclear(v.fecha, u"31/02/2006"_s);
    guion.Mensaje(info(u"La fecha de inscripción no es válida."_s));
    if (lista) {
        ElegirConRaton(estado, u"Bueno"_s);
        QCOMPARE(estado->currentText(), u"Bueno"_s);
    } else {
        ventanas.Esperar<QDialog>([&guion](QDialog& d) {
            asentar(); // the user takes his time in the dialog
            QVERIFY(guion.Mostrados().isEmpty());
            Pulsar(d.findChild<QPushButton*>());
        });
        QTest::mouseClick(abrir, Qt::LeftButton); // quick: the dialog opens before the check runs
    }
    asentar();
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(guion.Mostrados().size(), 1);
    QCOMPARE(QApplication::focusWidget(), v.fecha);
    QCOMPARE(ventanas.Pendientes(), 0);
}

void TstCajas::mascaraYSeleccionAlEntrar()
{
    Ventana v;
    v.fecha->MascaraAlEntrar(true);
    QVERIFY(MostrarActiva(&v));
    v.libre->setFocus();
    QCOMPARE(v.fecha->text(), u"dd/mm/yyyy"_s); // the box was entered when the window opened
    v.fecha->clear();
    v.fecha->setFocus(Qt::MouseFocusReason);
    asentar();
    QCOMPARE(v.fecha->text(), u"dd/mm/yyyy"_s);
    QVERIFY(v.fecha->Vacia());
    QVERIFY(!v.fecha->Fecha().isValid());
    Teclear(v.fecha, u"05/03/2024"_s); // replaces the selected placeholder
    QCOMPARE(v.fecha->text(), u"05/03/2024"_s);
    QCOMPARE(v.fecha->Fecha(), QDate(2024, 3, 5));
}

// A box counts as edited once it shows another text than it was loaded with, whoever put it there (a
// look-up sets a text without typing); the box's own cleaning of a stored text, or a text typed back to the
// one loaded, leaves it untouched.
void TstCajas::intactaMientrasMuestraLoCargado()
{
    Ventana v;
    v.fecha->setText(u" 01/02/2022"_s);
    v.libre->setText(u"CARGADO"_s);
    ValorIntacto::Tomar(&v);
    QVERIFY(MostrarActiva(&v));
    v.fecha->setFocus();
    PasarA(v.libre);
    QCOMPARE(v.fecha->text(), u"01/02/2022"_s);
    QVERIFY(!ValorIntacto::Editado(v.fecha));
    QVERIFY(!ValorIntacto::Editado(v.libre));
    v.libre->setText(u"BUSCADO"_s);
    QVERIFY(!v.libre->isModified());
    QVERIFY(ValorIntacto::Editado(v.libre));
    v.libre->selectAll();
    Teclear(v.libre, u"CARGADO"_s);
    QVERIFY(!ValorIntacto::Editado(v.libre));
    Teclear(v.fecha, u"X"_s);
    QVERIFY(ValorIntacto::Editado(v.fecha));
}

// A box carries the text it was loaded with and the stored value it stands for, from its first read on: a
// later change of the window's copy never reaches it, a refused write changes neither, and a write kept
// makes both what the box gave, its own cleaning of the text included.
void TstCajas::valorYTextoCargadosVanJuntos()
{
    Ventana v;
    v.fecha->setText(u"01/02/2022"_s);
    ValorIntacto::Tomar(&v);
    QVERIFY(MostrarActiva(&v));
    const auto leer = [&](const QString& copia) {
        return ValorIntacto::Valor(v.fecha, QString(u"leída "_s + v.fecha->text().trimmed()), copia);
    };
    QCOMPARE(leer(u"guardada"_s), u"guardada"_s);
    QCOMPARE(leer(u"copia cambiada"_s), u"guardada"_s);

    v.fecha->setFocus();
    v.fecha->selectAll();
    Teclear(v.fecha, u"03/04/2023"_s);
    QCOMPARE(leer(u"guardada"_s), u"leída 03/04/2023"_s);
    ValorIntacto::Descartar(&v);
    v.fecha->selectAll();
    Teclear(v.fecha, u"01/02/2022"_s);
    QCOMPARE(leer(u"otra"_s), u"guardada"_s);

    v.fecha->setText(u" 03/04/2023"_s); // put there by the window
    QCOMPARE(leer(u"guardada"_s), u"leída 03/04/2023"_s);
    PasarA(v.libre); // the box cleans its text: " 03/04/2023" → "03/04/2023"
    QCOMPARE(v.fecha->text(), u"03/04/2023"_s);
    ValorIntacto::Confirmar(&v);
    QVERIFY(!ValorIntacto::Editado(v.fecha));
    QCOMPARE(leer(u"guardada"_s), u"leída 03/04/2023"_s);
    v.fecha->setFocus();
    v.fecha->selectAll();
    Teclear(v.fecha, u"01/02/2022"_s);
    QVERIFY(ValorIntacto::Editado(v.fecha));
    QCOMPARE(leer(u"guardada"_s), u"leída 01/02/2022"_s);
}

void TstCajas::requeridosPintadosYUnMensaje()
{
    QWidget w;
    auto* nombre = new QLineEdit(&w);
    auto* fecha = new CajaFecha(&w);
    auto* tipo = new QComboBox(&w);
    tipo->addItems({u"DNI"_s, u"CI"_s, u"LE"_s});
    tipo->setCurrentIndex(-1);
    fecha->MostrarMascara();
    nombre->setText(u"ANA"_s);
    CuadrosRequeridos requeridos;
    requeridos.Agregar(nombre);
    requeridos.Agregar(fecha);
    requeridos.Agregar(tipo);

    DialogosGuion guion;
    guion.Mensaje(info(u"Ingrese todos los datos señalados con amarillo."_s));
    QVERIFY(!requeridos.Comprobar(u"Ingrese todos los datos señalados con amarillo."_s));
    QCOMPARE(Aspecto::FondoDe(nombre), Aspecto::kCompleto);
    QCOMPARE(Aspecto::FondoDe(fecha), Aspecto::kRequerido);
    QCOMPARE(Aspecto::FondoDe(tipo), Aspecto::kRequerido);

    fecha->setText(u"01/02/2003"_s);
    tipo->setCurrentIndex(0);
    QVERIFY(requeridos.Comprobar(u"Ingrese todos los datos señalados con amarillo."_s));
    QCOMPARE(Aspecto::FondoDe(fecha), Aspecto::kCompleto);
    QCOMPARE(Aspecto::FondoDe(tipo), Aspecto::kCompleto);
    QCOMPARE(guion.Mostrados().size(), 1);
}

void TstCajas::requeridosAmarillosDesdeElInicio()
{
    QLineEdit a, b;
    b.setText(u"X"_s);
    CuadrosRequeridos requeridos;
    requeridos.Agregar(&a);
    requeridos.Agregar(&b);
    requeridos.PintarTodos();
    QCOMPARE(Aspecto::FondoDe(&a), Aspecto::kRequerido);
    QCOMPARE(Aspecto::FondoDe(&b), Aspecto::kRequerido);
    QCOMPARE(Aspecto::kRequerido, QColor(255, 255, 225));
}

void TstCajas::aspectoDeLaVentana()
{
    QWidget w;
    auto* etiqueta = new QLabel(u"Nombre:"_s, &w);
    auto* caja = new QLineEdit(&w);
    Aspecto::Aplicar(&w);
    auto* tarde = new QLineEdit(&w); // a box added after the look was applied
    QCOMPARE(w.palette().color(QPalette::Window), QColor(255, 224, 192));
    QCOMPARE(etiqueta->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(caja->palette().color(QPalette::Text), QColor(128, 0, 0));
    QCOMPARE(tarde->palette().color(QPalette::Text), QColor(128, 0, 0));
}

void TstCajas::largoLimitaSoloLoTecleado_data()
{
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<int>("borrados"); // Backspace pressed at the end, before typing
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("queda");
    QTest::newRow("guardado más largo, sin tocar") << u"32767"_s << 0 << QString() << u"32767"_s;
    QTest::newRow("guardado más largo: no se alarga") << u"32767"_s << 0 << u"8"_s << u"32767"_s;
    QTest::newRow("acortado: no vuelve a pasar el límite") << u"-1000"_s << 1 << u"99"_s << u"-100"_s;
    QTest::newRow("acortado dentro del límite") << u"32767"_s << 3 << u"45"_s << u"3245"_s;
    QTest::newRow("guardado dentro del límite") << u"12"_s << 0 << u"345"_s << u"1234"_s;
}

void TstCajas::largoLimitaSoloLoTecleado()
{
    QFETCH(QString, mostrado);
    QFETCH(int, borrados);
    QFETCH(QString, tecleado);
    QFETCH(QString, queda);
    QWidget ventana;
    auto* caja = new QLineEdit(&ventana);
    LimitarTecleo(caja, 4);
    ventana.show();
    caja->setFocus();
    MostrarTexto(caja, mostrado);
    QCOMPARE(caja->text(), mostrado);
    caja->end(false);
    for (int i = 0; i < borrados; ++i)
        QTest::keyClick(caja, Qt::Key_Backspace);
    QTest::keyClicks(caja, tecleado);
    QCOMPARE(caja->text(), queda);
    // A text pasted over the whole box is cut as typing is: to the limit, or to the longer text the box
    // holds.
    caja->selectAll();
    QApplication::clipboard()->setText(u"1234567"_s);
    caja->paste();
    QCOMPARE(caja->text(), u"1234567"_s.left(std::max(qsizetype(4), queda.size())));
}

QTEST_MAIN(TstCajas)
#include "tst_cajas.moc"
