#pragma once

#include <QList>

class QToolBar;
class QWidget;

// Tab goes through a window's controls in the order the user reads them (along a row, then down), not
// in the order they were built. A control that holds others (a place picker, a frame) takes its inner
// controls along, in their own order. Use:
//
//     OrdenTabulacion({TXTNombre, TXTDomicilio, Lugar, TXTTelefono, TXTEmail});
void OrdenTabulacion(const QList<QWidget*>& controles);

// The controls go last in their window's Tab round, in this order: the keys of a window's bottom row, built
// before the boxes above them, are read after them.
void TabulacionAlFinal(const QList<QWidget*>& controles);

// A toolbar's keys take no focus of their own: these become stops of their window's Tab round, in the
// toolbar's order, as any other key (Enter presses one; a drop-down key opens its entries, TeclasVentana.h).
// Called once the toolbar holds its keys.
void TeclasDeBarraEnTabulacion(QToolBar* barra);
