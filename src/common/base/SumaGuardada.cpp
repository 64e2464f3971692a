/*
 * Adds up one stored figure over the rows of a query, exactly and as a Decimal, keeping "no
 * figure" apart from zero. TotalDeLista runs Sumar at the cent and turns a refused figure into an
 * empty total.
 */
#include "common/base/SumaGuardada.h"

#include "common/base/Centavos.h"
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"

#include <QSqlQuery>

namespace SumaGuardada {

std::optional<Decimal> Sumar(Conexion& conexion, const Consulta& filas, const QString& cifra,
                             const Formato::Rango& rango, Sumandos sumandos)
{
    QSqlQuery q = conexion.Consulta(filas.sql, filas.valores);
    std::optional<Decimal> suma;
    while (q.next()) {
        const auto valor =
            CifraGuardada::Leer(q.value(u"CIFRA"_s), {cifra, q.value(u"REGISTRO"_s).toString()}, rango);
        // A Null adds nothing. Rounding is per value: 0.125 twice at the cent gives 0.12 + 0.12 =
        // 0.24, not 0.25.
        if (valor)
            suma = suma.value_or(Decimal(0)) +
                   (sumandos == Sumandos::AlCentavo ? valor->Redondeado(Centavos::kDecimales) : *valor);
    }
    // next() also gives false when reading fails, so without this check a partial sum would pass
    // for the total.
    Conexion::ComprobarLectura(q);
    if (suma && !suma->Valido())
        throw ErrorBaseDatos(
            ErrorBaseDatos::Tipo::CifraInvalida,
            u"La suma %1 excede lo que el programa puede calcular."_s.arg(CifraGuardada::De(cifra)));
    return suma;
}

std::optional<Decimal> TotalDeLista(Conexion& conexion, const Consulta& filas, const QString& cifra,
                                    const Formato::Rango& rango)
{
    try {
        return Sumar(conexion, filas, cifra, rango, Sumandos::AlCentavo);
    } catch (const ErrorBaseDatos& e) {
        if (e.tipo() != ErrorBaseDatos::Tipo::CifraInvalida)
            throw;
        return std::nullopt;
    }
}

} // namespace SumaGuardada
