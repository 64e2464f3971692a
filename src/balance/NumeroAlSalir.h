#pragma once

#include "common/base/RangoNumerico.h"

#include <QString>
#include <optional>

class QLineEdit;

// The check of an optional number box of the equipment and real estate dialogs: when the box is left
// with a text that is not empty and not a number (regional formats) within the box's range (a figure of
// either sign unless told; rounded first to the decimals given, as the box is read), its message is shown
// (OK, no icon, the application's title) and the focus goes back to the box. A box that shows a stored
// value that is no figure (CifraRechazada) is refused with that value's message while it is so refused.
//
//     ComprobarNumeroAlSalir(TXTCantidad, u"La cantidad ingresada no es un número válido."_s,
//                            Formato::kCantidad);
void ComprobarNumeroAlSalir(QLineEdit* cuadro, const QString& mensaje,
                            const Formato::Rango& rango = Formato::kCifra,
                            std::optional<int> decimales = std::nullopt);
