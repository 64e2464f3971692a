/*
 * Derives the end of a twelve-month period and the five-year window, and reads the typed start
 * month and year. The readers return a three-way result: left empty, a value, or an error text
 * with the value at 0.
 */
#include "capacities/ReglasProduccion.h"

#include "common/base/RangosColumnas.h"

using namespace Qt::StringLiterals;

namespace ReglasProduccion {

int MesFin(int mesInicio)
{
    // A start in March gives 14 % 12 = 2; January would give 12 % 12 = 0, hence its own case.
    return mesInicio == 1 ? 12 : (mesInicio + 11) % 12;
}

int AnioFin(int mesInicio, int anioInicio)
{
    return mesInicio == 1 ? anioInicio : anioInicio + 1;
}

QDate InicioCincoAnios(const QDate& hoy)
{
    const int anio = hoy.year() - 5;
    const QDate siguiente(anio, hoy.month(), hoy.day() + 1);
    if (siguiente.isValid())
        return siguiente;
    return hoy.month() == 12 ? QDate(anio + 1, 1, 1) : QDate(anio, hoy.month() + 1, 1);
}

Mes LeerMes(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == u"mm"_s)
        return {};
    if (const auto mes = Formato::LeerMes(t))
        return {false, *mes, QString()};
    // Only the message depends on this test: a text that is a figure but no month gets the other
    // one.
    if (!Formato::LeerCifra(t))
        return {false, 0, u"El mes de inicio no es un número válido."_s};
    return {false, 0, u"El mes de inicio no es válido."_s};
}

Anio LeerAnio(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == u"yyyy"_s)
        return {};
    const auto anio = Formato::LeerCifra(t, RangosColumnas::kAnioInicioProduccion.rango);
    if (!anio)
        return {false, 0, u"El año de inicio ingresado no es un número válido."_s};
    return {false, int(*anio->Unidades()), QString()};
}

} // namespace ReglasProduccion
