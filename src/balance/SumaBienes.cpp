/*
 * Runs a caller's query and adds its figures as whole cents, rounding each one before it is added.
 */
#include "balance/SumaBienes.h"

#include "common/base/Centavos.h"
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace SumaBienes {

std::optional<qint64> Centavos(Conexion& conexion, const Filas& filas, const Cifra& cifra,
                               const Formato::Rango& rango)
{
    QSqlQuery q = conexion.Consulta(filas.sql, filas.valores);
    std::optional<qint64> suma;
    while (q.next()) {
        const auto valor = CifraGuardada::Leer(
            q.value(u"CIFRA"_s), {cifra.nombre, cifra.registro + q.value(u"NOMBRE"_s).toString()}, rango);
        if (valor)
            suma = ::Centavos::Sumar(suma.value_or(0), ::Centavos::De(*valor));
    }
    // The loop ends alike on the last row and on a failed read; this check keeps a partial sum
    // from being returned as complete.
    Conexion::ComprobarLectura(q);
    return suma;
}

} // namespace SumaBienes
