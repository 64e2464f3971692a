#pragma once

#include "common/base/Consulta.h"
#include "common/base/Decimal.h"
#include "common/base/RangoNumerico.h"

#include <QString>
#include <optional>

class Conexion;

// The sum of a stored figure over the rows of a query: the totals of the equipment and real estate, the
// terms of the control code, the goods in use checked against account 9, the extensions a form prints.
// Each value is read as a stored figure (CifraGuardada), so a text, a blob, a value not finite or out of
// its column's range throws ErrorBaseDatos naming the figure and the row, and nothing is summed from it;
// the values are added exactly. The query gives the figure as CIFRA and how a message names its row as
// REGISTRO. Use:
//
//     const std::optional<Decimal> neto = SumaGuardada::Sumar(
//         conexion,
//         {u"SELECT VALORNETOAMORT AS CIFRA, 'el equipo ' || EQUIPO AS REGISTRO FROM EQUIPOEMP "
//          "WHERE EMPRESA = ?"_s, {empresa}},
//         u"el valor neto de amortización"_s, RangosColumnas::kNetoEquipo.rango);
namespace SumaGuardada {

// How each value counts: as stored, or rounded half to even to its cents, as a list shows each amount.
enum class Sumandos
{
    Exactos,
    AlCentavo
};

// Nothing when no row holds the figure (no row, or all of them Null), as SUM gives Null. The figure's
// name ("el monto contractual") is the one its messages use.
std::optional<Decimal> Sumar(Conexion& conexion, const Consulta& filas, const QString& cifra,
                             const Formato::Rango& rango, Sumandos sumandos = Sumandos::Exactos);

// The total a list shows under its rows (each amount at its cents): the same sum, but nothing while a row
// holds a value refused. The list opens all the same, its row shows the value as stored, and the row's
// dialog refuses it until a figure is typed.
std::optional<Decimal> TotalDeLista(Conexion& conexion, const Consulta& filas, const QString& cifra,
                                    const Formato::Rango& rango);

} // namespace SumaGuardada
