/*
 * Drives dialogs with synthetic keys and clicks and returns the faults as text, one a line. Two of
 * the checks work on a window already shown; the thorough one opens copy after copy through its
 * caller and compares what Enter and a click do to equal copies. Steps that may raise messages run
 * inside mensajesDe, which hands the messages back for comparison instead of failing the test.
 * Since widgets die with their copy, a box is known between copies by its index and by the state
 * the dialog was put in.
 */
#include "support/ReglasTeclado.h"

#include "common/ventanas/DialogoRegistro.h"
#include "common/ventanas/TeclasVentana.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString nombre(const QWidget* w)
{
    if (!w)
        return u"ninguno"_s;
    const QString clase = QString::fromUtf8(w->metaObject()->className());
    return w->objectName().isEmpty() ? clase : w->objectName() + u" ("_s + clase + u')';
}

// The messages a step shows, each answered with the button that changes nothing.
QStringList mensajesDe(const std::function<void()>& paso)
{
    // Nothing is scripted, so whatever a step shows ends up in Fallas(). The empty callback takes
    // the place of failing the test, because here the messages are a result to compare.
    DialogosGuion guion;
    guion.EstablecerAlFallar([](const QString&) {});
    paso();
    // Messages raised by queued events must appear while this script is still in force.
    QCoreApplication::processEvents();
    return guion.Fallas();
}

// The boxes of a dialog, in the same order on every copy; not the box inside a drop-down list or a number.
QList<QLineEdit*> cuadros(const QDialog& dialogo)
{
    QList<QLineEdit*> todos;
    for (QLineEdit* cuadro : dialogo.findChildren<QLineEdit*>()) {
        const QWidget* padre = cuadro->parentWidget();
        if (!qobject_cast<const QComboBox*>(padre) && !qobject_cast<const QAbstractSpinBox*>(padre))
            todos << cuadro;
    }
    return todos;
}

bool deEscritura(const QLineEdit* cuadro, const QDialog& dialogo)
{
    // isVisibleTo asks whether the box would show with the dialog, so a box on a hidden panel is
    // left out.
    return cuadro->isVisibleTo(&dialogo) && cuadro->isEnabled() && !cuadro->isReadOnly();
}

// The states a dialog is tried in: 0 as it opens, 1 with every check box ticked, 2 and on with one of its
// options chosen.
int estados(const QDialog& dialogo)
{
    // A dialog with three radio buttons has five states, 0 to 4; the button at index k is chosen
    // in state k + 2.
    return 2 + int(dialogo.findChildren<QRadioButton*>().size());
}

void preparar(QDialog& dialogo, int estado)
{
    if (estado == 1) {
        // Clicking, unlike setChecked, also runs the handlers of the clicked signal. The
        // conditions are read as the loop advances, so a box enabled by an earlier tick is ticked
        // too, and one already ticked is not clicked off.
        for (QCheckBox* marca : dialogo.findChildren<QCheckBox*>())
            if (marca->isVisibleTo(&dialogo) && marca->isEnabled() && !marca->isChecked())
                marca->click();
    } else if (estado >= 2) {
        QRadioButton* opcion = dialogo.findChildren<QRadioButton*>().value(estado - 2);
        if (opcion && opcion->isVisibleTo(&dialogo) && opcion->isEnabled())
            opcion->click();
    }
    QCoreApplication::processEvents();
}

// The outcome of one trial, compared field by field between Enter and click. The messages include
// those raised while the dialog was being put in its state, which both trials go through alike.
struct Desenlace
{
    QStringList mensajes;
    bool abierto = true;
    bool aceptado = false;
    QString foco; // where the focus stayed in a dialog left open
};

// One value typed in one box of a new copy, then Enter in the box or a click on the key.
Desenlace probar(const AbrirRegistro& abrir, const TeclaAceptar& aceptar, int estado, int caja,
                 const QString& texto, bool enter)
{
    Desenlace d;
    abrir([&](QDialog& dialogo) {
        d.mensajes = mensajesDe([&] {
            preparar(dialogo, estado);
            QLineEdit* cuadro = cuadros(dialogo).value(caja);
            if (!cuadro)
                return;
            Escribir(cuadro, texto);
            if (enter)
                QTest::keyClick(cuadro, Qt::Key_Return);
            else
                Clic(aceptar(dialogo));
        });
        // Read before the reject below, which would close the dialog and overwrite its result. The
        // result counts only once the dialog has closed.
        d.abierto = dialogo.isVisible();
        d.aceptado = !d.abierto && dialogo.result() == QDialog::Accepted;
        if (d.abierto)
            d.foco = nombre(QApplication::focusWidget());
        // The step has to leave its copy closed; a message shown on cancelling is dropped, as it
        // is not part of the outcome.
        if (d.abierto)
            mensajesDe([&] { dialogo.reject(); });
    });
    return d;
}

} // namespace

QWidget* PrimerCuadroDeEscritura(const QWidget& ventana)
{
    // One turn of the focus chain, which is circular and ends back at the window. A widget with a
    // focus proxy is passed over: it hands the focus on, so it could not be the focus widget
    // FaltasDeRegistro compares with.
    for (QWidget* w = ventana.nextInFocusChain(); w && w != &ventana; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&ventana) && w->isEnabled() &&
            !w->focusProxy() && CuadroDeEscritura(w))
            return w;
    return nullptr;
}

QString FaltasDeRegistro(QDialog& dialogo, QAbstractButton* aceptar)
{
    QWidget* primero = PrimerCuadroDeEscritura(dialogo);
    if (!primero)
        return {};
    QStringList faltas;
    if (QApplication::focusWidget() != primero)
        faltas << u"abre con el foco en %1, no en su primer cuadro %2"_s.arg(
            nombre(QApplication::focusWidget()), nombre(primero));
    // Sets the focus even if the dialog opened elsewhere, so that a wrong opening focus and a
    // wrong Enter can both be reported in one run.
    primero->setFocus(Qt::TabFocusReason);
    const QStringList porEnter = mensajesDe([&] { QTest::keyClick(primero, Qt::Key_Return); });
    // With the dialog gone there is nothing left to click. The accepted result, -1, is checked
    // just for a DialogoRegistro; another class of dialog gives a null cast and passes.
    if (!dialogo.isVisible()) {
        const auto* registro = dynamic_cast<const DialogoRegistro*>(&dialogo);
        if (registro && registro->ModalResult() != -1)
            faltas << u"Enter en %1 cerró el diálogo sin aceptarlo"_s.arg(nombre(primero));
        return faltas.join(u'\n');
    }
    const QStringList porClic = mensajesDe([&] { Clic(aceptar); });
    if (porClic != porEnter || !dialogo.isVisible())
        faltas << u"Enter en %1: «%2»; «%3»: «%4»%5"_s.arg(nombre(primero), porEnter.join(u" / "_s),
                                                           aceptar->text(), porClic.join(u" / "_s),
                                                           dialogo.isVisible() ? QString() : u", cerrado"_s);
    return faltas.join(u'\n');
}

QString FaltaDeEnterEnTecla(QDialog& ventana)
{
    QPushButton* salir = nullptr;
    QList<QPushButton*> teclas;
    for (QPushButton* b : ventana.findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(&ventana) || !b->isEnabled())
            continue;
        teclas << b;
        // The mnemonic mark is dropped before comparing, so "&Salir" matches "Salir".
        const QString texto = b->text().remove(u'&');
        if (!salir && (texto == u"Salir"_s || texto == u"Cancelar"_s))
            salir = b;
    }
    // Hidden and disabled keys were skipped above, so a window whose other keys are disabled
    // counts as having one key.
    if (!salir && teclas.size() == 1)
        salir = teclas.front();
    if (!salir) {
        // A window without keys (the preview's toolbar) closes by its close box and Esc alone.
        ventana.done(QDialog::Rejected);
        return teclas.isEmpty() ? QString() : u"sin tecla que la cierre"_s;
    }
    salir->setFocus(Qt::TabFocusReason);
    const QStringList mensajes = mensajesDe([&] { QTest::keyClick(salir, Qt::Key_Return); });
    if (!ventana.isVisible())
        return {};
    ventana.done(QDialog::Rejected);
    return u"Enter en «%1» no la cerró%2"_s.arg(
        salir->text(), mensajes.isEmpty() ? QString() : u" ("_s + mensajes.join(u" / "_s) + u')');
}

// Works in three rounds: the first copy gives the number of states and the box names, one copy per
// state finds where each box first takes typing, and then each value is tried on two fresh copies.
// Three such boxes in a dialog with two radio buttons open 1 + 4 + 3 × 6 × 2 = 41 copies, so a
// value added to the list is paid for twice per box.
QString FaltasDeEnterAlAceptar(const AbrirRegistro& abrir, const TeclaAceptar& aceptar)
{
    // Each box in the first state where the user can type in it.
    int n = 0;
    QStringList nombres;
    // The step must have run by the time abrir returns, since n and nombres are used right after.
    abrir([&](QDialog& dialogo) {
        n = estados(dialogo);
        for (const QLineEdit* cuadro : cuadros(dialogo))
            nombres << nombre(cuadro);
        mensajesDe([&] { dialogo.reject(); });
    });
    QList<std::pair<int, int>> probadas; // state, box
    // Sized by the first copy; the loop below stops at this size, so boxes that appear later in a
    // certain state are not tried.
    QList<bool> vistas(nombres.size(), false);
    for (int estado = 0; estado < n; ++estado) {
        abrir([&](QDialog& dialogo) {
            mensajesDe([&] { preparar(dialogo, estado); });
            const auto todos = cuadros(dialogo);
            for (int i = 0; i < todos.size() && i < vistas.size(); ++i) {
                if (!vistas.at(i) && deEscritura(todos.at(i), dialogo)) {
                    vistas[i] = true;
                    probadas << std::pair{estado, i};
                }
            }
            mensajesDe([&] { dialogo.reject(); });
        });
    }
    QStringList faltas;
    const QStringList valores{u"1e17"_s, u"-1"_s, u"150"_s, u"L90"_s, u"1.500.000"_s, u"abc"_s};
    for (const auto& [estado, caja] : probadas) {
        for (const QString& texto : valores) {
            const Desenlace clic = probar(abrir, aceptar, estado, caja, texto, false);
            const Desenlace enter = probar(abrir, aceptar, estado, caja, texto, true);
            const bool igual = enter.mensajes == clic.mensajes && enter.abierto == clic.abierto &&
                               enter.aceptado == clic.aceptado && enter.foco == clic.foco;
            // Excuses one difference: a silent click that leaves the dialog open while Enter
            // accepts it. If the click showed a message, the difference is still a fault.
            const bool guardaYQueda = clic.abierto && clic.mensajes.isEmpty() && enter.aceptado;
            if (igual || guardaYQueda)
                continue;
            const auto fin = [](const Desenlace& d) {
                return d.abierto    ? u"abierto, foco en "_s + d.foco
                       : d.aceptado ? u"aceptado"_s
                                    : u"cerrado"_s;
            };
            faltas << u"«%1» en %2: Enter «%3», %4; clic «%5», %6"_s.arg(
                texto, nombres.value(caja), enter.mensajes.join(u" / "_s), fin(enter),
                clic.mensajes.join(u" / "_s), fin(clic));
        }
    }
    return faltas.join(u'\n');
}
