/*
 * Converts text between Qt's UTF-16 and single bytes through one 32-entry table. byteOf searches
 * the table by value and charOf indexes it, so each undoes the other and both depend on its order.
 * encode and firstUnencodable rest on byteOf, decode on charOf; an unencodable character is
 * reported, not replaced.
 */
#include "common/base/cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// Unicode of bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

std::optional<unsigned char> byteOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    // An entry's index plus 0x80 is its byte: U+2026 is at index 5, giving 0x85. U+0080 is not in
    // the table, so it has no byte.
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

QChar charOf(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

std::optional<QByteArray> encode(const QString& text, qsizetype* badPosition)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto b = byteOf(text.at(i));
        if (!b) {
            // badPosition is written only on failure; a success leaves the caller's value as it
            // was.
            if (badPosition)
                *badPosition = i;
            return std::nullopt;
        }
        out.append(static_cast<char>(*b));
    }
    return out;
}

QString decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes)
        out.append(charOf(static_cast<unsigned char>(b)));
    return out;
}

std::optional<QChar> firstUnencodable(const QString& text)
{
    for (const QChar c : text) {
        if (!byteOf(c))
            return c;
    }
    return std::nullopt;
}

} // namespace cp1252
