#pragma once

#include <QString>
#include <functional>

// The draft preview of a form: a data window calls MostrarBorrador after saving, with its company code
// and the key of its form ("1", "4AReimp", "Holdings"...). The preview window lives above this library,
// so it installs itself here at start-up with EstablecerVisorBorrador. Windows that must hand the preview
// more than the company (a work, a balance date, a tender) call the preview window directly.
void MostrarBorrador(const QString& empresa, const QString& clave);

using VisorBorrador = std::function<void(const QString& empresa, const QString& clave)>;
// Installs the preview (tests install a recorder). Returns the previous one.
VisorBorrador EstablecerVisorBorrador(VisorBorrador visor);
