#pragma once

#include "common/base/RangoNumerico.h"

#include <QLineEdit>
#include <optional>

// An amount box: a typed "." becomes the decimal comma. The box declares the range of numbers its
// column and the forms that print it hold (amounts below 10^13 unless told otherwise); every check of
// the box reads it through Cifra() or Admite(), so a value past the range is refused like a text that
// is no number. Use:
//
//     TXTPorcentaje->EstablecerRango(Formato::kPorcentaje);
//     if (!TXTPorcentaje->Admite())
//         avisar(TXTPorcentaje->MensajeCifra(u"El porcentaje ingresado no es un número válido."_s));
//     const Decimal p = TXTPorcentaje->Cifra().value_or(Decimal(0));
//
// A box of amounts shows two decimals: what is typed is rounded half to even to them when the typing ends
// (Enter, or leaving the box; the box then shows the rounded figure) and whenever it is read, so that what
// is stored is what is shown and printed. A text the window set (a stored figure) and not typed in since
// stays as it is when the box is left. Other numbers keep every decimal typed. Whether the user typed in
// the box is QLineEdit::isModified(), which neither the rounding nor dropping the dots clears; a window
// writes back the stored value of a box that still shows what it was loaded with (ValorIntacto).
//
//     TXTMonto->EstablecerRango(RangosColumnas::kMontoObra.rango);
//     TXTMonto->EstablecerDecimales(Centavos::kDecimales);     // 1000,005 → 1000
//
// A box that shows its figure with thousands ("1.234.567,50") can have it edited plain: entering the box
// drops the dots of a figure it reads. A text it refuses ("1.2.3", "12.34") stays as typed, and refused,
// however often the box is left and entered again.
//
//     TXTMontoPres->QuitarMilesAlEntrar();
//
// Any other line edit that takes a figure turns a typed "." into "," the same way through TecladoDecimal
// (common/base/Teclado.h), which this box installs.
class CajaDecimal : public QLineEdit
{
    Q_OBJECT

public:
    explicit CajaDecimal(QWidget* padre = nullptr);

    void EstablecerRango(Formato::Rango rango) { rango_ = rango; }
    Formato::Rango Rango() const { return rango_; }
    // The decimals the box shows (two for amounts); nothing: every decimal typed is kept.
    void EstablecerDecimales(std::optional<int> decimales);

    // The text typed rounded to the box's decimals, as it is read; the text itself when it is no number or
    // was not typed in.
    QString TextoRedondeado() const;

    // The figure typed, read once (Formato::LeerCifra) and rounded to the box's decimals: nothing for an
    // empty box, a text that is no number or a number out of range. A figure the window set and the user
    // did not type in (not isModified()) is read with every decimal it shows.
    std::optional<Decimal> Cifra() const;

    // The box is empty or holds a number in its range.
    bool Admite() const;
    // The message of a text the box refuses, read as Cifra() reads it (Formato::MensajeCifra): the one
    // given for a text that is no number, the range for a number past it.
    QString MensajeCifra(const QString& noValido) const;

    // Entering the box drops the thousands dots of the figure it holds.
    void QuitarMilesAlEntrar() { quitarMiles_ = true; }

protected:
    void focusInEvent(QFocusEvent* evento) override;

private:
    void redondear();

    Formato::Rango rango_ = Formato::kImporte;
    std::optional<int> decimales_;
    bool quitarMiles_ = false;
};
