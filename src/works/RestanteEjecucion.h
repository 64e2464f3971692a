#pragma once

#include "works/ObrasEjecucionRepo.h"
#include "works/ReglasEjecucion.h"

#include <QString>
#include <optional>

class Conexion;

// What remains of a work in execution's current amount and term once its total certification is known
// (OBRAEJECUCION). It follows the work's contract and extensions: whichever window writes them (the work
// editor, whoever opened it, and "Obras en Ejecución" with its own extensions) works it out again in the
// same step as the write, inside the connection's transaction, so that no road leaves it stale. An
// accepted work editor works it out even with nothing edited: a remainder left stale by an earlier
// version or an imported file is brought to agree with the stored figures.
//
//     Paso paso(conexion);
//     AmpliacionesRepo::Insertar(conexion, obra, ampliacion);
//     RestanteEjecucion::Recalcular(conexion, obra);
//     paso.Confirmar();
namespace RestanteEjecucion {

// The work's contract amount and term as stored (the connection's pending writes included) with its
// extensions.
ReglasEjecucion::Cifras Actuales(Conexion& conexion, const QString& obra);

// Writes the remainder the work's current figures give to its certification row and returns the row as
// written; nothing for a work without one. Only a remaining amount or time that differs from the stored
// one is written: every other cell of the row stays as stored. A certified figure stored as no figure leaves
// the remainder as stored, for the certification's dialog, which corrects that figure, to work out. A
// remainder past its column's range throws ErrorBaseDatos (CifraInvalida) before it is written.
std::optional<ObrasEjecucionRepo::FilaCertificacion> Recalcular(Conexion& conexion, const QString& obra);

} // namespace RestanteEjecucion
