#pragma once

#include <QString>

class QWidget;

// Whether the keyboard alone goes round a window: Tab, from the control with the focus (or the first of
// the Tab round when none has it), goes through the window and back to it, reaching every key on the way (a
// button, a toolbar's key; shown and enabled) and leaving every grid and box it enters; Shift+Tab the same
// the other way. A grid may keep Tab for its cells (an editable grid typed with Tab), never for ever, and
// shows no message for being passed; a box that refuses the value it holds keeps the focus with its message,
// as it should, and the round goes on past it as once the value is mended. Checked on a shown, active window,
// on each page of its tabs in turn, every message answered; the focus and the pages are left as they were.
// Returns what goes against it, one fault a line, each once; empty when the keyboard reaches and leaves
// everything. Use:
//
//     QCOMPARE(FaltasDeAlcance(ventana), QString());
QString FaltasDeAlcance(QWidget& ventana);
