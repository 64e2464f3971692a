/*
 * Turns text into scrambled Windows-1252 bytes and back, through three 256-entry tables built on
 * first use. Encoding finds the code page byte of a character and then looks up its scrambled
 * form. Decoding takes one lookup from byte to character, and scrambled and plain bytes share the
 * same loop with a different table.
 */
#include "presentation/TextoRegistro.h"

#include "common/base/MDLTipos.h"
#include "common/base/cp1252.h"

#include <array>

namespace TextoRegistro {
namespace {

struct Tablas
{
    std::array<unsigned char, 256> codificado{}; // scrambled byte of a plain byte
    std::array<char16_t, 256> decodificado{};    // plain character of a scrambled byte
    std::array<char16_t, 256> plano{};           // character of a byte stored plain
};

const Tablas& tablas()
{
    // A function-local static is built once, even if several threads make the first call together,
    // and it is const afterwards.
    static const Tablas t = [] {
        Tablas r;
        for (int b = 0; b < 256; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            r.codificado[b] = MDLTipos::CodificarByte(byte);
            r.decodificado[b] = cp1252::charOf(MDLTipos::DecodificarByte(byte)).unicode();
            r.plano[b] = cp1252::charOf(byte).unicode();
        }
        return r;
    }();
    return t;
}

void agregar(QByteArrayView bytes, QString& destino, const std::array<char16_t, 256>& tabla)
{
    const qsizetype inicio = destino.size();
    destino.resize(inicio + bytes.size());
    QChar* d = destino.data() + inicio;
    // The index goes through unsigned char because char may be signed, and a byte such as 0xE9
    // would then index below zero.
    for (const char b : bytes)
        *d++ = QChar(tabla[static_cast<unsigned char>(b)]);
}

} // namespace

qsizetype Codificar(QStringView texto, QByteArray& salida)
{
    const auto& t = tablas();
    salida.resize(texto.size());
    char* out = salida.data();
    const char16_t* in = texto.utf16();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t u = in[i];
        unsigned char b;
        // Outside 0x80-0x9F the code page is Latin-1.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            b = static_cast<unsigned char>(u);
        } else {
            // Characters such as U+20AC, byte 0x80 in this code page, need the lookup because
            // their code is not their byte.
            const auto byte = cp1252::byteOf(QChar(u));
            if (!byte)
                return i;
            b = *byte;
        }
        out[i] = static_cast<char>(t.codificado[b]);
    }
    return -1;
}

void AgregarDecodificado(QByteArrayView bytes, QString& destino)
{
    agregar(bytes, destino, tablas().decodificado);
}

QString Decodificado(QByteArrayView bytes)
{
    QString s;
    agregar(bytes, s, tablas().decodificado);
    return s;
}

QString Plano(QByteArrayView bytes)
{
    QString s;
    agregar(bytes, s, tablas().plano);
    return s;
}

} // namespace TextoRegistro
