#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The texts of a note to the registry that come from rules, not from the user: its date in words, the
// company's legal address in one line, and the note's file. Use:
//
//     TextoNota::FechaLarga(QDate(2009, 3, 5));                        // "05 de marzo de 2009"
//     TextoNota::Domicilio(u"SAN MARTÍN 120"_s, u"CAPITAL"_s, u"CAPITAL"_s, 5400);
//                                                                      // "SAN MARTÍN 120-CAPITAL (CP 5400)"
//     TextoNota::RutaNota(carpeta, cuit, fecha, referencia);
namespace TextoNota {

// Two-digit day, "de", the month's Spanish name, "de", four-digit year.
QString FechaLarga(const QDate& fecha);

// Street "-" locality, then "-" province only when it differs from the locality, then " (CP n)" only
// when the postal code is not Null. Null texts count as empty.
QString Domicilio(const QVariant& direccion, const QVariant& localidad, const QVariant& provincia,
                  const QVariant& cp);

// What a file name can hold of a typed text: letters, digits, spaces, "-" and "_"; any other character
// becomes "_", so that no folder name or path step ("..", "/") survives.
QString ParteDeNombre(const QString& texto);

// "<carpeta>/<CUIT>_<ddmmyyyy>_<referencia>.docx"; the same company, date and reference give the same
// file. Empty when the name would leave the folder.
QString RutaNota(const QString& carpeta, const QString& cuit, const QDate& fecha, const QString& referencia);

} // namespace TextoNota
