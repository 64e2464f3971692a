#pragma once

class QWidget;

// Typing conventions applied to a box as each character is typed (pasted text is left as it is).
// They work on line edits, editable combo boxes and text edits alike.

// Names, codes and most free texts: each typed letter becomes its capital ("ñ" → "Ñ", "é" → "É").
void TecladoMayusculas(QWidget* cuadro);

// Amounts: a typed "." becomes "," (the decimal comma of the regional formats).
void TecladoDecimal(QWidget* cuadro);
