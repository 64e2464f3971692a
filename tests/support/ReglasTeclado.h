#pragma once

#include <QString>

class QAbstractButton;
class QDialog;
class QWidget;

// The keyboard rules every window keeps, checked on a window shown and active. Each check returns what goes
// against them, one fault a line; empty when the window keeps them. Use:
//
//     QCOMPARE(FaltasDeRegistro(dialogo, dialogo.BotonAceptar()), QString());   // a record dialog
//     QCOMPARE(FaltaDeEnterEnTecla(ventana), QString());                        // closes it

// The first box of the window's Tab round that the user types or chooses in (CuadroDeEscritura: a text box,
// a drop-down list or a number box; not a grid); nullptr when it has none.
QWidget* PrimerCuadroDeEscritura(const QWidget& ventana);

// A record dialog: it opened with the focus in its first box that takes typing, and Enter from that box
// does what the accepting key does. The Enter runs under a script of its own that answers every message;
// when the dialog stays open, a click on `aceptar` must show the same messages and keep it open too. When
// Enter closed it, the dialog was accepted (a DialogoRegistro's ModalResult), never cancelled.
QString FaltasDeRegistro(QDialog& dialogo, QAbstractButton* aceptar);

// Enter on the key that closes the window ("Salir", "Cancelar"; or its only key) presses it: the window
// closes, as a click on the key would. The window is closed whatever the outcome; one without keys passes.
QString FaltaDeEnterEnTecla(QDialog& ventana);
