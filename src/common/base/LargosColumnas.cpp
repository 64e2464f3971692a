/*
 * Looks up the length limit of a text column by walking a fixed table of the header's constants.
 */
#include "common/base/LargosColumnas.h"

#include <QLatin1StringView>
#include <array>

namespace LargosColumnas {
namespace {

// Buscar sees only what is listed here: a constant added to the header must be added here too.
constexpr std::array kTodas{kRazonSocial,          kMesCierre,           kNumeroInscripcion,
                            kOrganismoInscripcion, kImpuestoInscripcion, kNombreObra};

} // namespace

std::optional<int> Buscar(QStringView tabla, QStringView columna)
{
    for (const Columna& c : kTodas) {
        if (tabla.compare(QLatin1StringView(c.tabla), Qt::CaseInsensitive) == 0 &&
            columna.compare(QLatin1StringView(c.columna), Qt::CaseInsensitive) == 0)
            return c.largo;
    }
    return std::nullopt;
}

} // namespace LargosColumnas
