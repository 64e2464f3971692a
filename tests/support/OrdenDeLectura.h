#pragma once

#include <QString>
#include <functional>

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

// A check of a window (faults one a line) run on the page shown and then on every other page of its tabs,
// each shown in turn, the pages put back as they were; each fault once, after the caption of the page where
// it was first seen.
QString EnCadaPestana(QWidget& ventana, const std::function<QString()>& comprobar);

// What Tab can land on, as the widget's own Tab handling sees it: a control of the window, shown, enabled and
// taking the focus by Tab; a control that hands its focus to another is passed over (its proxy is the stop).
bool ParadaDeTab(const QWidget& control, const QWidget& ventana);

// A control as a user of the tests reads it: its name, a button's caption, or the name of the control it is
// part of (the box inside a spin box).
QString NombreDeControl(const QWidget& control, const QWidget& ventana);
