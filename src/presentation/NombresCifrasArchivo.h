#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

// How the messages of the presentation files name a stored figure and the record that holds it, in the
// user's words, as the windows that enter them do: "el monto certificado" of "la certificación 3/2024 de
// la obra ESCUELA Nº 45", never the table, the column or a key the user never sees. Use:
//
//     const QString cifra = NombresCifrasArchivo::Cifra(u"CERTIFICACIONOBRA", u"MONTOCERT");
//     const QString registro = NombresCifrasArchivo::Registro(u"CERTIFICACIONOBRA", [&](QStringView c) {
//         return textoDeLaColumna(c); // the row's value as the file writes it
//     });
namespace NombresCifrasArchivo {

// A column of the row, by name, as its field shows it ("" when the row has no such column).
using Lector = std::function<QString(QStringView columna)>;

// The records that the windows name by what they show, not by their key.
enum class Nombrado
{
    Obra,         // the work's designation
    Equipo,       // the item's designation (its kind of equipment)
    Inmueble,     // the real estate's cadastral designation
    Cuenta,       // the account's name
    Empresa,      // the company's name
    Especialidad, // the speciality's name
    Integrante,   // the member's surname and names, with the document: "MARTÍNEZ JORGE (DNI 20111222)"
    RepTecnico,   // the technical representative's names and surname
    EmpresaUte,   // the joint-venture partner's name
    Ampliacion,   // the extension's date: "del 05/03/2022"
};

// The name stored for the record of that key (one value, or two for a person's document); empty when it
// has none (the key's values then name it).
using Buscador = std::function<QString(Nombrado que, const QStringList& clave)>;

// The figure with its article ("el monto contractual"); a column no window enters is named by the
// table's record all the same ("el valor COSTOADQ").
QString Cifra(QStringView tabla, QStringView columna);

// The record of the row that holds a figure of the table, by the names `buscar` finds for its keys ("la
// obra ESCUELA Nº 45", "la cuenta CAJA Y BANCOS del estado patrimonial"), or by the keys where it finds none
// or is empty ("la obra 12"); a table not known here by the row's first value read through `lector` under
// the name `primera`.
QString Registro(QStringView tabla, const Lector& lector, QStringView primera = {},
                 const Buscador& buscar = {});

} // namespace NombresCifrasArchivo
