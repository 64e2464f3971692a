#include "shell/EscrituraInmediata.h"

#include "common/Conexion.h"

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
