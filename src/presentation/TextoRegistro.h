#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The text of a record on disk: Windows-1252 bytes, scrambled byte by byte except for the markers.
// Table-driven, since every row of a presentation passes through here twice (written, read back).
namespace TextoRegistro {

// Scrambled Windows-1252 bytes of a plain text, in salida (resized to the text's length). Returns -1,
// or the position of the first character that the code page cannot hold (salida is then unusable).
qsizetype Codificar(QStringView texto, QByteArray& salida);

// Plain text of scrambled bytes, appended to destino.
void AgregarDecodificado(QByteArrayView bytes, QString& destino);
QString Decodificado(QByteArrayView bytes);

// Text of bytes stored plain (the markers), without unscrambling.
QString Plano(QByteArrayView bytes);

} // namespace TextoRegistro
