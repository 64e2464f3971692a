/*
 * Keeps one write with its messages and runs it inside a Paso, turning an ErrorBaseDatos into a
 * message and a false result.
 */
#include "common/ventanas/EscrituraAlAceptar.h"

#include "common/base/Conexion.h"
#include "common/ventanas/PerdidaTransaccion.h"

#include <utility>

void EscrituraAlAceptar::Establecer(Conexion& conexion, std::function<void()> escribir,
                                    const QString& mensajeFallo, const QString& mensajeDuplicado)
{
    conexion_ = &conexion;
    escribir_ = std::move(escribir);
    mensajeFallo_ = mensajeFallo;
    mensajeDuplicado_ = mensajeDuplicado;
}

bool EscrituraAlAceptar::Escribir(QWidget* desde) const
{
    if (!escribir_)
        return true;
    try {
        Paso entero(*conexion_);
        escribir_();
        // When escribir_ throws, this is skipped and the Paso is destroyed unconfirmed before the
        // handler shows its message.
        entero.Confirmar();
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(desde, *conexion_, e,
                    e.ClaveDuplicada() && !mensajeDuplicado_.isEmpty() ? mensajeDuplicado_ : mensajeFallo_);
        return false;
    }
    return true;
}
