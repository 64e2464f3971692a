#pragma once

#include <QString>

class QWidget;

// Typing conventions applied to a box as each character is typed (pasted text is left as it is).
// They work on line edits, editable combo boxes and text edits alike.

// Names, codes and most free texts: each typed letter becomes its capital ("ñ" → "Ñ", "é" → "É").
void TecladoMayusculas(QWidget* cuadro);

// Amounts: a typed "." becomes "," (the decimal comma of the regional formats). Every box, dialog and
// grid cell that takes a figure does it this one way (CajaDecimal installs it; GrillaEditable's cells
// change their typed text with ComaDecimalTecleada); a pasted text keeps its dots, read as thousands.
void TecladoDecimal(QWidget* cuadro);
QString ComaDecimalTecleada(QString tecleado);
