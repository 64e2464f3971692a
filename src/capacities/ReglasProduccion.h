#pragma once

#include <QDate>
#include <QString>

// The production period as the user types it: twelve months from a start month and year, its end
// derived, and the five-year window of the works listed beside it.
//
//     ReglasProduccion::MesFin(3) == 2;  ReglasProduccion::AnioFin(3, 2023) == 2024
namespace ReglasProduccion {

// The month before the start month (12 for a period starting in January).
int MesFin(int mesInicio);
// The start year for a period starting in January, else the next one.
int AnioFin(int mesInicio, int anioInicio);

// The first day of the works listed for the last five years: the day after today's calendar day five
// years back, or the first of the following month when that day does not exist.
QDate InicioCincoAnios(const QDate& hoy);

// A start month as typed, read as every month is (Formato::LeerMes): empty or "mm" is no month; the
// message when it is not a month ("+3" is no number, "13" and "2,5" no month).
struct Mes
{
    bool vacio = true;
    int mes = 0;
    QString error;
};
Mes LeerMes(const QString& texto);

// A start year as typed: empty or "yyyy" is no year; the message when it is not a year the period keeps
// (RangosColumnas::kAnioInicioProduccion: four digits), so that no period of year 0 or 13 is stored.
struct Anio
{
    bool vacio = true;
    int anio = 0;
    QString error;
};
Anio LeerAnio(const QString& texto);

} // namespace ReglasProduccion
