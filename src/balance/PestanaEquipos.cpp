/*
 * Builds one tab of widgets from a single kind, which selects the object names, the label of the
 * cost total and the codes that Bandera and FormularioBorrador return. The constructor lays out
 * the grid, the totals and the buttons, then ties the grid's row changes to HabilitarBotones. No
 * data is read here: the owner fills the public widgets and connects the buttons.
 */
#include "balance/PestanaEquipos.h"

#include "common/ventanas/Aspecto.h"
#include "common/ventanas/GrillaConsulta.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PestanaEquipos::PestanaEquipos(Tipo tipo, QWidget* padre)
    : QWidget(padre), Grilla(new GrillaConsulta(this)), TotalCosto(new QLineEdit(this)),
      TotalValorNetoAmort(new QLineEdit(this)), CMDNuevoEquipo(new QPushButton(u"Nuevo  Equipo"_s, this)),
      CMDModificarEquipo(new QPushButton(u"Modificar Equipo"_s, this)),
      CMDEliminarEquipo(new QPushButton(u"Eliminar Equipo"_s, this)),
      CMDModifValorNeto(new QPushButton(u"Modificar Valor Neto de Amortización"_s, this)), tipo_(tipo)
{
    // Two tabs of different kinds can share a window and still be found by name: the new-item
    // button is CMDNuevoEquipoBal in one and CMDNuevoEquipo in the other.
    const QString sufijo = tipo == EnBalance ? u"Bal"_s : QString();
    // The grid's two names differ by more than the suffix (DGRDQ against DGRD), so both are
    // written out.
    Grilla->setObjectName(tipo == EnBalance ? u"DGRDQEquiposBal"_s : u"DGRDEquipos"_s);
    TotalCosto->setObjectName(tipo == EnBalance ? u"TXTTotalCostoBal"_s : u"TXTTotalCosto"_s);
    TotalValorNetoAmort->setObjectName(u"TXTTotalValorNetoAmort"_s + sufijo);
    CMDNuevoEquipo->setObjectName(u"CMDNuevoEquipo"_s + sufijo);
    CMDModificarEquipo->setObjectName(u"CMDModificarEquipo"_s + sufijo);
    CMDEliminarEquipo->setObjectName(u"CMDEliminarEquipo"_s + sufijo);
    CMDModifValorNeto->setObjectName(u"CMDModifValorNeto"_s + sufijo);
    for (QLineEdit* t : {TotalCosto, TotalValorNetoAmort})
        Aspecto::CajaTotal(t);
    // Inside a dialog Qt makes push buttons auto-default, and Enter could then click one of them
    // while the user is in another widget.
    for (QPushButton* b : {CMDNuevoEquipo, CMDModificarEquipo, CMDEliminarEquipo, CMDModifValorNeto})
        b->setAutoDefault(false);

    Grilla->EstablecerColumnas({{u"DESIGNACION"_s, u"DESIGNACION"_s, 4710},
                                {u"MARCA"_s, u"MARCA"_s, 1900},
                                {u"MODELO"_s, u"MODELO"_s, 900},
                                {u"CANTIDAD"_s, u"CANTIDAD"_s, 1150},
                                {u"COSTOADQUISICION"_s, u"CTO S/BAL. "_s, 1500},
                                {u"VALORNETOAMORT"_s, u"VALOR N. AMORT."_s, 1800},
                                {u"AFECTADOACT"_s, u"AF. ACT."_s, 950},
                                {u"ESTADOUSO"_s, u"E. USO"_s, 900},
                                {u"UBICACION"_s, u"UBICACION"_s, 2600},
                                {u"POTENCIA"_s, u"POT. HP"_s, 1000},
                                {u"CAPACIDAD"_s, u"CAPACIDAD"_s, 1250},
                                {u"ANIOADQUISICION"_s, u"AÑO ADQ."_s, 1150},
                                {u"PRENDADO"_s, u"PRENDADO"_s, 1250},
                                {u"TIPO"_s, u"TIPO"_s, 1100}});

    // Column 0 holds no widget and takes all the spare width, which pushes the captions and totals
    // to the right edge.
    auto* totales = new QGridLayout;
    totales->addWidget(
        new QLabel(tipo == EnBalance ? u"Total Costo S/Balance:"_s : u"Total Costo Equipos:"_s, this), 0, 1,
        Qt::AlignRight);
    totales->addWidget(TotalCosto, 0, 2);
    totales->addWidget(new QLabel(u"Total Valor Neto de Amortización:"_s, this), 1, 1, Qt::AlignRight);
    totales->addWidget(TotalValorNetoAmort, 1, 2);
    totales->setColumnStretch(0, 1);

    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {CMDNuevoEquipo, CMDModificarEquipo, CMDEliminarEquipo, CMDModifValorNeto})
        botones->addWidget(b);
    // The trailing stretch keeps the buttons together at the left when the tab is wide.
    botones->addStretch();

    auto* cuerpo = new QVBoxLayout(this);
    cuerpo->addWidget(Grilla);
    cuerpo->addLayout(totales);
    cuerpo->addLayout(botones);

    connect(Grilla, &GrillaConsulta::FilaCambiada, this, &PestanaEquipos::HabilitarBotones);
    // Sets the state for the grid as just built, without waiting for a first row change.
    HabilitarBotones();
}

QString PestanaEquipos::Bandera() const
{
    return tipo_ == EnBalance ? u"S"_s : u"N"_s;
}

QString PestanaEquipos::FormularioBorrador() const
{
    return tipo_ == EnBalance ? u"5"_s : u"EquipoNoBalance"_s;
}

void PestanaEquipos::HabilitarBotones()
{
    // FilaActual is negative when there is no current row; row 0 counts as one.
    const bool actual = Grilla->FilaActual() >= 0;
    CMDModificarEquipo->setEnabled(actual);
    CMDEliminarEquipo->setEnabled(actual);
}
