/*
 * Adds up one figure over the rows of a query in exact Decimal arithmetic, reading each value as a
 * stored figure before it enters the sum.
 */
#include "presentation/SumaCifras.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace SumaCifras {

std::optional<Decimal> Sumar(Conexion& conexion, const QString& sql, const QVariantList& valores,
                             const QString& cifra, const Formato::Rango& rango)
{
    QSqlQuery q = conexion.Consulta(sql, valores);
    std::optional<Decimal> suma;
    while (q.next()) {
        const auto valor =
            CifraGuardada::Leer(q.value(u"CIFRA"_s), {cifra, q.value(u"REGISTRO"_s).toString()}, rango);
        if (valor)
            suma = suma.value_or(Decimal(0)) + *valor;
    }
    // next() returns false on a failed read as well as at the end, so without this check a partial
    // sum could pass for the total.
    Conexion::ComprobarLectura(q);
    if (suma && !suma->Valido())
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::CifraInvalida,
                             u"La suma de %1 excede lo que el programa puede calcular."_s.arg(cifra));
    return suma;
}

} // namespace SumaCifras
