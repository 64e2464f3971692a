/*
 * Runs a frame's write as one Paso and turns a database error into a message and a false result;
 * other exceptions reach the caller.
 */
#include "company/EscrituraMarco.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"

bool EscribirEnMarco(Conexion& conexion, const std::function<void()>& paso, const QString& fallo,
                     const QString& duplicado)
{
    try {
        Paso entero(conexion);
        paso();
        entero.Confirmar();
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e, e.ClaveDuplicada() && !duplicado.isEmpty() ? duplicado : fallo);
        return false;
    }
    return true;
}
