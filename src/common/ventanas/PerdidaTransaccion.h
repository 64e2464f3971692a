#pragma once

#include <QString>

class Conexion;
class ErrorBaseDatos;
class QWidget;

// The end of a failure that lost a connection's transaction (Conexion::TransaccionPerdida: a failed
// commit, a full disk): every change since the last commit is gone, and no window working on that
// connection stays open to show rows that are not there or to save part of its work. The user is told
// once, the reason first; then the window where it happened closes, and with it each window under it that
// lent it the connection, down to the one that owns it (a data window, or a dialog with a connection of
// its own). A window that does not work on the connection ends the walk and stays open. Each window so
// closed is closed for good (VentanaCerrada, common/base/Modal.h): nothing opens over it any more, and
// the code that was running in it asks VentanaCerrada before it goes on.
//
// VentanaDatos and DialogoRegistro do it in their own steps ("Guardar", Escribir, Intentar, "Aceptar"); a
// frame or a dialog that writes on a lent connection tells its failures with AvisarFalla, not AvisarError:
//
//     } catch (const ErrorBaseDatos& e) {
//         AvisarFalla(this, conexion(), e, u"No se pudo agregar la empresa."_s);
//     }
namespace PerdidaTransaccion {

// How a window stands to a connection: it does not use it, it was lent it, it owns it.
enum class Relacion
{
    Ajena,
    Prestada,
    Propia
};

// The reason (the window's words, else the error's; a full or failing disk named all the same), then
// "Los cambios hechos desde la última vez que se guardó se han descartado. La ventana se cerrará."
QString Texto(const ErrorBaseDatos* error, const QString& mensaje = {});

// The reason to give Terminar when a dialog saved on a connection of its own while the window's unsaved
// work made way for it (Conexion::CederEscritura), and that work could not be written back: what was
// saved (queda: "Los datos de la empresa se guardaron"), that the window's changes were not kept, and
// why.
QString GuardadoSinLaVentana(const QString& queda, const ErrorBaseDatos& error);

// False when conexion's transaction is not lost. Else tells the user and closes the windows, from the one
// of desde, as above.
bool Terminar(QWidget* desde, const Conexion& conexion, const ErrorBaseDatos* error,
              const QString& mensaje = {});

} // namespace PerdidaTransaccion

// Tells a failed database step of a window working on conexion: the end above when the step lost the
// transaction, else AvisarError.
void AvisarFalla(QWidget* desde, const Conexion& conexion, const ErrorBaseDatos& error,
                 const QString& mensaje = {});
