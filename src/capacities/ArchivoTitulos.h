#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// The titles file of the technical representatives (Rutas::RutaTitulos()): one university title per
// record of 255 bytes, a 16-bit little-endian length and up to 253 scrambled Windows-1252 characters.
// Records never written read as empty titles; the list ends with the file. A new title goes to the
// record after the next one (m + 2 for a file of m records), so every append leaves an empty record
// before it, as the registry's own program did. Each call opens and closes the file; only Agregar writes
// it. A file that is not a titles file (larger than 32,767 records, a record longer than a title, a
// character no one types) is refused whole, by both calls, and left as it is; a pipe, a device or a folder
// in its place cannot be opened (ArchivoComun). Use:
//
//     const QStringList titulos = ArchivoTitulos::Leer(Rutas::RutaTitulos());   // creates it when absent
//     if (ArchivoTitulos::Cabe(titulo)) ArchivoTitulos::Agregar(Rutas::RutaTitulos(), titulo);
namespace ArchivoTitulos {

inline constexpr int kLargoRegistro = 255;
inline constexpr int kMaximoTexto = 253;

// The file cannot be read or written; the message is the user's, in Spanish.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& mensaje);
    const QString& Mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// Every record's title, in file order (empty records as empty texts). Creates an empty file (and its
// folder) when there is none. Throws Error for a file that is not a titles file.
QStringList Leer(const QString& ruta);

// The record a new title goes to, for a file of that many bytes: 1 for an empty file, else the whole
// number nearest to (bytes + 255) / 255 + 1.
qint64 RegistroNuevo(qint64 bytes);

// A title that a record can hold: at most 253 characters, all of Windows-1252, none a control character.
bool Cabe(const QString& titulo);

// Writes the title at the record for a new title. The title must fit (Cabe); the file must be a titles
// file with room for one more record.
void Agregar(const QString& ruta, const QString& titulo);

} // namespace ArchivoTitulos
