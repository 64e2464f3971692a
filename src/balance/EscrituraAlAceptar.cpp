/*
 * Runs the caller's step between opening a Paso and confirming it, so an ErrorBaseDatos reaches
 * the catch with nothing confirmed; other exceptions pass through.
 */
#include "balance/EscrituraAlAceptar.h"

#include "common/base/Conexion.h"
#include "common/ventanas/PerdidaTransaccion.h"

bool EscribirEnPaso(QWidget* desde, Conexion& conexion, const std::function<void()>& paso,
                    const QString& mensajeFallo)
{
    try {
        Paso entero(conexion);
        paso();
        entero.Confirmar();
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(desde, conexion, e, mensajeFallo);
        return false;
    }
    return true;
}
