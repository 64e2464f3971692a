#pragma once

#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

// Drives a window's boxes and buttons as the user does, letting the checks that run when a box is left
// take their turn. Use:
//
//     Escribir(w.TXTCuit, u"3071234567"_s);   // enters the box, replaces its text key by key
//     PasarA(w.TXTAgencia);                   // leaves it: its check runs
//     Pulsar(w.BotonGuardar());
void Escribir(QLineEdit* cuadro, const QString& texto);
void PasarA(QWidget* destino);
void Pulsar(QAbstractButton* boton);
