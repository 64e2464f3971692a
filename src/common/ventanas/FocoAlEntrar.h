#pragma once

// What the focus finds when the keyboard brings it to a control, in every window of the program:
//
// - Tab or Shift+Tab into a group of options (exclusive option buttons of one QButtonGroup, or
//   auto-exclusive ones of one parent) lands on the chosen option. Qt by itself lands on the option that
//   had the focus last, at first the first one of the group, whichever is chosen.
// - A list or a grid of rows that takes the focus other than by the mouse with no row chosen chooses its
//   current row, or its first one when it has none: what the list shows as current is what its window's
//   keys act on, and the arrows go on from it. Qt by itself makes the first row current without choosing
//   it, so that Down cannot choose a single row. Qt's own dialogs (files, printers, fonts...) and
//   drop-down lists keep their ways.
//
// Installed once for the whole program with the keys of the windows (InstalarTeclasVentana).
void InstalarFocoAlEntrar();
