#pragma once

#include <QString>
#include <optional>

class Conexion;

// The person who files a presentation, as the presentation window shows it: the document and names in
// its boxes (possibly edited) and the letter of the table the person was chosen from in PRESENTADORES.
struct Presentador
{
    QString tipoDoc;
    QString numeroDoc;
    QString tabla; // "I" member, "A" attorney, "T" technical representative, "R" legal representative
    QString apellido;
    QString nombre;
};

// Record 2 of the registration, update and certificate-to-bid files: type, number, letter, surname and
// names joined by "/*/", then the fields of the person's role in this company by the letter (a member's
// nationality, office, start, term and whether it represents; an attorney's power, whether it represents
// and its expiry; a technical representative's title, university, registration, membership, start, term
// and whether it represents; a legal representative's phone), each as a file row writes it. Another
// letter gives the five fields alone.
//
//     const auto linea = LineaPresentador(conexion, empresa, presentador);
//     if (!linea)
//         return false; // the user has been told why
//
// Nothing, after a message "Imposible generar el archivo. ..." (error icon, title "Error!"), when the
// person holds no such role in the company, when the line would not fit in one record (253 characters),
// or when a value cannot be written in the file.
std::optional<QString> LineaPresentador(Conexion& conexion, qint64 empresa, const Presentador& presentador);
