#pragma once

#include <functional>

class QDialog;
class QWidget;

// Every window and dialog shown modally goes through EjecutarModal, so that tests can drive them on
// screen without a nested event loop (tests/support/VentanasGuion installs its own runner).
// The default runner is QDialog::exec(). Returns the dialog's result code. A dialog that is, or stands
// on, a window closed for good (below) does not open: QDialog::Rejected at once.
int EjecutarModal(QDialog& ventana);

// A window closed for good while its code is still running: the user was told that it closes (a lost
// transaction, PerdidaTransaccion), and nothing it was about to open or do goes on. No window opens over
// it any more; code that goes on after a step that may close its window asks first:
//
//     entradas_.guardar();
//     if (VentanaCerrada(this)) return;
void MarcarVentanaCerrada(QWidget& ventana);
// w, or a widget it stands on (its parents), was closed for good.
bool VentanaCerrada(const QWidget* w);

using EjecutorModal = std::function<int(QDialog&)>;
// Installs a runner; an empty function goes back to exec(). Returns the previous one.
EjecutorModal EstablecerEjecutorModal(EjecutorModal ejecutor);
