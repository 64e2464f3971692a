#include "common/ventanas/OrdenTabulacion.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace {

// A control that takes the focus itself, or through one of its own (a combo box through its text), is
// one stop; a frame or a picker stands for the controls inside it, in their Tab order.
QList<QWidget*> paradas(QWidget* control)
{
    if ((control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
        return {control};
    QList<QWidget*> dentro;
    QWidget* ventana = control->window();
    for (QWidget* w = ventana->nextInFocusChain(); w && w != ventana; w = w->nextInFocusChain())
        if (control->isAncestorOf(w) && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus))
            dentro.append(w);
    return dentro;
}

} // namespace

void OrdenTabulacion(const QList<QWidget*>& controles)
{
    QList<QWidget*> orden;
    for (QWidget* control : controles)
        orden.append(paradas(control));
    for (qsizetype i = 1; i < orden.size(); ++i)
        QWidget::setTabOrder(orden.at(i - 1), orden.at(i));
}

void TabulacionAlFinal(const QList<QWidget*>& controles)
{
    for (QWidget* control : controles) {
        QWidget* ventana = control->window();
        // Tab order only links controls that take the focus.
        QWidget* ultimo = ventana->previousInFocusChain();
        while (ultimo != ventana && (ultimo == control || ultimo->focusPolicy() == Qt::NoFocus))
            ultimo = ultimo->previousInFocusChain();
        if (ultimo != ventana)
            QWidget::setTabOrder(ultimo, control);
    }
}

void TeclasDeBarraEnTabulacion(QToolBar* barra)
{
    for (QAction* accion : barra->actions())
        if (auto* tecla = qobject_cast<QToolButton*>(barra->widgetForAction(accion)))
            tecla->setFocusPolicy(Qt::StrongFocus);
}
