#pragma once

#include "common/base/Decimal.h"
#include "works/CLSAmpliacion.h"

#include <QList>
#include <QString>

// The figures of a work in execution: its amount and term as extended so far, and what remains of
// them once a total certification is known. Sums and differences are exact (12 + 0,1 + 0,2 is 12,3;
// 0,1 + 0,2 - 0,3 is 0). A figure past what the program computes throws ErrorBaseDatos.
//
//     const auto actual = ReglasEjecucion::Actual(1000, 12, ampliaciones);   // {1150, 17}
//     const auto resto = ReglasEjecucion::Restante(actual, 400, 5);         // {750, 12}
namespace ReglasEjecucion {

struct Cifras
{
    Decimal monto = 0;
    Decimal plazo = 0; // months
};

// The contract amount plus the amounts of the "A" and "M" extensions; the contract term plus the
// terms of the "A" and "P" extensions.
Cifras Actual(const Decimal& montoContrato, const Decimal& plazoContrato,
              const QList<CLSAmpliacion>& ampliaciones);

// What remains of the current figures after the certified amount and the elapsed months.
Cifras Restante(const Cifras& actual, const Decimal& montoCertificado, const Decimal& tiempoTranscurrido);

// The remainder as it is stored for the work (its designation `obra`): an amount or a time past its
// column's range throws ErrorBaseDatos (CifraInvalida) saying so, before anything is written.
void ComprobarRestante(const Cifras& resto, const QString& obra);

} // namespace ReglasEjecucion
