#pragma once

#include <QColor>

class QLineEdit;
class QPushButton;
class QWidget;

// The look shared by every window: the warm background, navy labels, dark red text in the boxes, and
// the yellow that marks a required box still empty.
namespace Aspecto {

inline const QColor kFondo{255, 224, 192};     // windows, frames and labels
inline const QColor kEtiqueta{0, 0, 128};      // label text
inline const QColor kTextoCuadro{128, 0, 0};   // text typed in boxes, lists and grids
inline const QColor kRequerido{255, 255, 225}; // the system's info background: a required box empty
inline const QColor kCompleto{255, 255, 255};  // a required box filled

// Applies the look to a window and, through palette inheritance, to every control it holds now or later.
void Aplicar(QWidget* ventana);

// Paints a box's background (a line edit, combo box, text edit or list) keeping the rest of its look.
void PintarFondo(QWidget* cuadro, const QColor& color);
QColor FondoDe(const QWidget* cuadro);

// A box that shows a total of amounts the program adds up: read only, right-aligned, and wide enough for
// the largest sum of amounts ("-999.999.999.999.999,99"), so that no total is cut.
void CajaTotal(QLineEdit* caja);

// The dialog buttons "Aceptar" and "Cancelar": bold text with a picture.
void BotonDialogo(QPushButton* boton, bool aceptar);

} // namespace Aspecto
