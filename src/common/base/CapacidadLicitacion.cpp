#include "common/base/CapacidadLicitacion.h"

#include "common/base/Conexion.h"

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
    if (!entero || *entero < std::numeric_limits<int>::min() || *entero > std::numeric_limits<int>::max())
        return 0;
    return int(*entero);
}

Capacidad Capacidades(const Decimal& presupuesto, const Decimal& porcentaje, const Decimal& plazo,
                      UnidadPlazo unidad, CifrasCapacidad cifras)
{
    // Exact: the budget in cents, the share as typed, one rounding of each figure at the end.
    const Decimal tecnica = presupuesto.Redondeado(kCentavos) * porcentaje * Decimal::DeCentavos(1);
    int t = PlazoEntero(plazo);
    Decimal libre;
    if (t != 0) {
        if (unidad == UnidadPlazo::Dias && t == 365)
            t = 360;
        const Decimal anual = tecnica * (unidad == UnidadPlazo::Dias ? 30 * 12 : 12);
        libre = cifras == CifrasCapacidad::Guardadas ? anual.DivididoCifras(t, kCifrasGuardadas)
                                                     : anual.Dividido(t, kCentavos);
    }
    const Decimal conservada = cifras == CifrasCapacidad::AlCentavo
                                   ? tecnica.Redondeado(kCentavos)
                                   : tecnica.RedondeadoCifras(kCifrasGuardadas);
    if (!conservada.Valido() || !libre.Valido())
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                             u"La capacidad de la especialidad excede lo que el programa puede calcular."_s);
    return {conservada, libre};
}

UnidadPlazo UnidadDe(const QString& medida)
{
    return medida == u"D"_s ? UnidadPlazo::Dias : UnidadPlazo::Meses;
}

CapacidadMostrada Mostrada(const Entradas& entradas, const std::optional<Decimal>& tecnicaGuardada,
                           const std::optional<Decimal>& libreGuardada)
{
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

} // namespace CapacidadLicitacion
