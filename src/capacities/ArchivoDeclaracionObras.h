#pragma once

#include "presentation/GeneradorArchivo.h"

#include <QString>

// The file of kind "IF" that carries the sworn statement of works in execution: records 1 to 5 are
// "<START>", the control code, the company's registry code, its name and "<FIN>"; from record 6 on, the
// blocks OBRA, AMPLIACION, FACTURASOBRA, CERTIFICACIONOBRA, ESPECOBRA, OBRAEJECUCION and OBRAUTE of the
// company's works, each only with rows, one after another.
//
// Before the OBRAEJECUCION block: with rows, no unfinished work with a designation may lack its total
// certification; without, no such work may have started, and the user confirms that there is none in
// execution. Either refusal stops the file.
//
//     const auto archivo = ArchivoDeclaracionObras::Definicion(empresa, codigo, codigoQern, razonSocial);
//     GeneradorArchivo::Generar(conexion, archivo, ruta, avanzar);
namespace ArchivoDeclaracionObras {

GeneradorArchivo::Archivo Definicion(qint64 empresa, const QString& codigo, const QString& codigoQern,
                                     const QString& razonSocial);

} // namespace ArchivoDeclaracionObras
