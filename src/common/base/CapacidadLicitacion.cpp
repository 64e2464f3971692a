/*
 * Works out a tendered speciality's two capacities in decimal arithmetic and decides which figures
 * a row shows. LeerFila reads the joined row through a column getter, checks its figures against
 * their columns' ranges and passes them to Mostrada, which calls Capacidades when budget, share
 * and term are present and otherwise falls back to the stored figures. ComprobarGuardable stands
 * apart: it checks figures already worked out, before they are written.
 */
#include "common/base/CapacidadLicitacion.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace CapacidadLicitacion {

namespace {
// The significant digits a figure kept unrounded is stored with.
constexpr int kCifrasGuardadas = 15;
constexpr int kCentavos = 2;
} // namespace

int PlazoEntero(const Decimal& plazo)
{
    const auto entero = plazo.Unidades();
    // Both limits are tested before the narrowing cast, so a term such as 3000000000 becomes 0
    // instead of wrapping to an unrelated number.
    if (!entero || *entero < std::numeric_limits<int>::min() || *entero > std::numeric_limits<int>::max())
        return 0;
    return int(*entero);
}

Decimal ParteDelPresupuesto(const Decimal& presupuesto, const Decimal& porcentaje)
{
    // Multiplying by one cent, 0.01, divides by 100 without a rounding step: 1000.00 × 35 × 0.01 =
    // 350.
    return presupuesto.Redondeado(kCentavos) * porcentaje * Decimal::DeCentavos(1);
}

Capacidad Capacidades(const Decimal& presupuesto, const Decimal& porcentaje, const Decimal& plazo,
                      UnidadPlazo unidad, CifrasCapacidad cifras)
{
    // Exact: the budget in cents, the share as typed, one rounding of each figure at the end.
    const Decimal tecnica = ParteDelPresupuesto(presupuesto, porcentaje);
    int t = PlazoEntero(plazo);
    Decimal libre;
    if (t != 0) {
        // A year in days then gives L = C, as 12 months do: for C = 1000, 1000 × 360 / 360 = 1000.
        // Neighbouring terms are not adjusted: 366 days give 983.61.
        if (unidad == UnidadPlazo::Dias && t == 365)
            t = 360;
        // Multiplies before dividing, so the quotient is the one value rounded: 1000 over 7 months
        // is 12000 / 7, or 1714.29 to the cent.
        const Decimal anual = tecnica * (unidad == UnidadPlazo::Dias ? 30 * 12 : 12);
        libre = cifras == CifrasCapacidad::Guardadas ? anual.DivididoCifras(t, kCifrasGuardadas)
                                                     : anual.Dividido(t, kCentavos);
    }
    // Recalculadas falls on different sides of the two choices: its L was rounded to the cent
    // above, while its C keeps 15 significant digits here.
    const Decimal conservada = cifras == CifrasCapacidad::AlCentavo
                                   ? tecnica.Redondeado(kCentavos)
                                   : tecnica.RedondeadoCifras(kCifrasGuardadas);
    if (!conservada.Valido() || !libre.Valido())
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                             u"La capacidad de la especialidad excede lo que el programa puede calcular."_s);
    return {conservada, libre};
}

namespace {

void comprobar(const Decimal& cifra, const RangosColumnas::Columna& columna, const QString& nombre,
               const QString& especialidad)
{
    const Formato::Rango& r = columna.rango;
    if (r.Contiene(cifra))
        return;
    // A refused figure that is not above the maximum is reported as too low, and the limit quoted
    // is the one on that side.
    const bool mayor = cifra > r.maximo;
    throw ErrorBaseDatos(
        ErrorBaseDatos::Tipo::CifraInvalida,
        u"%1 %2 sería %3, %4 de lo que el programa admite (%5). Revise el monto del presupuesto, el "
        u"porcentaje y el plazo; no se guardó nada."_s.arg(
            nombre, u"de "_s + especialidad, Formato::Numero(cifra, kCentavos), mayor ? u"más"_s : u"menos"_s,
            Formato::Numero(mayor ? r.maximo : r.minimo, kCentavos)));
}

} // namespace

void ComprobarGuardable(const Capacidad& capacidad, const QString& especialidad)
{
    comprobar(capacidad.tecnica, RangosColumnas::kCapTecnicaLic, u"La capacidad técnica"_s, especialidad);
    comprobar(capacidad.libre, RangosColumnas::kCapLibreLic, u"La capacidad libre"_s, especialidad);
}

UnidadPlazo UnidadDe(const QString& medida)
{
    return medida == u"D"_s ? UnidadPlazo::Dias : UnidadPlazo::Meses;
}

CapacidadMostrada Mostrada(const Entradas& entradas, const std::optional<Decimal>& tecnicaGuardada,
                           const std::optional<Decimal>& libreGuardada)
{
    // All three or nothing: without a term, C also comes from its stored column, although it could
    // be worked out. A recorded term of 0 still counts as present and shows L as 0.
    if (entradas.presupuesto && entradas.porcentaje && entradas.plazo) {
        const Capacidad c = Capacidades(*entradas.presupuesto, *entradas.porcentaje, *entradas.plazo,
                                        entradas.unidad, CifrasCapacidad::AlCentavo);
        return {c.tecnica, c.libre};
    }
    const auto alCentavo = [](const std::optional<Decimal>& v) {
        return v ? std::optional<Decimal>(v->Redondeado(kCentavos)) : std::nullopt;
    };
    return {alCentavo(tecnicaGuardada), alCentavo(libreGuardada)};
}

FilaEspecialidad LeerFila(const std::function<QVariant(const QString& columna)>& valor,
                          const QString& licitacion, const QString& especialidad, CifrasLicitacion cifras)
{
    const auto deLaLicitacion = [&](const QString& columna, const QString& nombre,
                                    const Formato::Rango& rango) -> std::optional<Decimal> {
        try {
            return CifraGuardada::Leer(valor(columna), {nombre, licitacion}, rango);
        } catch (const ErrorBaseDatos& e) {
            // Opcionales forgives a refused value and nothing else; other database errors still
            // reach the caller.
            if (cifras == CifrasLicitacion::Exigidas || e.tipo() != ErrorBaseDatos::Tipo::CifraInvalida)
                throw;
            return std::nullopt;
        }
    };
    FilaEspecialidad f;
    f.entradas.presupuesto =
        deLaLicitacion(u"MONTOPRES"_s, u"el monto del presupuesto"_s, RangosColumnas::kMontoLicitacion.rango);
    f.entradas.porcentaje = CifraGuardada::Leer(valor(u"PORCENTAJE"_s), {u"el porcentaje"_s, especialidad},
                                                RangosColumnas::kPorcentajeEspecialidadLic.rango);
    f.entradas.plazo = deLaLicitacion(u"PLAZO"_s, u"el plazo"_s, RangosColumnas::kPlazoLicitacion.rango);
    f.entradas.unidad = UnidadDe(valor(u"MEDIDAPLAZO"_s).toString());
    // Both stored capacities are read before Mostrada runs, so one outside its range throws even
    // when the worked-out figures would have been shown instead.
    f.mostrada =
        Mostrada(f.entradas,
                 CifraGuardada::Leer(valor(u"CAPTECNICA"_s), {u"la capacidad técnica"_s, especialidad},
                                     RangosColumnas::kCapTecnicaLic.rango),
                 CifraGuardada::Leer(valor(u"CAPLIBRE"_s), {u"la capacidad libre"_s, especialidad},
                                     RangosColumnas::kCapLibreLic.rango));
    return f;
}

} // namespace CapacidadLicitacion
