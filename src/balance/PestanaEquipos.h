#pragma once

#include <QWidget>

class GrillaConsulta;
class QLineEdit;
class QPushButton;

// One tab of the equipment window: the items of the balance presented ('S') or those incorporated after
// its closing ('N'), with their totals of cost and net value and the buttons that act on the tab. The
// window fills it and handles its buttons:
//
//     auto* pestana = new PestanaEquipos(PestanaEquipos::EnBalance, this);
//     connect(pestana->CMDNuevoEquipo, &QPushButton::clicked, ...);
class PestanaEquipos : public QWidget
{
    Q_OBJECT

public:
    enum Tipo
    {
        EnBalance,
        FueraDeBalance
    };

    PestanaEquipos(Tipo tipo, QWidget* padre = nullptr);

    Tipo tipo() const { return tipo_; }
    // The flag of ENBALANCE that the tab lists: "S" or "N".
    QString Bandera() const;
    // "5" or "EquipoNoBalance".
    QString FormularioBorrador() const;

    // Modify and delete act on the current row: enabled exactly while there is one.
    void HabilitarBotones();

    GrillaConsulta* Grilla;
    QLineEdit* TotalCosto;
    QLineEdit* TotalValorNetoAmort;
    QPushButton* CMDNuevoEquipo;
    QPushButton* CMDModificarEquipo;
    QPushButton* CMDEliminarEquipo;
    QPushButton* CMDModifValorNeto;

private:
    Tipo tipo_;
};
