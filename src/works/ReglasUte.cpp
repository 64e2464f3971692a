#include "works/ReglasUte.h"

#include "common/base/RangoNumerico.h"

using namespace Qt::StringLiterals;

namespace ReglasUte {

namespace {
constexpr double kTotal = 100; // %
}

std::optional<Dialogos::Mensaje> SinRestante(double asignado)
{
    if (Formato::Supera(kTotal, asignado))
        return std::nullopt;
    const QString texto =
        Formato::Supera(asignado, kTotal)
            ? u"El 100% de construccion de la Obra ya se encuentra asignado"_s
            : u"No hay suficiente porcentaje restante de la obra para ser llevado a cabo por su empresa"_s;
    return Dialogos::Mensaje{texto, QString(), Dialogos::Icono::Informacion};
}

bool SuperaRestante(double porcentaje, double asignado)
{
    return Formato::Supera(porcentaje, Formato::DiferenciaExacta(kTotal, asignado));
}

bool SuperaAlModificar(double nuevo, double actual, double asignado)
{
    return Formato::Supera(nuevo, Formato::SumaExacta(actual, Formato::DiferenciaExacta(kTotal, asignado)));
}

bool Completo(double asignado)
{
    return !Formato::Supera(asignado, kTotal) && !Formato::Supera(kTotal, asignado);
}

} // namespace ReglasUte
