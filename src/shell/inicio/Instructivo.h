#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The program's instructions document, a read-only resource opened with the desktop's viewer. The
// main window does not wait for the viewer.
namespace Instructivo {

QString Ruta(); // <resources>/Instructivo.html

// Opens the document; a missing file or a desktop without a viewer gets a message, never an error.
void Abrir();
void AbrirDocumento(const QString& ruta);

// What hands the document to the desktop (Escritorio::Abrir); tests install their own.
// Returns false when nothing could open it. An empty function goes back to the desktop's.
using Abridor = std::function<bool(const QUrl& documento)>;
Abridor EstablecerAbridor(Abridor abridor);

} // namespace Instructivo
