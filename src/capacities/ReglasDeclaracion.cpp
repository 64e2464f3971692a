/*
 * Computes the control number of a statement and builds its file name; NumeroControl rounds the
 * sum through Base first, so the random part is drawn from the same integer it is added to.
 */
#include "capacities/ReglasDeclaracion.h"

#include "presentation/CodigoControl.h"

using namespace Qt::StringLiterals;

namespace ReglasDeclaracion {

qint64 Base(const std::optional<Decimal>& suma)
{
    return suma ? suma->Unidades().value_or(0) : 0;
}

qint64 NumeroControl(const std::optional<Decimal>& suma, double r)
{
    const qint64 b = Base(suma);
    return b + CodigoControl::ParteAleatoriaEntera(Decimal(b), r).Unidades().value_or(0);
}

QString NombreArchivo(const QString& cuit, const QDate& fecha)
{
    return cuit + u'_' + fecha.toString(u"ddMMyyyy"_s) + u"_IF.txt"_s;
}

} // namespace ReglasDeclaracion
