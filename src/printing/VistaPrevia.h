#pragma once

#include "common/ventanas/SolicitudVistaPrevia.h"

class QWidget;

// Opens the preview window on a request and waits until the user closes it: what the data windows'
// "Ver Borrador" and the main window's preview entries do.
void MostrarVistaPrevia(const SolicitudVistaPrevia& solicitud, QWidget* padre = nullptr);

// Installs the preview as the handler of every draft request (PedirVistaPrevia). Called once at start-up.
void InstalarVistaPrevia();
