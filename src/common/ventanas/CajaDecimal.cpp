#include "common/ventanas/CajaDecimal.h"

#include "common/ventanas/Teclado.h"

CajaDecimal::CajaDecimal(QWidget* padre) : QLineEdit(padre)
{
    TecladoDecimal(this);
}
