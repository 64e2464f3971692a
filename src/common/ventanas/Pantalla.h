#pragma once

#include <QScrollArea>
#include <QSize>

// The room of the smallest screen the program is made for, 1366×768 at 96 dpi, less the desktop's panel
// and the window's title bar and borders. Every window opens inside it with its buttons in view: a window
// whose body is taller lets the body scroll (CuerpoDesplazable) and keeps its buttons below it. Use:
//
//     principal->addWidget(new CuerpoDesplazable(cuerpo, this), 1);
//     principal->addLayout(BotonesVentana());
//     Pantalla::Ajustar(this);
namespace Pantalla {

inline constexpr QSize kEspacio{1366 - 8, 740 - 34};

// Resizes the window to its natural size, bounded by the room (never below its minimum).
void Ajustar(QWidget* ventana);
// A window larger than the room is brought inside it as far as its minimum allows (the window kit does
// it as its windows show).
void Acotar(QWidget* ventana);

} // namespace Pantalla

// A window's body that scrolls up and down when the window is lower than the body. It asks for the
// body's whole size, and for the body's width (never a horizontal bar) with a few lines at the least.
class CuerpoDesplazable : public QScrollArea
{
    Q_OBJECT

public:
    explicit CuerpoDesplazable(QWidget* cuerpo, QWidget* padre = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int anchoMarcos() const;
};
