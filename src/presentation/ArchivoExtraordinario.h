#pragma once

#include "presentation/ArchivoOrdinario.h"
#include "presentation/DatosCorregidos.h"

#include <QList>

// The presentation file of an extraordinary update opened from the toolbar ("AE"): the header of the
// registration and update file, then only the blocks of the groups of corrected data that the user
// ticked, in the registry's order. The presentation row, the specialities applied for and those the
// council enabled go in every file; the works blocks hold only the works chosen for the technical
// capacity or the production period. Same queries, writers, places and checks as the full file:
//
//     if (!GenerarArchivo(conexion, datos, BloquesExtraordinarios(corregidos), ruta, avanzar))
//         return; // a check stopped it (its message shown); no file was left
//
// The progress takes one step (10) per block reached, written or not; the blocks of unticked groups and
// a society's EMPUNIPERSONAL take none.
QList<GeneradorArchivo::Bloque> BloquesExtraordinarios(const DatosCorregidos& corregidos);
