#pragma once

#include <QChar>
#include <QString>
#include <optional>

// "Copiar último archivo Inscripción/Actualización": the selected company's latest registration or
// update presentation file, copied again to a diskette.
namespace CopiaDisquete {

// The full path of the company's latest registration ("I") or update ("AO", "AE") file in carpeta,
// by the date in its name; the empty text when there is none. A registration file stands against an
// update file of the same date; among update files of one date the first listed wins. cuit: digits.
QString UltimoArchivoPresentacion(const QString& carpeta, const QString& cuit);

// Asks for the diskette and chooses the first usable drive, A: before B:. Returns 'A' or 'B', or a
// null QChar when no drive can be used (the user has been told why). archivo is only named to the
// user, so that a file that cannot go on a diskette can be copied by hand.
QChar ElegirUnidadDisquete(const QString& archivo);

// The whole command for the selected company's CUIT; nothing when no company is selected.
void CopiarUltimoArchivo(const std::optional<QString>& cuit);

} // namespace CopiaDisquete
