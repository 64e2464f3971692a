/*
 * Gets its capitals from TecladoMayusculas, installed once at construction.
 */
#include "common/ventanas/CajaMayusculas.h"

#include "common/base/Teclado.h"

CajaMayusculas::CajaMayusculas(QWidget* padre) : QLineEdit(padre)
{
    TecladoMayusculas(this);
}
