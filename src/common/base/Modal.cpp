#include "common/base/Modal.h"

#include <QDialog>

namespace {

EjecutorModal& ejecutor()
{
    static EjecutorModal actual;
    return actual;
}

} // namespace

int EjecutarModal(QDialog& ventana)
{
    if (ejecutor())
        return ejecutor()(ventana);
    return ventana.exec();
}

EjecutorModal EstablecerEjecutorModal(EjecutorModal nuevo)
{
    EjecutorModal anterior = std::move(ejecutor());
    ejecutor() = std::move(nuevo);
    return anterior;
}
