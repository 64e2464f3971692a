/*
 * Compares a work's assigned shares, and a share about to be added or changed, with a total of
 * 100, in decimals throughout.
 */
#include "works/ReglasUte.h"

using namespace Qt::StringLiterals;

namespace ReglasUte {

namespace {
const Decimal kTotal = 100; // %
}

std::optional<Dialogos::Mensaje> SinRestante(const Decimal& asignado)
{
    if (kTotal > asignado)
        return std::nullopt;
    const QString texto =
        asignado > kTotal
            ? u"El 100% de construccion de la Obra ya se encuentra asignado"_s
            : u"No hay suficiente porcentaje restante de la obra para ser llevado a cabo por su empresa"_s;
    return Dialogos::Mensaje{texto, QString(), Dialogos::Icono::Informacion};
}

bool SuperaRestante(const Decimal& porcentaje, const Decimal& asignado)
{
    return porcentaje > kTotal - asignado;
}

bool SuperaAlModificar(const Decimal& nuevo, const Decimal& actual, const Decimal& asignado)
{
    // The partner's own share goes back into the remainder first: with 90 assigned, 30 of it this
    // partner's, 40 passes and 41 is refused.
    return nuevo > actual + (kTotal - asignado);
}

bool Completo(const Decimal& asignado)
{
    return asignado == kTotal;
}

} // namespace ReglasUte
