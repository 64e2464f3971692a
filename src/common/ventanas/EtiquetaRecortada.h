#pragma once

#include <QLabel>

// A one-line label for a text of any length in a window of fixed width: a text wider than the label ends
// in "…", and the whole text is the label's tooltip. text() keeps the whole text.
class EtiquetaRecortada : public QLabel
{
    Q_OBJECT

public:
    explicit EtiquetaRecortada(QWidget* padre = nullptr);

    void EstablecerTexto(const QString& texto);
    // The text as the label shows it at its present width.
    QString TextoVisible() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
};
