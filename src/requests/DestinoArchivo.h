#pragma once

#include <QString>
#include <optional>

// Where a request's presentation file goes: the diskette in A:, else the one in B:, else, when the user
// agrees, the presentations folder on the hard disk (created when missing). Shared by the requests whose
// file is written straight to the medium:
//
//     const auto carpeta = DestinoArchivo::Elegir(nombre);   // nombre: the file's name, for the notice
//     if (!carpeta)
//         return; // no room on the diskette, or the user chose not to keep the file (told)
//     ... write carpeta + u'/' + nombre ...
//
// The drives are those of Unidades (the first two removable volumes, or the folders that play them).
// Throws ErrorContenedor when the presentations folder cannot be created.
namespace DestinoArchivo {

std::optional<QString> Elegir(const QString& nombreArchivo);

} // namespace DestinoArchivo
