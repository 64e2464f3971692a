#include "capacities/ReglasDeclaracion.h"

#include "common/base/Formato.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace ReglasDeclaracion {

qint64 Base(const std::optional<Decimal>& suma)
{
    return suma ? suma->Unidades().value_or(0) : 0;
}

qint64 ParteAleatoria(qint64 base, double r)
{
    const auto digitos = QString::number(base).size();
    return qint64(Formato::RedondearPar(r * std::pow(10.0, double(digitos - 1)), 0)) + 1;
}

qint64 NumeroControl(const std::optional<Decimal>& suma, double r)
{
    const qint64 b = Base(suma);
    return b + ParteAleatoria(b, r);
}

QString NombreArchivo(const QString& cuit, const QDate& fecha)
{
    return cuit + u'_' + fecha.toString(u"ddMMyyyy"_s) + u"_IF.txt"_s;
}

} // namespace ReglasDeclaracion
