#pragma once

#include <QString>

// Values an installation may change without a new program, kept in "<data root>/vorane.ini" (an INI
// file: "[Grupo]" then "Clave=valor"). Each value has its default where it is read; a missing file or
// key gives that default. Use:
//
//     const QString clave = Ajustes::Texto(u"Documentos/ClaveIndice"_s, u"..."_s);
namespace Ajustes {

QString RutaArchivo();
QString Texto(const QString& clave, const QString& predeterminado);
// Stores a value chosen by the user; the file is written at once.
void EstablecerTexto(const QString& clave, const QString& valor);

} // namespace Ajustes
