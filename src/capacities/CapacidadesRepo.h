#pragma once

#include "common/base/Consulta.h"

// The capacities that the registry granted the company (CAPACIDAD, shipped with the database and
// never written by the program), one row per speciality the company applies for that holds both a
// technical ('T') and an execution ('J') capacity, by the speciality's name.
namespace CapacidadesRepo {

// Columns ESPECIALIDAD (the name), ID, CAPTECNICA and CAPEJECUCION.
Consulta Lista(qint64 empresa);

} // namespace CapacidadesRepo
