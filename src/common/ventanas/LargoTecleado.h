#pragma once

class QLineEdit;
class QString;

// The length of a box limits typing only. A text the program sets in the box (a stored value, one it
// works out) is shown whole even when it is longer, and so kept while the user does not edit it; an
// edit may shorten it but never lengthen it, and once it is within the limit it stays within it. Use:
//
//     LimitarTecleo(TXTAnioAdq, 4);
//     MostrarTexto(TXTAnioAdq, QString::number(bien.AnioAdq));   // 32767 shows "32767"
void LimitarTecleo(QLineEdit* caja, int largo);

// Sets a text in the box, whole whatever the box lets a user type.
void MostrarTexto(QLineEdit* caja, const QString& texto);
