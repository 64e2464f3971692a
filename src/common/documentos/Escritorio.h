#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Hands a document the program has written to the desktop's application for its kind (a word
// processor for DOCX), without waiting for it. Tests install their own opener and read the file.
namespace Escritorio {

// False when the desktop has no application that opens it.
bool Abrir(const QString& ruta);

// Whether the desktop names a program for the document's kind (by its file name). True when it cannot
// tell (no xdg-mime), so that the desktop's opener has its say.
bool HayPrograma(const QString& ruta);

// The default is QDesktopServices::openUrl; an empty function goes back to it. Returns the previous one.
using Abridor = std::function<bool(const QUrl& documento)>;
Abridor EstablecerAbridor(Abridor abridor);

} // namespace Escritorio
