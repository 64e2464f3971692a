#pragma once

#include <QString>

class ErrorBaseDatos;

// Tells the user that a database step failed: the window's own words when it has them, else the
// error's Spanish text. When the cause is one the user can act on, its text follows the window's words on
// a line of its own: a stored figure that is no number (it names the figure and the record and asks to
// correct it), a database held by another program or window, a full or failing disk. No icon and the
// application's title, like every failure message. The driver's detail goes to the log only. Use:
//
//     catch (const ErrorBaseDatos& e) {
//         AvisarError(e, u"No se pudo abrir la obra."_s);
//         // "No se pudo abrir la obra.\nLa base de datos está siendo usada por otro programa o ventana. ..."
//     }
void AvisarError(const ErrorBaseDatos& error, const QString& mensaje = {});
