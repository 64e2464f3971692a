#pragma once

#include "common/base/RangoNumerico.h"

#include <QString>
#include <QVariantList>
#include <optional>

class Conexion;

// The sums of the equipment's and real estate's amounts (the totals of their lists, the sums the balance
// keeps): every value read through CifraGuardada, so that a value a database edited with another tool
// holds as text stops the sum with a message naming the figure and the item, rounded to its cents and
// added exactly. Use:
//
//     const std::optional<qint64> costo = SumaBienes::Centavos(
//         conexion, {u"SELECT TEE.COSTOADQUISICION AS CIFRA, TE.DESIGNACION AS NOMBRE FROM ..."_s,
//         {empresa}}, {u"el costo de adquisición"_s, u"el equipo "_s}, RangosColumnas::kCostoEquipo.rango);
namespace SumaBienes {

// The query: its rows give the figure as CIFRA and the item's name as NOMBRE.
struct Filas
{
    QString sql;
    QVariantList valores;
};

// What the figure is, and the words before the item's name ("el equipo ").
struct Cifra
{
    QString nombre;
    QString registro;
};

// The sum in whole cents; nothing when no row holds a value.
std::optional<qint64> Centavos(Conexion& conexion, const Filas& filas, const Cifra& cifra,
                               const Formato::Rango& rango);

} // namespace SumaBienes
