/*
 * A line edit that hands itself to TecladoMayusculas when built.
 */
#include "common/CajaMayusculas.h"

#include "common/Teclado.h"

CajaMayusculas::CajaMayusculas(QWidget* padre) : QLineEdit(padre)
{
    TecladoMayusculas(this);
}
