#include "common/ventanas/CajaDecimal.h"

#include "common/base/Teclado.h"
#include "common/ventanas/ValorIntacto.h"

CajaDecimal::CajaDecimal(QWidget* padre) : QLineEdit(padre)
{
    TecladoDecimal(this);
    connect(this, &QLineEdit::editingFinished, this, &CajaDecimal::redondear);
}

void CajaDecimal::EstablecerDecimales(std::optional<int> decimales)
{
    decimales_ = decimales;
}

std::optional<Decimal> CajaDecimal::Cifra() const
{
    // A figure the window set and the user did not type in is read as it is shown, every decimal kept.
    return Formato::LeerCifra(text(), rango_, isModified() ? decimales_ : std::nullopt);
}

bool CajaDecimal::Admite() const
{
    return text().isEmpty() || Cifra().has_value();
}

QString CajaDecimal::MensajeCifra(const QString& noValido) const
{
    return Formato::MensajeCifra(noValido, text(), rango_, isModified() ? decimales_ : std::nullopt);
}

QString CajaDecimal::TextoRedondeado() const
{
    if (!decimales_ || !isModified())
        return text();
    const auto exacto = Formato::LeerCifra(text());
    const auto redondeado = Cifra();
    if (!exacto || !redondeado || *redondeado == *exacto)
        return text();
    return Formato::NumeroPlano(*redondeado);
}

void CajaDecimal::redondear()
{
    // A figure set by the window (a stored one) is shown as stored until it is typed in.
    if (!isModified())
        return;
    const QString texto = TextoRedondeado();
    if (texto != text()) {
        setText(texto);
        setModified(true); // still the user's figure, not the stored one
    }
}

void CajaDecimal::focusInEvent(QFocusEvent* evento)
{
    // Only from a figure the box reads: dropping the dots of "1.2.3" would make it the 123 it is not.
    if (quitarMiles_ && text().contains(Formato::kMiles) && Cifra())
        ValorIntacto::Reescribir(this, text().remove(Formato::kMiles));
    QLineEdit::focusInEvent(evento);
}
