#pragma once

#include "common/base/Decimal.h"
#include "common/ventanas/CajaDecimal.h"

#include <optional>

// The share box of the joint-venture dialogs (`TXTPorcentaje`): a typed "." becomes the decimal comma and
// leaving it with a text that is not a number (any share, 0 or past 100 too) shows "El porcentaje ingresado
// no es un número válido." (or the range it must lie in) and keeps the focus. Use:
//
//     TXTPorcentaje = new CajaPorcentajeUte;
//     if (const auto p = TXTPorcentaje->PorcentajeValido()) ...   // else the user was told
class CajaPorcentajeUte : public CajaDecimal
{
    Q_OBJECT

public:
    explicit CajaPorcentajeUte(QWidget* padre = nullptr);

    // The share typed, read by the box within its column's range; otherwise tells the user why. A stored
    // share shown as stored (CifraRechazada) is refused with its message until one is typed.
    std::optional<Decimal> PorcentajeValido();
};
