#include "common/ventanas/CajaMayusculas.h"

#include "common/ventanas/Teclado.h"

CajaMayusculas::CajaMayusculas(QWidget* padre) : QLineEdit(padre)
{
    TecladoMayusculas(this);
}
