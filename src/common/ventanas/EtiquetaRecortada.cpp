/*
 * A label that keeps its whole text and cuts it to the present width at each paint, so resizing
 * needs no extra step.
 */
#include "common/ventanas/EtiquetaRecortada.h"

#include <QPainter>
#include <QStyle>

EtiquetaRecortada::EtiquetaRecortada(QWidget* padre) : QLabel(padre)
{
    // A text such as "<b>" is shown as written, in keeping with paintEvent, which draws plain
    // text.
    setTextFormat(Qt::PlainText);
}

void EtiquetaRecortada::EstablecerTexto(const QString& texto)
{
    setText(texto);
    setToolTip(texto);
}

QString EtiquetaRecortada::TextoVisible() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize EtiquetaRecortada::minimumSizeHint() const
{
    // Any width will do: the text is cut to it.
    return {0, QLabel::minimumSizeHint().height()};
}

void EtiquetaRecortada::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    style()->drawItemText(&pintor, contentsRect(), int(alignment()), palette(), isEnabled(), TextoVisible(),
                          foregroundRole());
}
