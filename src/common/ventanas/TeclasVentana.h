#pragma once

#include <functional>

class QDialog;
class QWidget;

// What Enter does in the program's windows, as on the desktop its users come from:
//
// - Enter (or Return) on a key that has the focus presses that key, as Space does, in every window: the
//   main window, data and list windows, record dialogs, the toolbars' keys. A drop-down key (a toolbar key
//   with entries) opens its entries instead, with Enter, Space or Down, its face being for the mouse. In a
//   box or a grid Enter keeps the meaning the window gives it (an editable grid moves between its cells, a
//   data window ignores it). Installed once for the whole program, before its first window:
//
//       InstalarTeclasVentana();
//
// - A record dialog (one record, "Aceptar" or "Guardar") opens with the focus in its first box that takes
//   typing (unless the dialog already put it in a box), and Enter from a box accepts it as its accepting key
//   does; from a grid or list Enter does nothing. DialogoRegistro applies it to every subclass; a dialog
//   with keys of its own names what accepting is:
//
//       TeclasRegistro(this, [this] { if (Guardar()) Salir(); });
void InstalarTeclasVentana();

void TeclasRegistro(QDialog* dialogo, std::function<void()> aceptar);

// A control the user types or chooses in: a box, an editable list, a drop-down list; not a key, a check or
// option box, a grid or list, nor a box that only shows its text.
bool CuadroDeEscritura(const QWidget* control);
