#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Windows-1252, the code page of the registry's files. Conversion happens at the file boundary only.
// The five codes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control
// characters of the same number, as Windows does, so every byte value survives a round trip.
namespace cp1252 {

// The byte of a character, or nothing when the code page cannot hold it.
std::optional<unsigned char> byteOf(QChar c);

// The character of a byte.
QChar charOf(unsigned char byte);

// Encodes a whole text; on a character the code page cannot hold returns nothing and, when given,
// stores the position of the first such character.
std::optional<QByteArray> encode(const QString& text, qsizetype* badPosition = nullptr);

QString decode(const QByteArray& bytes);

// The first character of the text that the code page cannot hold, or nothing.
std::optional<QChar> firstUnencodable(const QString& text);

} // namespace cp1252
