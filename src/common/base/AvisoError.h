#pragma once

#include <QString>

class ErrorBaseDatos;

// Tells the user that a database step failed: the window's own words when it has them, else the
// error's Spanish text; a full or failing disk is named after the window's words all the same. No icon
// and the application's title, like every failure message.
// The driver's detail goes to the log only.
void AvisarError(const ErrorBaseDatos& error, const QString& mensaje = {});
