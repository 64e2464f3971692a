#include "common/base/AvisoError.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"

#include <QtDebug>

void AvisarError(const ErrorBaseDatos& error, const QString& mensaje)
{
    if (!error.Detalle().isEmpty())
        qWarning().noquote() << error.Detalle();
    QString texto = mensaje.isEmpty() ? error.Mensaje() : mensaje;
    // The window's own words do not say that the disk is full or failing, and the user must free it.
    if (error.DelDisco() && !texto.contains(error.Mensaje()))
        texto += u'\n' + error.Mensaje();
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}
