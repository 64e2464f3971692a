/*
 * Shows a database error to the user, with mensaje replacing the error's own text when given, and
 * logs its detail.
 */
#include "common/AvisoError.h"

#include "common/Conexion.h"
#include "common/Dialogos.h"

#include <QtDebug>

void AvisarError(const ErrorBaseDatos& error, const QString& mensaje)
{
    if (!error.Detalle().isEmpty())
        qWarning().noquote() << error.Detalle();
    dialogos().Informar(mensaje.isEmpty() ? error.Mensaje() : mensaje, Dialogos::TituloAplicacion(),
                        Dialogos::Icono::Ninguno);
}
