/*
 * Lays out a grid above its row buttons and the window's bottom row, and carries out deletion,
 * leaving creation, editing and the delete statement to the derived window. A deletion passes from
 * the question to Escribir, then to a reload of the grid, all on the connection inherited from
 * VentanaDatos.
 */
#include "common/ventanas/VentanaLista.h"

#include "common/ventanas/BotonesFila.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/GrillaConsulta.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

VentanaLista::VentanaLista(const BotonesLista& botones, QWidget* padre)
    : VentanaDatos(padre), grilla_(new GrillaConsulta(this)), nuevo_(new QPushButton(botones.nuevo, this)),
      modificar_(new QPushButton(botones.modificar, this)),
      eliminar_(new QPushButton(botones.eliminar, this)), cuerpo_(new QVBoxLayout(this)),
      preguntaEliminar_(Preguntas::Eliminacion(u"¿Confirma la eliminación del registro seleccionado?"_s,
                                               Preguntas::Forma::Advertencia))
{
    for (QPushButton* b : {nuevo_, modificar_, eliminar_})
        b->setAutoDefault(false);
    cuerpo_->addWidget(grilla_);
    auto* fila = new QHBoxLayout;
    fila->addWidget(nuevo_);
    fila->addWidget(modificar_);
    fila->addWidget(eliminar_);
    fila->addStretch();
    cuerpo_->addLayout(fila);
    cuerpo_->addLayout(BotonesVentana());

    // Tied to the grid's model, so the two buttons follow its rows without calls from the derived
    // window.
    if (!botones.siempreHabilitados)
        HabilitarConFilas(grilla_->Modelo(), {modificar_, eliminar_});
    connect(nuevo_, &QPushButton::clicked, this, &VentanaLista::Nuevo);
    connect(modificar_, &QPushButton::clicked, this, &VentanaLista::Modificar);
    connect(eliminar_, &QPushButton::clicked, this, &VentanaLista::Eliminar);
}

void VentanaLista::EstablecerPreguntaEliminar(const QString& texto, Preguntas::Forma forma)
{
    preguntaEliminar_ = Preguntas::Eliminacion(texto, forma);
}

void VentanaLista::Eliminar()
{
    // Still needed with the buttons tied to the rows, since siempreHabilitados lets a click arrive
    // on an empty list.
    if (grilla_->FilaActual() < 0 || !ComprobarSalidaPendiente())
        return;
    if (!Preguntas::Afirmativa(preguntaEliminar_))
        return;
    // The reload is a separate step: if it fails, the user is told but the deletion stays in the
    // transaction.
    if (Escribir([this] { EliminarActual(); }))
        Intentar([this] { grilla_->Recargar(); });
}
