/*
 * Shortens long texts for messages and builds the container's error, which keeps its QString
 * beside the standard exception text.
 */
#include "presentation/ContenedorPresentacion.h"

namespace Contenedor {

QString Abreviado(const QString& texto)
{
    constexpr qsizetype kLargo = 40;
    return texto.size() <= kLargo ? texto : texto.left(kLargo) + u"...";
}

} // namespace Contenedor

ErrorContenedor::ErrorContenedor(const QString& mensaje, quint32 registro)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje), registro_(registro)
{
}
