#pragma once

#include <QString>

// The program's instructions document, a read-only resource opened with the desktop's viewer. The
// main window does not wait for the viewer.
namespace Instructivo {

QString Ruta(); // <resources>/Instructivo.html

// Opens the document through Escritorio::Abrir (which tests replace); a missing file or a desktop without
// a viewer gets a message, never an error.
void Abrir();
void AbrirDocumento(const QString& ruta);

} // namespace Instructivo
