#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The ZIP package that holds a DOCX document's parts, read whole into memory and written back whole,
// keeping the order of its entries. Use:
//
//     auto entradas = ArchivoZip::Leer(bytes);          // nothing: not a ZIP archive or damaged
//     QByteArray copia = ArchivoZip::Escribir(*entradas);
namespace ArchivoZip {

struct Entrada
{
    QString nombre; // path inside the package, "/" separated; a folder ends in "/"
    QByteArray datos;
};

// The user's message when libzip is missing from the installation; empty when it is there.
QString Falta();

// Nothing when libzip is missing (Falta) or the archive is not a ZIP archive or damaged.
std::optional<QList<Entrada>> Leer(const QByteArray& archivo);
// The package's bytes, every file compressed; empty when libzip fails or is missing.
QByteArray Escribir(const QList<Entrada>& entradas);

} // namespace ArchivoZip
