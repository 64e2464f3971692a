#pragma once

#include <QString>
#include <functional>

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
// when the dialog stays open, a click on `aceptar` (Clic) must show the same messages and keep it open too.
// When Enter closed it, the dialog was accepted (a DialogoRegistro's ModalResult), never cancelled.
QString FaltasDeRegistro(QDialog& dialogo, QAbstractButton* aceptar);

// Enter on the key that closes the window ("Salir", "Cancelar"; or its only key) presses it: the window
// closes, as a click on the key would. The window is closed whatever the outcome; one without keys passes.
QString FaltaDeEnterEnTecla(QDialog& ventana);

// Opens a new copy of a record dialog, shown and active as its caller shows it, and runs the step on it;
// the step leaves it closed.
using PasoEnRegistro = std::function<void(QDialog&)>;
using AbrirRegistro = std::function<void(const PasoEnRegistro&)>;
// The key that accepts a record dialog ("Aceptar", "Guardar").
using TeclaAceptar = std::function<QAbstractButton*(QDialog&)>;

// Enter from a box refuses what a click on the accepting key refuses. In each box of the dialog that takes
// typing (as it opens, or once its check boxes are ticked or one of its options chosen), values that boxes
// refuse (1e17, -1, 150, L90, 1.500.000, abc) are typed on a new copy and Enter pressed, and on another
// copy the key clicked (Clic: the press handled before the release): both show the same messages, and when
// the click keeps the dialog open, so does Enter, not accepted, with the focus where the click left it. (A
// key that saves and keeps the dialog open, with no message, closes it by Enter.)
QString FaltasDeEnterAlAceptar(const AbrirRegistro& abrir, const TeclaAceptar& aceptar);
