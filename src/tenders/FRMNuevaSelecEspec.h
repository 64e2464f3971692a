#pragma once

#include "common/ventanas/DialogoRegistro.h"

#include <QList>
#include <utility>

class QComboBox;
class CajaDecimal;

// Chooses one speciality in force and its share of the tender's budget ("Especialidad de la Obra...").
// Its list reads on a connection of its own; the caller writes especialidad and the percentage box on its
// "Aceptar" (EstablecerEscritura). Use:
//
//     FRMNuevaSelecEspec d(this);
//     d.EstablecerEscritura(conexion, [&] { agregar(d.especialidad, d.TXTPorcentaje->Cifra()); },
//     u"No..."_s); if (d.MostrarFormulario({}) && d.ModalResult()) ... written ...
class FRMNuevaSelecEspec : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMNuevaSelecEspec(QWidget* padre = nullptr);

    // Loads the list and shows the picker modally; false (the user told) when there is nothing to choose.
    bool MostrarFormulario(const QString& NombreEspec);

    bool UnaEspec = false; // opens with "100" in the percentage box
    int especialidad = 0;
    QComboBox* DCEspecialidad;
    CajaDecimal* TXTPorcentaje;

protected:
    bool Validar() override;
    void showEvent(QShowEvent* evento) override;

private:
    QList<std::pair<int, QString>> lista_;
};
