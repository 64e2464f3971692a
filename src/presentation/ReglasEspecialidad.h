#pragma once

#include <QtGlobal>
#include <optional>

class Conexion;

// Whether a company may apply for a speciality: the professional council enabled it in the speciality,
// one of its technical representatives covers it, and it holds an item assigned to the activity of
// every equipment class the speciality requires. The presentation windows check the first two on each
// tick, in that order; the extraordinary update also checks the equipment of the stored specialities.
//
//     if (!TieneHabilitacion(conexion, empresa, especialidad)) ... refuse the tick
//
// A database failure answers false after telling the user (its own message where the registry's
// program had one).
bool TieneHabilitacion(Conexion& conexion, qint64 empresa, int especialidad);
bool TieneRepTecnico(Conexion& conexion, qint64 empresa, int especialidad);
bool TieneEquipoRequerido(Conexion& conexion, qint64 empresa, int especialidad);
// The equipment rule with a database failure told apart: nothing after its message.
std::optional<bool> ComprobarEquipoRequerido(Conexion& conexion, qint64 empresa, int especialidad);
