#include "common/ventanas/Pantalla.h"

#include <QScrollBar>

namespace Pantalla {

void Ajustar(QWidget* ventana)
{
    ventana->resize(ventana->sizeHint().boundedTo(kEspacio).expandedTo(ventana->minimumSizeHint()));
}

void Acotar(QWidget* ventana)
{
    const QSize dentro = ventana->size().boundedTo(kEspacio);
    if (dentro != ventana->size())
        ventana->resize(dentro);
}

} // namespace Pantalla

CuerpoDesplazable::CuerpoDesplazable(QWidget* cuerpo, QWidget* padre) : QScrollArea(padre)
{
    setObjectName(QStringLiteral("CuerpoDesplazable"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No Tab stop of its own: Tab goes from box to box and the body scrolls to the one in focus.
    setFocusPolicy(Qt::NoFocus);
    // The window's own background shows through, as if the body were laid out in the window.
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(false);
    cuerpo->setAutoFillBackground(false);
    setWidget(cuerpo);
}

int CuerpoDesplazable::anchoMarcos() const
{
    return 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

QSize CuerpoDesplazable::sizeHint() const
{
    const QSize cuerpo = widget()->sizeHint();
    return {cuerpo.width() + anchoMarcos(), cuerpo.height() + 2 * frameWidth()};
}

QSize CuerpoDesplazable::minimumSizeHint() const
{
    const int lineas = 6 * fontMetrics().height();
    return {widget()->minimumSizeHint().width() + anchoMarcos(), lineas};
}
