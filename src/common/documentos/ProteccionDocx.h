#pragma once

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

// Document settings (word/settings.xml) that the program sets on a filled document: the protection that
// lets the user fill only the template's form fields, and the view the word processor opens it in.
//
// The protection's password is stored as the word processors do (ISO/IEC 29500, documentProtection):
// never the password itself, but a salted SHA-512 hash, iterated, of the legacy 32-bit key that older
// versions derived from its first 15 characters. The word processor asks for the same password to
// remove the protection. An empty password protects without one.
namespace ProteccionDocx {

inline constexpr int kVueltas = 100000;

// The legacy key of a password (its first 15 characters, one byte each), e.g. "Example" → 0x64CEED7E.
quint32 ClaveHeredada(const QString& clave);
// The hash stored in the document for a password and a salt.
QByteArray Hash(const QString& clave, const QByteArray& sal, int vueltas = kVueltas);

// Adds or replaces <w:documentProtection w:edit="forms" w:enforcement="1" .../> in the settings,
// in its place among the other settings. sal: 16 random bytes.
void ProtegerFormularios(pugi::xml_node ajustes, const QString& clave, const QByteArray& sal);

// <w:view w:val="..."/>: "normal" (draft) or "print" (page layout).
void EstablecerVista(pugi::xml_node ajustes, const char* vista);

} // namespace ProteccionDocx
