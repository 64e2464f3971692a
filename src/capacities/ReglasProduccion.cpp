#include "capacities/ReglasProduccion.h"

using namespace Qt::StringLiterals;

namespace ReglasProduccion {

int MesFin(int mesInicio)
{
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
    bool ok = false;
    const int mes = t.toInt(&ok);
    if (!ok)
        return {false, 0, u"El mes de inicio no es un número válido."_s};
    if (mes < 1 || mes > 12)
        return {false, mes, u"El mes de inicio no es válido."_s};
    return {false, mes, QString()};
}

} // namespace ReglasProduccion
