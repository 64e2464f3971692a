#pragma once

#include "common/base/CifraGuardada.h"

#include <QString>
#include <optional>

class QLineEdit;

// A box that edits a stored figure which its column refuses (CifraGuardada::LeerParaEditar: a text, a
// value past its range): the window opens all the same and the box shows the value as stored. Until the
// user types in the box, the window refuses it with the value's message, which names it and its record;
// a box emptied or typed over is the window's to check as any other. Use:
//
//     CifraRechazada::Mostrar(TXTPlazo, plazo);               // the figure, or the value as stored
//     if (!CifraRechazada::Comprobar(TXTPlazo)) return false; // before the box is read
namespace CifraRechazada {

// Shows the figure (Formato::NumeroPlano, or with the given decimals and no thousands), nothing for a
// Null, or the value as stored, marked refused until the user types in the box.
void Mostrar(QLineEdit* caja, const CifraGuardada::ParaEditar& leida,
             std::optional<int> decimales = std::nullopt);
// The same for a text the window formats itself: refused with the message given, when there is one.
// An optional box whose emptiness writes NULL can refuse being emptied too (Vacia::Rechazada), so that
// the refused value is replaced only by a figure typed.
enum class Vacia
{
    DeLaVentana,
    Rechazada
};
void Mostrar(QLineEdit* caja, const QString& texto, const QString& rechazo, Vacia vacia = Vacia::DeLaVentana);

// The message while the box shows, untyped, the value refused as loaded (or nothing, when so told); empty
// otherwise.
QString Rechazo(const QLineEdit* caja);

// Shows that message (OK, no icon, the application's title) and takes the focus to the box: false when
// the box is refused.
bool Comprobar(QLineEdit* caja);

} // namespace CifraRechazada
