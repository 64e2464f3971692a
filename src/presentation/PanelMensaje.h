#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;

// The progress panel of the presentation windows: a caption and a bar over the middle of the window
// (a child outside its layout), hidden until the presentation writes its file and prints its forms.
//
//     PNLMensaje->Preparar(u"Generando el archivo..."_s, 500);
//     PNLMensaje->Avanzar(10);
//     PNLMensaje->hide();
class PanelMensaje : public QFrame
{
    Q_OBJECT

public:
    explicit PanelMensaje(QWidget* padre = nullptr);

    // Shows the panel with the caption and the bar from 0 to maximo at 0, painted at once.
    void Preparar(const QString& texto, int maximo);
    void Avanzar(int pasos);
    int Valor() const;

    QLabel* LBLMensaje;
    QProgressBar* PGBRMensaje;
};
