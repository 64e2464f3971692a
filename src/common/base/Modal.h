#pragma once

#include <functional>

class QDialog;

// Every window and dialog shown modally goes through EjecutarModal, so that tests can drive them on
// screen without a nested event loop (tests/support/VentanasGuion installs its own runner).
// The default runner is QDialog::exec(). Returns the dialog's result code.
int EjecutarModal(QDialog& ventana);

using EjecutorModal = std::function<int(QDialog&)>;
// Installs a runner; an empty function goes back to exec(). Returns the previous one.
EjecutorModal EstablecerEjecutorModal(EjecutorModal ejecutor);
