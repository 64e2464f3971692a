#pragma once

#include <functional>

class QAbstractButton;
class QDialog;
class QWidget;

// What Enter does in the program's windows, as on the desktop its users come from:
//
// - Enter (or Return) on a key that has the focus presses that key, as Space does, in every window: the
//   main window, data and list windows, record dialogs, the toolbars' keys. A drop-down key (a toolbar key
//   with entries) opens its entries instead, with Enter, Space or Down, its face being for the mouse. In a
//   box or a grid Enter keeps the meaning the window gives it (an editable grid moves between its cells, a
//   data window ignores it). Installed once for the whole program, before its first window, with what the
//   focus finds where the keyboard brings it (FocoAlEntrar.h: the chosen option of a group, the current
//   row of a list chosen):
//
//       InstalarTeclasVentana();
//
// - A record dialog (one record, "Aceptar" or "Guardar") opens with the focus in its first box that takes
//   typing (unless the dialog already put it in a box), and Enter from a box does what a click on its
//   accepting key does: the key takes the focus, as under the mouse, so the box being left runs its check
//   first (ComprobarAlSalir, and what the box does when it is left); a refusal keeps the dialog open with
//   the box's message and the focus back in the box; then the key is pressed. A disabled key does nothing;
//   from a grid or list Enter does nothing. DialogoRegistro applies it to every subclass; a dialog with
//   keys of its own names its accepting key and, when Enter goes further than a click, what it does:
//
//       TeclasRegistro(this, ABTNGuardar, [this] { if (Guardar()) Salir(); });
void InstalarTeclasVentana();

void TeclasRegistro(QDialog* dialogo, QAbstractButton* aceptar, std::function<void()> aceptacion = {});

// A control the user types or chooses in: a box, an editable list, a drop-down list; not a key, a check or
// option box, a grid or list, nor a box that only shows its text.
bool CuadroDeEscritura(const QWidget* control);
