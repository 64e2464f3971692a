#include "works/ReglasUte.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace ReglasUte {

namespace {
constexpr qint64 kTotal = 10000; // 100 %
}

qint64 Centesimas(double porcentaje)
{
    // A share past any real one (the boxes admit 0 to 100) counts as the end of the range it lies
    // beyond, so every comparison still says "too much" or "too little" and the rounding never overflows.
    constexpr double kExtremo = 9007199254740992.0; // 2^53
    const double centesimas = porcentaje * 100.0;
    if (centesimas <= -kExtremo)
        return -qint64(kExtremo);
    if (!(centesimas < kExtremo))
        return qint64(kExtremo);
    return std::llround(centesimas);
}
qint64 Restante(double asignado)
{
    return kTotal - Centesimas(asignado);
}

std::optional<Dialogos::Mensaje> SinRestante(double asignado)
{
    const qint64 total = Centesimas(asignado);
    if (total < kTotal)
        return std::nullopt;
    const QString texto =
        total == kTotal
            ? u"No hay suficiente porcentaje restante de la obra para ser llevado a cabo por su empresa"_s
            : u"El 100% de construccion de la Obra ya se encuentra asignado"_s;
    return Dialogos::Mensaje{texto, QString(), Dialogos::Icono::Informacion};
}

bool SuperaRestante(double porcentaje, double asignado)
{
    return Centesimas(porcentaje) > Restante(asignado);
}

bool SuperaAlModificar(double nuevo, double actual, double asignado)
{
    return Centesimas(nuevo) > Centesimas(actual) + Restante(asignado);
}

bool Completo(double asignado)
{
    return Centesimas(asignado) == kTotal;
}

} // namespace ReglasUte
