#include "shell/inicio/EscrituraInmediata.h"

#include "common/base/Conexion.h"

void EscribirYConfirmar(Conexion& conexion, const std::function<void()>& escritura)
{
    try {
        {
            Paso paso(conexion);
            escritura();
            paso.Confirmar();
        }
        conexion.Confirmar();
    } catch (...) {
        try {
            conexion.Deshacer();
        } catch (...) {
            // The transaction is lost already; the original failure is the one to report.
        }
        throw;
    }
}
