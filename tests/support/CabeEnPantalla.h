#pragma once

#include <QSize>
#include <QString>

class QWidget;

// The smallest screen the program is made for: 1366×768 less the desktop's panel.
inline constexpr QSize kPantallaMinima{1366, 740};

// What keeps a shown window from being used whole on that screen: the window (with its title bar and
// borders) larger than the screen unless maximized, a visible button cut or outside the window (a button in a
// scrolling body counts as reachable), a toolbar whose keys overflow into its extension; one per line, empty
// when it fits. Use:
//
//     QCOMPARE(FaltasDePantalla(ventana), QString());
QString FaltasDePantalla(const QWidget& ventana);
