#include "support/AlcanceTeclado.h"

#include "support/DialogosGuion.h"
#include "support/OrdenDeLectura.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The keys the user presses: the buttons and the toolbars' keys, shown and enabled.
QList<const QWidget*> teclas(const QWidget& ventana)
{
    QList<const QWidget*> halladas;
    for (const QAbstractButton* b : ventana.findChildren<QAbstractButton*>()) {
        if (b->window() != &ventana || !b->isVisibleTo(&ventana) || !b->isEnabled() ||
            b->objectName().startsWith(u"qt_"_s))
            continue;
        const auto* herramienta = qobject_cast<const QToolButton*>(b);
        if (qobject_cast<const QPushButton*>(b) ||
            (herramienta && herramienta->defaultAction() && qobject_cast<const QToolBar*>(b->parentWidget())))
            halladas << b;
    }
    return halladas;
}

bool esGrilla(const QWidget& control)
{
    return qobject_cast<const QAbstractItemView*>(&control) != nullptr;
}

// How many presses of Tab a control may keep: a grid, one for each of its cells and one for the row it
// starts; any other control none.
int tabsQueRetiene(const QWidget& control)
{
    const auto* grilla = qobject_cast<const QAbstractItemView*>(&control);
    if (!grilla || !grilla->model())
        return 0;
    return grilla->model()->rowCount() * grilla->model()->columnCount() + 1;
}

QList<QWidget*> paradas(QWidget& ventana)
{
    QList<QWidget*> halladas;
    for (QWidget* w = ventana.nextInFocusChain(); w && w != &ventana; w = w->nextInFocusChain())
        if (ParadaDeTab(*w, ventana) && !halladas.contains(w))
            halladas << w;
    return halladas;
}

// A box that refused its value kept the focus with its message, as it should: the user mends the value and
// goes on. The focus moves on to the next stop with a reason that runs no box's check.
QWidget* pasarDeLargo(QWidget& ventana, QWidget& cuadro, bool adelante)
{
    const QList<QWidget*> todas = paradas(ventana);
    const qsizetype i = todas.indexOf(&cuadro);
    if (i < 0 || todas.size() < 2)
        return nullptr;
    QWidget* siguiente = todas.at((i + (adelante ? 1 : todas.size() - 1)) % todas.size());
    siguiente->setFocus(Qt::PopupFocusReason);
    QCoreApplication::processEvents();
    return QApplication::focusWidget() == siguiente ? siguiente : nullptr;
}

// One round of Tab (or Shift+Tab) from the control with the focus until it comes back to it.
QStringList vuelta(QWidget& ventana, bool adelante)
{
    const QString tecla = adelante ? u"Tab"_s : u"Shift+Tab"_s;
    QWidget* inicio = QApplication::focusWidget();
    const QList<QWidget*> todas = paradas(ventana);
    int limite = 2;
    for (const QWidget* w : todas)
        limite += 1 + tabsQueRetiene(*w);
    QStringList faltas;
    QSet<const QWidget*> alcanzados{inicio};
    QHash<const QWidget*, int> retenidos;
    bool cerrada = todas.size() < 2;
    for (int i = 0; i < limite && !cerrada; ++i) {
        QWidget* antes = QApplication::focusWidget();
        DialogosGuion guion;
        guion.EstablecerAlFallar([](const QString&) {});
        QTest::keyClick(antes, adelante ? Qt::Key_Tab : Qt::Key_Backtab,
                        adelante ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::processEvents();
        const QStringList mensajes = guion.Fallas();
        // A grid shows no message for being passed by Tab; a box may refuse a value it was given.
        if (esGrilla(*antes))
            for (const QString& mensaje : mensajes)
                faltas << u"%1 en %2: %3"_s.arg(tecla, NombreDeControl(*antes, ventana), mensaje);
        QWidget* ahora = QApplication::focusWidget();
        if (ahora && ahora == antes && !esGrilla(*ahora) && !mensajes.isEmpty())
            ahora = pasarDeLargo(ventana, *ahora, adelante);
        else if (ahora && ahora == antes && ++retenidos[ahora] > tabsQueRetiene(*ahora)) {
            faltas << u"%1 no sale de %2"_s.arg(tecla, NombreDeControl(*ahora, ventana));
            return faltas;
        }
        if (!ahora || ahora->window() != &ventana) {
            faltas << u"%1 en %2 deja la ventana"_s.arg(tecla, NombreDeControl(*antes, ventana));
            return faltas;
        }
        alcanzados << ahora;
        cerrada = ahora == inicio && antes != inicio;
    }
    if (!cerrada)
        faltas << u"%1 no vuelve a %2"_s.arg(tecla, NombreDeControl(*inicio, ventana));
    for (const QWidget* t : teclas(ventana))
        if (!alcanzados.contains(t))
            faltas << u"%1 no llega a %2"_s.arg(tecla, NombreDeControl(*t, ventana));
    return faltas;
}

QString faltasEnLaPagina(QWidget& ventana)
{
    QWidget* foco = QApplication::focusWidget();
    if (!foco || !ParadaDeTab(*foco, ventana)) {
        const QList<QWidget*> todas = paradas(ventana);
        foco = todas.isEmpty() ? nullptr : todas.first();
        if (!foco)
            return teclas(ventana).isEmpty() ? QString() : u"ningún control toma el foco"_s;
        foco->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    QStringList faltas = vuelta(ventana, true);
    foco->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    faltas << vuelta(ventana, false);
    return faltas.join(u'\n');
}

} // namespace

QString FaltasDeAlcance(QWidget& ventana)
{
    const QPointer<QWidget> foco = QApplication::focusWidget();
    const QString faltas = EnCadaPestana(ventana, [&ventana] { return faltasEnLaPagina(ventana); });
    if (foco && foco != QApplication::focusWidget()) {
        foco->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    return faltas;
}
