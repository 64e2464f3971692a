/*
 * Runs a block of writes inside a Paso and then confirms the connection.
 */
#include "shell/inicio/EscrituraInmediata.h"

#include "common/base/Conexion.h"

void EscribirYConfirmar(Conexion& conexion, const std::function<void()>& escritura)
{
    try {
        {
            // The inner scope ends the Paso before the connection itself is confirmed.
            Paso paso(conexion);
            escritura();
            paso.Confirmar();
        }
        conexion.Confirmar();
    } catch (...) {
        conexion.DeshacerLoQueQuede();
        throw;
    }
}
