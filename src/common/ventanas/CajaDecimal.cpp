#include "common/ventanas/CajaDecimal.h"

#include "common/ventanas/Teclado.h"

CajaDecimal::CajaDecimal(QWidget* padre) : QLineEdit(padre)
{
    TecladoDecimal(this);
}

std::optional<double> CajaDecimal::Numero() const
{
    bool ok = false;
    const double valor = Formato::LeerNumero(text(), rango_, &ok);
    return ok ? std::optional<double>(valor) : std::nullopt;
}

bool CajaDecimal::Admite() const
{
    return text().isEmpty() || Numero().has_value();
}
