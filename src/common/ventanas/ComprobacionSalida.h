#pragma once

#include <functional>

class QWidget;

// A box's check when the user leaves it ("the date is not valid", "not a number"...). Qt cannot refuse a
// focus change, so the check runs right after the focus has moved on and, when it refuses, puts the focus
// back in the box. The check shows its own message and returns false to keep the focus.
//
// - The check waits for the focus to settle in the box's window: a box left for a drop-down list (a click
//   on a QComboBox) is checked as the list closes, one left for a key that opened a dialog as the dialog
//   closes. Switching to another window or opening the box's own menu does not leave the box.
// - Controls marked with SinComprobarSalida ("Cancelar", "Salir", the close box) never trigger it, so a
//   bad value never traps the user in a window he wants to leave. The box stays pending: its check runs
//   when the focus reaches a control that checks, or on "Aceptar"/"Guardar".
// - While a check runs (and while it puts the focus back) no other box is checked: two refusing boxes
//   cannot bounce the focus between them.
// - Buttons that act on the boxes ("Aceptar", "Guardar") call ComprobarSalidaPendiente() first, so the
//   click that moved the focus cannot act on a value that is about to be refused.
void ComprobarAlSalir(QWidget* cuadro, std::function<bool()> comprobacion);

// A warning when the box is left, which keeps nothing: `advertencia` tells the user what is wrong and
// returns true when it did. The focus goes on to the box the user went to; a key the box was left for by
// a click (or by Enter, which clicks the accepting key) does not act, the message having taken the click,
// and the focus comes back to the box.
void AdvertirAlSalir(QWidget* cuadro, std::function<bool()> advertencia);

// Runs at once the checks of the boxes left and not yet checked (those of the window with the focus),
// wherever the focus is, and then the check of every box of that window whose typed text has not passed
// its check (a box never left, when a key acts without taking the focus). So a window that accepts never
// reads a typed text that its box refuses. False when one refused, or when it closed its window for good
// (VentanaCerrada).
bool ComprobarSalidaPendiente();

// Marks a control whose use never checks the box being left.
void SinComprobarSalida(QWidget* control);

// True while a check runs.
bool ComprobandoSalida();
