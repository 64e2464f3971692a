#pragma once

#include "company/ReglasEmpresa.h"

#include <QString>

class Conexion;

// The owner and spouse of a sole owner: the company's EMPUNIPERSONAL row and the two PERSONA rows it
// names. A person row is shared by every role of the person: names written here change everywhere.
namespace DuenoConyugeRepo {

// What the window shows for a sole owner. Without an owner row, or without the owner's person, the
// result is empty with "Casado" ticked; a NULL CASADO leaves it ticked with no spouse.
ReglasEmpresa::DuenoConyuge Cargar(Conexion& conexion, qint64 empresa);

// Writes the owner's and the spouse's persons and the company's owner row, as one step. The caller
// has checked the input (ReglasEmpresa::ComprobarDuenoConyuge); nothing is written unless one of the
// two documents is complete. A spouse document left incomplete keeps the stored spouse link. A stored
// owner or spouse typed under a document no one holds is that person's corrected document: every row of
// the person takes it (PersonasRepo::CorregirDocumento); another person's document takes this company's
// owner or spouse only.
void Guardar(Conexion& conexion, qint64 empresa, const ReglasEmpresa::DuenoConyuge& datos);

} // namespace DuenoConyugeRepo
