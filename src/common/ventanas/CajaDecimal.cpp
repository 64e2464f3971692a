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
    bool ok = false;
    const double valor = Formato::LeerNumero(text(), rango_, &ok);
    if (!ok)
        return std::nullopt;
    return decimales_ ? Formato::RedondearPar(valor, *decimales_) : valor;
}

bool CajaDecimal::Admite() const
{
    return text().isEmpty() || Numero().has_value();
}

QString CajaDecimal::TextoRedondeado() const
{
    if (!decimales_)
        return text();
    bool ok = false;
    const double valor = Formato::LeerNumero(text(), rango_, &ok);
    if (!ok)
        return text();
    const double redondeado = Formato::RedondearPar(valor, *decimales_);
    return redondeado == valor ? text() : Formato::NumeroPlano(redondeado);
}

void CajaDecimal::redondear()
{
    const QString texto = TextoRedondeado();
    if (texto != text())
        setText(texto);
}
