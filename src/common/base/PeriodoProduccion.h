#pragma once

#include <QtGlobal>
#include <optional>

class Conexion;

// The company's production period (PERIODOPRODUCCION): the month and year it begins and ends in, the
// one way they are read. Each is a stored figure (CifraGuardada) within its column's range: a month
// 1 to 12, a year of four digits, both whole. A text, a fraction or a value out of range throws
// ErrorBaseDatos naming the figure and the period, so that no form prints "01/0" and no check works with
// year 0. Use:
//
//     if (const auto p = PeriodoProduccion::Leer(conexion, empresa))
//         texto = MesAnio(p->mesInicio, p->anioInicio);
namespace PeriodoProduccion {

struct Periodo
{
    int mesInicio = 1;
    int anioInicio = 0;
    int mesFin = 12;
    int anioFin = 0;
};

// Nothing when the company has no period, or its start is not given; an end not given is twelve months
// from the start.
std::optional<Periodo> Leer(Conexion& conexion, qint64 empresa);

} // namespace PeriodoProduccion
