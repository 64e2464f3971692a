#pragma once

#include "common/base/RangoNumerico.h"

#include <QLineEdit>
#include <optional>

// An amount box: a typed "." becomes the decimal comma. The box declares the range of numbers its
// column and the forms that print it hold (amounts below 10^13 unless told otherwise); every check of
// the box reads it through Numero() or Admite(), so a value past the range is refused like a text that
// is no number. Use:
//
//     TXTPorcentaje->EstablecerRango(Formato::kPorcentaje);
//     if (!TXTPorcentaje->Admite()) ... "El porcentaje ingresado no es un número válido." ...
//     const double p = TXTPorcentaje->Numero().value_or(0);
class CajaDecimal : public QLineEdit
{
    Q_OBJECT

public:
    explicit CajaDecimal(QWidget* padre = nullptr);

    void EstablecerRango(Formato::Rango rango) { rango_ = rango; }
    Formato::Rango Rango() const { return rango_; }

    // The number typed: nothing for an empty box, a text that is no number or a number out of range.
    std::optional<double> Numero() const;

    // The box is empty or holds a number in its range.
    bool Admite() const;

private:
    Formato::Rango rango_ = Formato::kImporte;
};
