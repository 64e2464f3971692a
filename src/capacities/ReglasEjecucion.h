#pragma once

#include "works/CLSAmpliacion.h"

#include <QList>

// The figures of a work in execution: its amount and term as extended so far, and what remains of
// them once a total certification is known. The amounts are added in whole cents and the terms as the
// decimals they were typed as, so every figure is exact (12 + 0,1 + 0,2 is 12,3; 0,1 + 0,2 - 0,3 is 0)
// and given as the double nearest to it. A figure past what the program computes throws ErrorBaseDatos.
//
//     const auto actual = ReglasEjecucion::Actual(1000, 12, ampliaciones);   // {1150, 17}
//     const auto resto = ReglasEjecucion::Restante(actual, 400, 5);         // {750, 12}
namespace ReglasEjecucion {

struct Cifras
{
    double monto = 0;
    double plazo = 0; // months
};

// The contract amount plus the amounts of the "A" and "M" extensions; the contract term plus the
// terms of the "A" and "P" extensions.
Cifras Actual(double montoContrato, double plazoContrato, const QList<CLSAmpliacion>& ampliaciones);

// What remains of the current figures after the certified amount and the elapsed months.
Cifras Restante(const Cifras& actual, double montoCertificado, double tiempoTranscurrido);

} // namespace ReglasEjecucion
