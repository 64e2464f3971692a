#pragma once

#include "common/base/Decimal.h"

#include <QString>
#include <optional>

// The two capacity figures of a tendered speciality: the technical capacity C (its part of the official
// budget) and the free capacity L (that part per year of the work's term). One home for the tender window,
// which stores them, and for Form 10, which prints them: both show the figure worked out exactly from the
// budget, the share and the term, rounded once to the cent, never the stored column rounded again. Use:
//
//     const auto guardada = CapacidadLicitacion::Capacidades(monto, p, plazo, UnidadPlazo::Meses,
//                                                             CifrasCapacidad::Guardadas);
//     bind(guardada.tecnica.ADouble());
//     const auto mostrada = CapacidadLicitacion::Capacidades(monto, p, plazo, unidad,
//     CifrasCapacidad::AlCentavo);
namespace CapacidadLicitacion {

enum class UnidadPlazo
{
    Dias,
    Meses
};

// How the figures are kept: as a new or changed speciality stores them (C and L to the 15 significant
// digits their column holds), as the recomputation of all rows stores them (L rounded to the cent), or as
// they are shown and printed (both rounded to the cent).
enum class CifrasCapacidad
{
    Guardadas,
    Recalculadas,
    AlCentavo
};

struct Capacidad
{
    Decimal tecnica; // C = B × p / 100
    Decimal libre;   // L, per year of the work's term
};

// The term as the figures count it: rounded to a whole number, halves to the even one; 0 (no free
// capacity) for a term that no int holds.
int PlazoEntero(const Decimal& plazo);

// C and L of one speciality from the budget (its cents), the share and the term. Days: a term of 365
// counts as 360 and L = C / T × 30 × 12; months: L = C / T × 12; the quotient is exact and rounded once.
// A zero term gives a zero free capacity rather than an infinite one. A figure past what 38 digits hold
// throws ErrorBaseDatos.
Capacidad Capacidades(const Decimal& presupuesto, const Decimal& porcentaje, const Decimal& plazo,
                      UnidadPlazo unidad, CifrasCapacidad cifras);

// The unit of a stored MEDIDAPLAZO: "D" days, anything else months.
UnidadPlazo UnidadDe(const QString& medida);

// What a row shows for its figures: worked out from the tender's budget, term and unit and the row's share
// when all are recorded; otherwise the stored figure (nothing for a NULL), rounded to the cent.
struct Entradas
{
    std::optional<Decimal> presupuesto;
    std::optional<Decimal> porcentaje;
    std::optional<Decimal> plazo;
    UnidadPlazo unidad = UnidadPlazo::Meses;
};
struct CapacidadMostrada
{
    std::optional<Decimal> tecnica;
    std::optional<Decimal> libre;
};
CapacidadMostrada Mostrada(const Entradas& entradas, const std::optional<Decimal>& tecnicaGuardada,
                           const std::optional<Decimal>& libreGuardada);

} // namespace CapacidadLicitacion
