#pragma once

#include <QString>

class QWidget;

// The steps of a shown window's Tab chain that go against its reading order, one per line ("A → B": Tab
// goes from A back to B, which reads before it); empty when Tab reads the window as it is laid out. The
// chain is the one Tab follows: the visible, enabled controls that take the focus by Tab, from the one that
// reads first round to it again. Reading order, within each container: a row from left to right, then the
// rows from top to bottom; a frame, a tab page, a toolbar or a layout nested in the container's own (a
// column of buttons beside the boxes) reads whole in its place, so its controls come before those of a block
// to its right or below it. Use:
//
//     QCOMPARE(SaltosDeTabulacion(ventana), QString());
QString SaltosDeTabulacion(const QWidget& ventana);

// The same on every page of the window's tabs, each page shown in turn (the window is left on the pages
// it showed); each jump once, after the caption of the page where it was first seen.
QString SaltosEnCadaPestana(QWidget& ventana);
