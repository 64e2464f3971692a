#pragma once

#include <QString>
#include <QStringView>
#include <stdexcept>

// The container of every file handed to the registry: fixed records of 255 bytes numbered from 1, each
// a 16-bit little-endian length and up to 253 Windows-1252 characters; header records, then blocks
// "<START>", block name, rows, "<FIN>"; every record but the two markers is scrambled.
namespace Contenedor {

inline constexpr int kLargoRegistro = 255;
inline constexpr int kMaximoTexto = 253; // 255 bytes less the length
inline constexpr int kLargoPieza = 244;  // characters of a long row per continued record
inline constexpr quint32 kPrimerRegistro = 1;
// The last record a writer may write, so that "the record after" always fits in 32 bits.
inline constexpr quint32 kUltimoRegistro = 0xFFFFFFFEu;

inline constexpr QStringView kInicio = u"<START>";
inline constexpr QStringView kFin = u"<FIN>";
inline constexpr QStringView kSigue = u"//SIGUE//";
inline constexpr QStringView kSeparador = u"/*/";

// A text as a message quotes it: its first 40 characters.
QString Abreviado(const QString& texto);

} // namespace Contenedor

// A container that cannot be written or read, told to the user in Spanish. Registro() is the record
// concerned, 0 when the failure is the file's as a whole.
class ErrorContenedor : public std::runtime_error
{
public:
    explicit ErrorContenedor(const QString& mensaje, quint32 registro = 0);

    const QString& Mensaje() const { return mensaje_; }
    quint32 Registro() const { return registro_; }

private:
    QString mensaje_;
    quint32 registro_;
};
