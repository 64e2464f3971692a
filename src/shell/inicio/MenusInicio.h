#pragma once

#include "shell/inicio/Acciones.h"

#include <functional>

class QAction;
class QMenuBar;
class QToolBar;
class QWidget;

// The menu bar and the two toolbars of the main window, built from their tables. Every item that acts
// is handed to conectar with its origin and its name or key; a QAction's objectName is that name or key.
using ConectarItem = std::function<void(QAction* accion, Origen origen, const QString& clave)>;

void ConstruirMenus(QMenuBar* barra, const ConectarItem& conectar);

// BarraPres (first) and BarraPres2 (second). Buttons show their captions; a drop-down button's face
// is a click on the button, its arrow opens the entries.
QToolBar* ConstruirBarraPres(QWidget* padre, const ConectarItem& conectar);
QToolBar* ConstruirBarraPres2(QWidget* padre, const ConectarItem& conectar);
