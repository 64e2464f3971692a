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
    show();
    LBLMensaje->setEnabled(true);
    LBLMensaje->show();
    repaint();
    PGBRMensaje->show();
}

void PanelMensaje::Avanzar(int pasos)
{
    PGBRMensaje->setValue(qMin(PGBRMensaje->value() + pasos, PGBRMensaje->maximum()));
    PGBRMensaje->repaint();
}

int PanelMensaje::Valor() const
{
    return PGBRMensaje->value();
}
