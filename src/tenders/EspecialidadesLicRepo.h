#pragma once

#include "common/base/Decimal.h"
#include "common/registros/CLSLicitacion.h"
#include "tenders/ReglasLicitacion.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

class Conexion;

// The specialities of a tender (ESPECOBRALIC) with their share of the budget and their capacity
// figures, on the tender window's connection and inside its transaction. Use:
//
//     const auto filas = EspecialidadesLicRepo::Cargar(conexion, licitacion);
//     EspecialidadesLicRepo::Agregar(conexion, licitacion, id, nombre, p,
//     ReglasLicitacion::Capacidades(...)); if (!EspecialidadesLicRepo::Recalcular(conexion, licitacion,
//     monto, plazo, unidad)) ...
namespace EspecialidadesLicRepo {

struct Fila
{
    // The stored row: a tender kept before specialities were refused twice may list one twice, and a
    // change or a deletion is of the row the user chose.
    qint64 fila = 0;
    int especialidad = 0; // ESPECIALIDAD.ID
    QString nombre;
    std::optional<Decimal> porcentaje; // nothing for a NULL
    // The figures shown: worked out from the tender's budget, term and unit and the row's share, each
    // rounded once to the cent (CapacidadLicitacion::Mostrada).
    CapacidadLicitacion::CapacidadMostrada capacidad;
};

// The specialities in force, by name, for the picker: (id, name).
QList<std::pair<int, QString>> Vigentes(Conexion& conexion);

// The tender's rows by speciality id. A stored share or capacity that is no number within its column's
// range throws ErrorBaseDatos (CifraInvalida) naming it and its row; a refused budget or term of the
// tender shows the rows' stored capacities.
QList<Fila> Cargar(Conexion& conexion, const CLSLicitacion& licitacion);
// The share of the budget the rows cover (0 without rows); each share read within its column's range.
Decimal PorcentajeCubierto(Conexion& conexion, const CLSLicitacion& licitacion);

// How a message names a speciality of the tender: "la especialidad VIALES de la licitación 3/2025".
QString Registro(const QString& nombre, const CLSLicitacion& licitacion);

// A new or changed row. Figures outside their columns' range are refused before anything is written
// (ErrorBaseDatos, CifraInvalida, saying which and why).
void Agregar(Conexion& conexion, const CLSLicitacion& licitacion, int especialidad, const QString& nombre,
             const Decimal& porcentaje, const ReglasLicitacion::Capacidad& capacidad);
void Modificar(Conexion& conexion, const CLSLicitacion& licitacion, const Fila& fila,
               const Decimal& porcentaje, const ReglasLicitacion::Capacidad& capacidad);
void Eliminar(Conexion& conexion, qint64 fila);

// Stores in the tender row the budget, the term and its unit that a new or changed row's figures come
// from, before that row is written (`cambiada`; none for a row about to be added). When the tender held
// others, or none, every other row's figures are worked out again from them (free capacity rounded to
// cents, as Recalcular does): the stored figures are always those of the stored budget and term. A figure
// outside its column's range throws ErrorBaseDatos (CifraInvalida), nothing written.
void GuardarPresupuestoYPlazo(Conexion& conexion, const CLSLicitacion& licitacion, const Decimal& presupuesto,
                              const Decimal& plazo, ReglasLicitacion::UnidadPlazo unidad,
                              std::optional<qint64> cambiada);

// Stores the budget and the term with every row's figures recomputed from them (free capacity rounded
// to cents), as one whole step: a failure, or a figure outside its column's range, throws and leaves the
// tender as it was. Returns false, writing nothing, when the tender has no speciality.
bool Recalcular(Conexion& conexion, const CLSLicitacion& licitacion, const Decimal& presupuesto,
                const Decimal& plazo, ReglasLicitacion::UnidadPlazo unidad);

} // namespace EspecialidadesLicRepo
