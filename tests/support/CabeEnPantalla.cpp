#include "support/CabeEnPantalla.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QStringList>
#include <QToolBar>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// A desktop's title bar and borders around the window's inside.
constexpr QSize kMarco{2 * 4, 30 + 4};

QString nombre(const QWidget& w)
{
    QString texto;
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        texto = b->text();
    return u"%1 %2 \"%3\""_s.arg(QString::fromUtf8(w.metaObject()->className()), w.objectName(), texto);
}

// Whether the window shows the whole widget. A widget inside a scrolling body is reachable wherever it
// lies in the body: there the body's visible part stands for it, and that part must show whole.
bool enteroALaVista(const QWidget& w, const QWidget& ventana)
{
    QRect entero = w.rect();
    QRect visible = entero;
    const QWidget* actual = &w;
    while (actual != &ventana && actual->parentWidget()) {
        const QWidget* padre = actual->parentWidget();
        const auto* area = qobject_cast<const QAbstractScrollArea*>(padre->parentWidget());
        if (area && area->viewport() == padre) {
            entero = visible = padre->rect();
        } else {
            entero.translate(actual->pos());
            visible.translate(actual->pos());
            visible &= padre->rect();
        }
        actual = padre;
    }
    return !visible.isEmpty() && visible == entero;
}

} // namespace

QString FaltasDePantalla(const QWidget& ventana)
{
    QStringList faltas;
    // A maximized window takes the screen's size, whatever the screen.
    const QSize conMarco = ventana.size() + kMarco;
    if (!ventana.isMaximized() &&
        (conMarco.width() > kPantallaMinima.width() || conMarco.height() > kPantallaMinima.height()))
        faltas << u"ventana de %1×%2 con su marco"_s.arg(conMarco.width()).arg(conMarco.height());

    for (const QAbstractButton* b : ventana.findChildren<QAbstractButton*>()) {
        // A button of no size is none (the corner of a grid without row headers).
        if (!b->isVisible() || b->window() != &ventana || b->size().isEmpty())
            continue;
        if (b->objectName() == u"qt_toolbar_ext_button"_s) {
            faltas << u"barra desbordada: %1 en una ventana de %2 px"_s.arg(b->parentWidget()->objectName())
                          .arg(ventana.width());
            continue;
        }
        if (!enteroALaVista(*b, ventana))
            faltas << u"botón cortado: "_s + nombre(*b);
    }
    return faltas.join(u'\n');
}
