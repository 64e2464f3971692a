#include "common/base/AvisoError.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"

#include <QtDebug>

namespace {

QString textoError(const ErrorBaseDatos& error, const QString& mensaje)
{
    QString texto = mensaje.isEmpty() ? error.Mensaje() : mensaje;
    // The window's words say what failed, not why; these causes the user must mend or wait out.
    const bool causa =
        error.DelDisco() || error.Ocupada() || error.tipo() == ErrorBaseDatos::Tipo::CifraInvalida;
    if (causa && !texto.contains(error.Mensaje()))
        texto += u'\n' + error.Mensaje();
    return texto;
}

} // namespace

void AvisarError(const ErrorBaseDatos& error, const QString& mensaje)
{
    if (!error.Detalle().isEmpty())
        qWarning().noquote() << error.Detalle();
    dialogos().Informar(textoError(error, mensaje), Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}
