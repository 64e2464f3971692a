#pragma once

#include <QString>
#include <QStringView>
#include <functional>

// How the messages of the presentation files name a stored figure and the record that holds it, in the
// user's words, as the windows that enter them do: "el monto certificado" of "la certificación 3/2024 de
// la obra 1_0000001_01012020", never the table and column. Use:
//
//     const QString cifra = NombresCifrasArchivo::Cifra(u"CERTIFICACIONOBRA", u"MONTOCERT");
//     const QString registro = NombresCifrasArchivo::Registro(u"CERTIFICACIONOBRA", [&](QStringView c) {
//         return textoDeLaColumna(c); // the row's value as the file writes it
//     });
namespace NombresCifrasArchivo {

// A column of the row, by name, as its field shows it ("" when the row has no such column).
using Lector = std::function<QString(QStringView columna)>;

// The figure with its article ("el monto contractual"); a column no window enters is named by the
// table's record all the same ("el valor COSTOADQ").
QString Cifra(QStringView tabla, QStringView columna);

// The record of the row that holds a figure of the table ("la obra 12", "el equipo 900001"); a table not
// known here by the row's first value read through `lector` under the name `primera`.
QString Registro(QStringView tabla, const Lector& lector, QStringView primera = {});

} // namespace NombresCifrasArchivo
