/*
 * Builds a caption and a progress bar that float over the parent window, and moves the bar as the
 * work goes on. Preparar resets, places and shows the panel, Avanzar adds steps, and the caller
 * hides it. Both paint with repaint(), since a long task may not return to the event loop.
 */
#include "presentation/PanelMensaje.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PanelMensaje::PanelMensaje(QWidget* padre) : QFrame(padre)
{
    setObjectName(u"PNLMensaje"_s);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    LBLMensaje = new QLabel(this);
    PGBRMensaje = new QProgressBar(this);
    PGBRMensaje->setTextVisible(false);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(LBLMensaje);
    disposicion->addWidget(PGBRMensaje);
    hide();
}

void PanelMensaje::Preparar(const QString& texto, int maximo)
{
    LBLMensaje->setText(texto);
    PGBRMensaje->setRange(0, maximo);
    PGBRMensaje->setValue(0);
    // Over the middle of the window, above its boxes, without changing its size.
    if (QWidget* ventana = parentWidget()) {
        // Four fifths of the width, centred: a window 1000 wide gives 800 at x = 100.
        const int ancho = ventana->width() * 4 / 5;
        const int alto = sizeHint().height();
        setGeometry((ventana->width() - ancho) / 2, (ventana->height() - alto) / 2, ancho, alto);
    }
    raise();
    show();
    LBLMensaje->setEnabled(true);
    LBLMensaje->show();
    repaint();
    PGBRMensaje->show();
}

void PanelMensaje::Avanzar(int pasos)
{
    // Capped because QProgressBar ignores a value beyond its range: 495 + 10 of 500 must end at
    // 500.
    PGBRMensaje->setValue(qMin(PGBRMensaje->value() + pasos, PGBRMensaje->maximum()));
    PGBRMensaje->repaint();
}

int PanelMensaje::Valor() const
{
    return PGBRMensaje->value();
}
