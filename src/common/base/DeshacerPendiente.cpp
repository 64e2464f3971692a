#include "common/base/DeshacerPendiente.h"

#include "common/base/Conexion.h"

DeshacerPendiente::~DeshacerPendiente()
{
    // A failed commit lost the transaction: undoing it lets the window save again.
    if (conexion_.EnTransaccion() || conexion_.TransaccionPerdida())
        conexion_.DeshacerLoQueQuede();
}
