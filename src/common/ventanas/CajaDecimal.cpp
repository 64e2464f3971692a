#include "common/ventanas/CajaDecimal.h"

#include "common/ventanas/Teclado.h"

CajaDecimal::CajaDecimal(QWidget* padre) : QLineEdit(padre)
{
    TecladoDecimal(this);
    connect(this, &QLineEdit::editingFinished, this, &CajaDecimal::redondear);
}

void CajaDecimal::EstablecerDecimales(std::optional<int> decimales)
{
    decimales_ = decimales;
}

std::optional<double> CajaDecimal::Numero() const
{
    if (decimales_)
        return Formato::LeerRedondeado(text(), *decimales_, rango_);
    bool ok = false;
    const double valor = Formato::LeerNumero(text(), rango_, &ok);
    return ok ? std::optional<double>(valor) : std::nullopt;
}

bool CajaDecimal::Admite() const
{
    return text().isEmpty() || Numero().has_value();
}

QString CajaDecimal::TextoRedondeado() const
{
    if (!decimales_)
        return text();
    const auto exacto = Formato::LeerExacto(text(), rango_);
    if (!exacto)
        return text();
    const Decimal redondeado = exacto->Redondeado(*decimales_);
    return redondeado == *exacto ? text() : Formato::NumeroPlano(redondeado);
}

void CajaDecimal::redondear()
{
    const QString texto = TextoRedondeado();
    if (texto != text())
        setText(texto);
}
