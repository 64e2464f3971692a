#pragma once

#include <QString>

class QWidget;

// Opens the preview of a form for a company and waits until the user closes it: what the data windows'
// "Ver Borrador" and the main window's preview entries do. empresa may be empty for the keys that need no
// company ("Documentacion", "Condiciones", "EquipoMinimo").
void MostrarVistaPrevia(const QString& empresa, const QString& clave, QWidget* padre = nullptr);

// Installs the preview as the data windows' "Ver Borrador" (common/Borrador.h). Called once at start-up.
void InstalarVistaPrevia();
