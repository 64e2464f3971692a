#include "shell/inicio/PurgaObras.h"

#include "common/base/Conexion.h"
#include "shell/inicio/EscrituraInmediata.h"

using namespace Qt::StringLiterals;

int EliminarObrasSinDesignacion(Conexion& conexion)
{
    // Most start-ups find nothing to delete: no write transaction is opened for them.
    const int pendientes = conexion.Valor(u"SELECT COUNT(*) FROM OBRA WHERE DESIGNACION IS NULL"_s).toInt();
    if (pendientes == 0)
        return 0;
    int borradas = 0;
    EscribirYConfirmar(
        conexion, [&] { borradas = conexion.Ejecutar(u"DELETE FROM OBRA WHERE DESIGNACION IS NULL"_s); });
    return borradas;
}
