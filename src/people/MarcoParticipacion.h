#pragma once

#include <QGroupBox>

class CajaDecimal;
class QCheckBox;

// A company's share in an economic group, as both group dialogs ask it: percentage of participation,
// contributed capital (typed with the decimal comma, checked as numbers when the user leaves the box:
// figures of either sign below 10^13, a percentage above 100 too; an empty box passes) and "Controla al
// grupo".
//
//     auto* marco = new MarcoParticipacion(u" Participación de la Empresa "_s, Contenido());
//     ... marco->TXTPorcentaje->text(), marco->CHKControla->isChecked()
class MarcoParticipacion : public QGroupBox
{
    Q_OBJECT

public:
    explicit MarcoParticipacion(const QString& titulo, QWidget* padre = nullptr);

    CajaDecimal* TXTPorcentaje;
    CajaDecimal* TXTCapital;
    QCheckBox* CHKControla;
};
