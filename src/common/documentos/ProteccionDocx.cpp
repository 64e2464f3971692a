/*
 * Edits the settings tree given by the caller in two ways: it puts form protection in force, with
 * or without a password, and it sets the opening view. Both edits go through Ajuste, which reuses
 * an element or creates it in its schema position, so they can run in either order and be repeated
 * without duplicates. A password passes through Bytes, then ClaveHeredada, which folds it into 32
 * bits, then Hash, which salts and iterates that key; only the Base64 result and the salt reach
 * the tree. No state is kept between calls.
 */
#include "common/documentos/ProteccionDocx.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace ProteccionDocx {
namespace {

// The legacy key's tables (ISO/IEC 29500-1, 17.15.1.29): the initial high word by password length, and
// the words xored in for each bit of each character.
constexpr quint16 kCodigoInicial[15] = {0xE1F0, 0x1D0F, 0xCC9C, 0x84C0, 0x110C, 0x0E10, 0xF1CE, 0x313E,
                                        0x1872, 0xE139, 0xD40F, 0x84F9, 0x280C, 0xA96A, 0x4EC3};
// One row per character position, one column per bit 0 to 6. Shorter passwords use the bottom
// rows, so the last character always meets the last row.
constexpr quint16 kMatriz[15][7] = {{0xAEFC, 0x4DD9, 0x9BB2, 0x2745, 0x4E8A, 0x9D14, 0x2A09},
                                    {0x7B61, 0xF6C2, 0xFDA5, 0xEB6B, 0xC6F7, 0x9DCF, 0x2BBF},
                                    {0x4563, 0x8AC6, 0x05AD, 0x0B5A, 0x16B4, 0x2D68, 0x5AD0},
                                    {0x0375, 0x06EA, 0x0DD4, 0x1BA8, 0x3750, 0x6EA0, 0xDD40},
                                    {0xD849, 0xA0B3, 0x5147, 0xA28E, 0x553D, 0xAA7A, 0x44D5},
                                    {0x6F45, 0xDE8A, 0xAD35, 0x4A4B, 0x9496, 0x390D, 0x721A},
                                    {0xEB23, 0xC667, 0x9CEF, 0x29FF, 0x53FE, 0xA7FC, 0x5FD9},
                                    {0x47D3, 0x8FA6, 0x0F6D, 0x1EDA, 0x3DB4, 0x7B68, 0xF6D0},
                                    {0xB861, 0x60E3, 0xC1C6, 0x93AD, 0x377B, 0x6EF6, 0xDDEC},
                                    {0x45A0, 0x8B40, 0x06A1, 0x0D42, 0x1A84, 0x3508, 0x6A10},
                                    {0xAA51, 0x4483, 0x8906, 0x022D, 0x045A, 0x08B4, 0x1168},
                                    {0x76B4, 0xED68, 0xCAF1, 0x85C3, 0x1BA7, 0x374E, 0x6E9C},
                                    {0x3730, 0x6E60, 0xDCC0, 0xA9A1, 0x4363, 0x86C6, 0x1DAD},
                                    {0x3331, 0x6662, 0xCCC4, 0x89A9, 0x0373, 0x06E6, 0x0DCC},
                                    {0x1021, 0x2042, 0x4084, 0x8108, 0x1231, 0x2462, 0x48C4}};

// Settings that come before w:documentProtection and w:view in the settings' fixed order.
constexpr std::initializer_list<const char*> kAntesDeProteccion = {"w:writeProtection",
                                                                   "w:view",
                                                                   "w:zoom",
                                                                   "w:removePersonalInformation",
                                                                   "w:removeDateAndTime",
                                                                   "w:doNotDisplayPageBoundaries",
                                                                   "w:displayBackgroundShape",
                                                                   "w:printPostScriptOverText",
                                                                   "w:printFractionalCharacterWidth",
                                                                   "w:printFormsData",
                                                                   "w:embedTrueTypeFonts",
                                                                   "w:embedSystemFonts",
                                                                   "w:saveSubsetFonts",
                                                                   "w:saveFormsData",
                                                                   "w:mirrorMargins",
                                                                   "w:alignBordersAndEdges",
                                                                   "w:bordersDoNotSurroundHeader",
                                                                   "w:bordersDoNotSurroundFooter",
                                                                   "w:gutterAtTop",
                                                                   "w:hideSpellingErrors",
                                                                   "w:hideGrammaticalErrors",
                                                                   "w:activeWritingStyle",
                                                                   "w:proofState",
                                                                   "w:formsDesign",
                                                                   "w:attachedTemplate",
                                                                   "w:linkStyles",
                                                                   "w:stylePaneFormatFilter",
                                                                   "w:stylePaneSortMethod",
                                                                   "w:documentType",
                                                                   "w:mailMerge",
                                                                   "w:revisionView",
                                                                   "w:trackRevisions",
                                                                   "w:doNotTrackMoves",
                                                                   "w:doNotTrackFormatting"};
// With no w:writeProtection present, the view becomes the first setting.
constexpr std::initializer_list<const char*> kAntesDeVista = {"w:writeProtection"};

// Reduces each UTF-16 unit to one byte: the low one, or the high one when the low is zero. U+00F1
// gives 0xF1 and U+0100 gives 0x01. Different characters can share a byte: U+0141 gives 0x41, as
// "A" does.
QByteArray Bytes(const QString& clave)
{
    QByteArray bytes;
    for (const QChar c : clave.left(15)) {
        const quint8 bajo = quint8(c.unicode() & 0xFF);
        bytes.append(char(bajo != 0 ? bajo : quint8(c.unicode() >> 8)));
    }
    return bytes;
}

// Rotates within 15 bits: bit 14 comes round to bit 0 and bit 15 is always cleared. 0x4001 becomes
// 0x0003.
quint16 RotarIzquierda15(quint16 v)
{
    return quint16(((v & 0x4000) ? 1 : 0) | ((v << 1) & 0x7FFF));
}

// The setting of that name, or a new one placed after the last of the settings that precede it.
pugi::xml_node Ajuste(pugi::xml_node ajustes, const char* nombre,
                      std::initializer_list<const char*> anteriores)
{
    if (pugi::xml_node existente = ajustes.child(nombre))
        return existente;
    // Names outside the list are skipped, and the scan runs to the end because the last match
    // counts. With w:writeProtection, w:zoom and w:defaultTabStop present, a new protection goes
    // right after w:zoom.
    pugi::xml_node despues;
    for (pugi::xml_node n : ajustes.children()) {
        if (std::any_of(anteriores.begin(), anteriores.end(),
                        [&](const char* a) { return std::strcmp(n.name(), a) == 0; }))
            despues = n;
    }
    return despues ? ajustes.insert_child_after(nombre, despues) : ajustes.prepend_child(nombre);
}

} // namespace

// The high word comes from the tables and the low word from a rotating xor; both depend on the
// length and order of the bytes. For "A" (0x41) the high word is 0xE1F0 ^ 0x1021 ^ 0x48C4 =
// 0xB915, the low word is 0x82 ^ 1 ^ 0xCE4B = 0xCEC8, and the key is 0xB915CEC8.
quint32 ClaveHeredada(const QString& clave)
{
    const QByteArray bytes = Bytes(clave);
    // Without this, the table index below would be -1.
    if (bytes.isEmpty())
        return 0;
    quint16 alto = kCodigoInicial[bytes.size() - 1];
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const quint8 c = quint8(bytes.at(i));
        // Bit 7 has no column, so it affects only the low word.
        for (int bit = 0; bit < 7; ++bit) {
            if (c & (1 << bit))
                alto ^= kMatriz[15 - bytes.size() + i][bit];
        }
    }
    // Runs from the last byte to the first, with one more rotation at the end to mix in the
    // length. Reversing the direction would give another key.
    quint16 bajo = 0;
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        bajo = quint16(RotarIzquierda15(bajo) ^ quint8(bytes.at(i)));
    bajo = quint16(RotarIzquierda15(bajo) ^ quint16(bytes.size()) ^ 0xCE4B);
    return (quint32(alto) << 16) | bajo;
}

QByteArray Hash(const QString& clave, const QByteArray& sal, int vueltas)
{
    // The key's bytes in reverse order, as upper-case hex text in UTF-16LE, follow the salt.
    const quint32 heredada = ClaveHeredada(clave);
    // The lowest byte is printed first: 0x64CEED7E becomes "7EEDCE64".
    const QString hex = QString::asprintf("%02X%02X%02X%02X", heredada & 0xFF, (heredada >> 8) & 0xFF,
                                          (heredada >> 16) & 0xFF, (heredada >> 24) & 0xFF);
    QByteArray texto;
    for (const QChar c : hex) {
        texto.append(char(c.unicode() & 0xFF));
        texto.append(char(c.unicode() >> 8));
    }
    QCryptographicHash sha(QCryptographicHash::Sha512);
    sha.addData(sal);
    sha.addData(texto);
    QByteArray hash = sha.result();
    char iteracion[4];
    // Each round hashes the previous digest followed by the round number, counted from 0, as four
    // little-endian bytes. The order and the width are both part of the result. With vueltas at 0,
    // the first salted digest is returned.
    for (int i = 0; i < vueltas; ++i) {
        qToLittleEndian<quint32>(quint32(i), iteracion);
        sha.reset();
        sha.addData(hash);
        sha.addData(QByteArrayView(iteracion, 4));
        hash = sha.result();
    }
    return hash;
}

void ProtegerFormularios(pugi::xml_node ajustes, const QString& clave, const QByteArray& sal)
{
    pugi::xml_node proteccion = Ajuste(ajustes, "w:documentProtection", kAntesDeProteccion);
    // A reused element may carry another password's hash, salt or algorithm; clearing everything
    // keeps old values from mixing with the new ones.
    while (proteccion.first_attribute())
        proteccion.remove_attribute(proteccion.first_attribute());
    proteccion.append_attribute("w:edit") = "forms";
    proteccion.append_attribute("w:enforcement") = "1";
    // Stops after the two attributes that enforce the protection, so no hash of an empty password
    // is stored.
    if (clave.isEmpty())
        return;
    proteccion.append_attribute("w:cryptProviderType") = "rsaAES";
    proteccion.append_attribute("w:cryptAlgorithmClass") = "hash";
    proteccion.append_attribute("w:cryptAlgorithmType") = "typeAny";
    proteccion.append_attribute("w:cryptAlgorithmSid") = "14"; // SHA-512
    // Must equal the number of rounds Hash runs below, which uses its default, also kVueltas;
    // otherwise the right password would not match on removal.
    proteccion.append_attribute("w:cryptSpinCount") = kVueltas;
    // The 64-byte digest becomes 88 Base64 characters. The temporary array lives until the
    // statement ends, and pugixml copies the text.
    proteccion.append_attribute("w:hash") = Hash(clave, sal).toBase64().constData();
    proteccion.append_attribute("w:salt") = sal.toBase64().constData();
}

// Changes only w:val and leaves any other attribute of an existing w:view alone. The value is
// written as given, without checking it.
void EstablecerVista(pugi::xml_node ajustes, const char* vista)
{
    pugi::xml_node nodo = Ajuste(ajustes, "w:view", kAntesDeVista);
    pugi::xml_attribute valor = nodo.attribute("w:val");
    if (!valor)
        valor = nodo.append_attribute("w:val");
    valor.set_value(vista);
}

} // namespace ProteccionDocx
