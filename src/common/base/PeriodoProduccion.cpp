/*
 * Reads a company's production period from its row, checks each stored figure against its column's
 * range and works out an end that was not stored. Leer runs the query and tells "no period" from a
 * period; the local leer turns one column of the current row into an int or throws. The start has
 * to be read before the end, since a missing end is derived from it.
 */
#include "common/base/PeriodoProduccion.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace PeriodoProduccion {
namespace {

// A month or year of the period: a whole number within its column's range.
int leer(const QSqlQuery& q, const RangosColumnas::Columna& columna, const QString& cifra)
{
    const QVariant valor = q.value(QString::fromLatin1(columna.columna));
    const CifraGuardada::Nombre nombre{cifra, u"el período de producción"_s};
    const Decimal numero = CifraGuardada::Leer(valor, nombre, columna.rango).value_or(Decimal::Invalido());
    const auto entero = Formato::Entero(numero, 0, 9999); // within the range, read above
    if (!entero)
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::CifraInvalida,
                             CifraGuardada::Mensaje(valor, nombre, columna.rango));
    return int(*entero);
}

} // namespace

std::optional<Periodo> Leer(Conexion& conexion, qint64 empresa)
{
    // With several rows for one company, the lowest ID decides.
    QSqlQuery q = conexion.Consulta(u"SELECT MESINICIO, ANIOINICIO, MESFIN, ANIOFIN FROM PERIODOPRODUCCION "
                                    "WHERE EMPRESA = ? ORDER BY ID LIMIT 1"_s,
                                    {empresa});
    if (!q.next()) {
        // next() is false both when no row is left and when reading fails, so the query is checked
        // before answering "no period".
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    // Half a start counts as none; tested before leer, which would throw on what it cannot read.
    if (q.value(u"MESINICIO"_s).isNull() || q.value(u"ANIOINICIO"_s).isNull())
        return std::nullopt;
    Periodo p;
    p.mesInicio = leer(q, RangosColumnas::kMesInicioProduccion, u"el mes de inicio"_s);
    p.anioInicio = leer(q, RangosColumnas::kAnioInicioProduccion, u"el año de inicio"_s);
    // Twelve months from the start when the end was not written.
    p.mesFin = q.value(u"MESFIN"_s).isNull()
                   ? (p.mesInicio == 1 ? 12 : p.mesInicio - 1)
                   : leer(q, RangosColumnas::kMesFinProduccion, u"el mes de finalización"_s);
    // Month and year are filled in separately. A start of 7/2023 ends in 6/2024; one of 1/2023
    // ends in 12/2023, the same year.
    p.anioFin = q.value(u"ANIOFIN"_s).isNull()
                    ? (p.mesInicio == 1 ? p.anioInicio : p.anioInicio + 1)
                    : leer(q, RangosColumnas::kAnioFinProduccion, u"el año de finalización"_s);
    return p;
}

} // namespace PeriodoProduccion
