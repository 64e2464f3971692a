/*
 * Ends a failed database step with a plain message while the transaction survives, or with one
 * message and the closing of the windows that worked on the connection when it is lost.
 * AvisarFalla tries Terminar first and falls back on AvisarError when that answers false. Terminar
 * collects the windows, tells the user and only then closes them, so the message comes before the
 * first window goes.
 */
#include "common/ventanas/PerdidaTransaccion.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "common/ventanas/DialogoRegistro.h"
#include "common/ventanas/VentanaDatos.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace PerdidaTransaccion {

namespace {

const QString kCambiosPerdidos = u"Los cambios hechos desde la última vez que se guardó se han descartado. "
                                 u"La ventana se cerrará."_s;

// The window that holds w (w itself when it is one).
QWidget* ventanaDe(QWidget* w)
{
    return w ? w->window() : nullptr;
}

} // namespace

QString Texto(const ErrorBaseDatos* error, const QString& mensaje)
{
    // The caller's words win over the error's; with neither, motivo stays empty and the closing
    // sentence stands alone.
    QString motivo = !mensaje.isEmpty() ? mensaje : error ? error->Mensaje() : QString();
    // The contains check keeps the disk's reason from appearing twice, as when motivo is already
    // the error's own message.
    if (error && error->DelDisco() && !motivo.contains(error->Mensaje()))
        motivo += u'\n' + error->Mensaje();
    return motivo.isEmpty() ? kCambiosPerdidos : motivo + u'\n' + kCambiosPerdidos;
}

QString GuardadoSinLaVentana(const QString& queda, const ErrorBaseDatos& error)
{
    return queda + u", pero no se pudieron conservar los cambios sin guardar de la ventana.\n"_s +
           error.Mensaje();
}

bool Terminar(QWidget* desde, const Conexion& conexion, const ErrorBaseDatos* error, const QString& mensaje)
{
    if (!conexion.TransaccionPerdida())
        return false;
    // Each window is modal over the one under it: the walk goes down from the window of the failure. A
    // dialog outside the kit works on what its caller lends it. A loss already told (the code of a closed
    // window still unwinding) is not told again.
    QList<QDialog*> ventanas;
    bool avisada = false;
    // A dialog without a parent gives null here, which ends the walk; so does a null desde, and
    // the user is still told.
    for (QWidget* w = ventanaDe(desde); w; w = ventanaDe(w->parentWidget())) {
        auto* dialogo = qobject_cast<QDialog*>(w);
        if (!dialogo)
            break;
        Relacion relacion = Relacion::Prestada;
        if (const auto* datos = qobject_cast<VentanaDatos*>(dialogo)) {
            relacion = datos->relacionCon(conexion);
            // A mark on a window foreign to this connection does not silence the message.
            avisada = avisada || (relacion != Relacion::Ajena && datos->perdida_);
        } else if (const auto* registro = qobject_cast<DialogoRegistro*>(dialogo)) {
            relacion = registro->relacionCon(conexion);
            avisada = avisada || (relacion != Relacion::Ajena && registro->perdida_);
        }
        if (relacion == Relacion::Ajena)
            break;
        ventanas << dialogo;
        if (relacion == Relacion::Propia)
            break;
    }
    if (!avisada) {
        const QString texto = Texto(error, mensaje);
        if (error)
            AvisarError(*error, texto);
        else
            dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
    }
    // From the top window down, so none closes before the one over it; each is marked before it
    // closes, so code that runs during the closing already finds the mark.
    for (QDialog* dialogo : std::as_const(ventanas)) {
        MarcarVentanaCerrada(*dialogo);
        if (auto* datos = qobject_cast<VentanaDatos*>(dialogo))
            datos->cerrarTrasPerdida();
        else if (auto* registro = qobject_cast<DialogoRegistro*>(dialogo))
            registro->cerrarTrasPerdida();
        else
            dialogo->done(QDialog::Rejected);
    }
    return true;
}

} // namespace PerdidaTransaccion

void AvisarFalla(QWidget* desde, const Conexion& conexion, const ErrorBaseDatos& error,
                 const QString& mensaje)
{
    if (!PerdidaTransaccion::Terminar(desde, conexion, &error, mensaje))
        AvisarError(error, mensaje);
}
