#pragma once

#include "common/base/Decimal.h"

#include <QString>
#include <QVariant>
#include <functional>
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

// A speciality's part of the budget, C = B × p / 100: the budget in cents times the share, exact. Form 10
// prints it rounded once to the cent, as the technical capacity is shown.
Decimal ParteDelPresupuesto(const Decimal& presupuesto, const Decimal& porcentaje);

// C and L of one speciality from the budget (its cents), the share and the term. Days: a term of 365
// counts as 360 and L = C / T × 30 × 12; months: L = C / T × 12; the quotient is exact and rounded once.
// A zero term gives a zero free capacity rather than an infinite one. A figure past what 38 digits hold
// throws ErrorBaseDatos.
Capacidad Capacidades(const Decimal& presupuesto, const Decimal& porcentaje, const Decimal& plazo,
                      UnidadPlazo unidad, CifrasCapacidad cifras);

// Figures about to be stored for a speciality (its name with its article, "la especialidad VIALES"): a
// figure outside its column's range (RangosColumnas) is refused before anything is written, with
// ErrorBaseDatos (CifraInvalida) saying which figure it would be and why.
void ComprobarGuardable(const Capacidad& capacidad, const QString& especialidad);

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

// A speciality's row joined to its tender, each stored figure read once within its column's range
// (CifraGuardada): the columns MONTOPRES, PLAZO, MEDIDAPLAZO, PORCENTAJE, CAPTECNICA and CAPLIBRE, from
// `valor`. `licitacion` and `especialidad` name the records in a message ("la licitación 3/2025", "la
// especialidad VIALES de la licitación 3/2025").
// A budget or term of the tender that its column refuses stops the reading (Exigidas), or counts as not
// recorded (Opcionales: the tender window, which shows that figure in its box for correction, shows the
// row's stored capacities meanwhile).
enum class CifrasLicitacion
{
    Exigidas,
    Opcionales
};
struct FilaEspecialidad
{
    Entradas entradas;
    CapacidadMostrada mostrada;
};
FilaEspecialidad LeerFila(const std::function<QVariant(const QString& columna)>& valor,
                          const QString& licitacion, const QString& especialidad,
                          CifrasLicitacion cifras = CifrasLicitacion::Exigidas);

} // namespace CapacidadLicitacion
