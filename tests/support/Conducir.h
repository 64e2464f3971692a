#pragma once

#include <QString>
#include <QStringList>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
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
// A click as the hand makes it: the press, and what it sets off (the check of the box it leaves), runs
// before the release comes.
void Clic(QAbstractButton* boton);
// A click given up: the press on the key takes the focus, the release comes off the key, so it does not act.
void ClicAbandonado(QAbstractButton* boton);
// Clicks the row of a grid or list whose first column shows the text (the test fails without one).
void ClicEnFila(QAbstractItemView* vista, const QString& texto);
// Chooses an entry of a drop-down list with the mouse: a click on the list (the focus goes to it and its
// entries open), then a click on the entry (they close).
void ElegirConRaton(QComboBox* lista, const QString& entrada);

// The control with the focus, by name: its object name, or a button's caption.
QString Foco();
// Presses Tab so many times, from the control with the focus, and names each control the focus reaches
// (to check that Tab follows a window's reading order).
QStringList RecorridoTab(int veces);
