#pragma once

#include "presentation/GeneradorArchivo.h"
#include "requests/SeleccionCorrecciones.h"

#include <QList>
#include <QString>
#include <functional>

class Conexion;

// The corrections file ("CUIT_ddmmyyyy_I_Reimp.txt" or "..._A_Reimp.txt"): four header records (control
// code, registry code, company name, CUIT), then the blocks of the ticked groups, always in this order:
// real estate, balance (for either statement: BALANCEEMP, two records after the header, then
// ESTPATRIMONIAL and ESTRESULTADO, all three required), works in execution, production, technical
// capacity, equipment. The rows are the database's as they stand after the correction.
//
//     DatosArchivoCorrecciones datos{empresa, codigo, codigoQern, razonSocial, cuit, seleccion};
//     if (!ArchivoCorrecciones::EscribirArchivo(conexion, datos, ruta, avanzar))
//         return; // a required balance table is missing or the works in execution stopped it (told)
struct DatosArchivoCorrecciones
{
    qint64 empresa = 0;
    QString codigoControl; // plain
    QString codigoQern;    // empty for a registration
    QString razonSocial;
    QString cuit;
    SeleccionCorrecciones seleccion;
};

namespace ArchivoCorrecciones {

// The blocks of the ticked groups, in the file's order. The queries bind the company code (":empresa")
// and the closing date of the balance presented (":balance").
QList<GeneradorArchivo::Bloque> Bloques(const SeleccionCorrecciones& seleccion);

// Writes the file to `ruta` under a temporary name, renamed when complete; false when a check stopped it
// or the user chose Cancel at the works-in-execution question (nothing is then left under `ruta`).
// `avanzar` gets 10 per block reached and 10 for the real-estate slot even unticked (220 for every group).
// Throws ErrorBaseDatos or ErrorContenedor as GeneradorArchivo::Generar does.
bool EscribirArchivo(Conexion& conexion, const DatosArchivoCorrecciones& datos, const QString& ruta,
                     const std::function<void(int)>& avanzar = {});

} // namespace ArchivoCorrecciones
