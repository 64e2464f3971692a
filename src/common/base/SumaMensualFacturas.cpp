/*
 * Checks a month's sum of invoices against the range of a certified amount and words the refusal
 * when it falls outside.
 */
#include "common/base/SumaMensualFacturas.h"

#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"

using namespace Qt::StringLiterals;

namespace SumaMensualFacturas {

std::optional<QString> Rechazo(std::optional<int> mes, std::optional<int> anio, const QString& obra,
                               const Decimal& suma)
{
    const Formato::Rango& rango = RangosColumnas::kMontoCertificacion.rango;
    if (rango.Contiene(suma))
        return std::nullopt;
    const auto numero = [](std::optional<int> v) { return v ? QString::number(*v) : QString(); };
    // All the texts go in with one arg call, so a work whose name holds "%4" is printed as it is,
    // not filled in as a placeholder.
    return u"Las facturas del mes %1/%2 de la obra %3 suman %4, y el monto certificado de un mes va de "
           "%5 a %6. Corríjalas antes de continuar."_s.arg(
               numero(mes), numero(anio), obra, Formato::Numero(suma, RangosColumnas::kCentavos),
               Formato::Numero(rango.minimo, RangosColumnas::kCentavos),
               Formato::Numero(rango.maximo, RangosColumnas::kCentavos));
}

} // namespace SumaMensualFacturas
