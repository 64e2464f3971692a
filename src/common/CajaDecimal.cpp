/*
 * A line edit that hands itself to TecladoDecimal when built.
 */
#include "common/CajaDecimal.h"

#include "common/Teclado.h"

CajaDecimal::CajaDecimal(QWidget* padre) : QLineEdit(padre)
{
    TecladoDecimal(this);
}
