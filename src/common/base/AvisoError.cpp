#include "common/base/AvisoError.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"

#include <QtDebug>

void AvisarError(const ErrorBaseDatos& error, const QString& mensaje)
{
    if (!error.Detalle().isEmpty())
        qWarning().noquote() << error.Detalle();
    dialogos().Informar(mensaje.isEmpty() ? error.Mensaje() : mensaje, Dialogos::TituloAplicacion(),
                        Dialogos::Icono::Ninguno);
}
