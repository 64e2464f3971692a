#include "common/base/MesCierre.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangoNumerico.h"

namespace MesCierre {

std::optional<int> Leer(QStringView texto)
{
    return Formato::LeerMes(texto);
}

std::optional<int> Guardado(const QVariant& valor, const QString& empresa)
{
    if (valor.isNull() || valor.toString().trimmed().isEmpty())
        return std::nullopt;
    const std::optional<int> mes =
        valor.typeId() == QMetaType::QByteArray ? std::nullopt : Leer(valor.toString());
    if (!mes)
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::CifraInvalida,
                             CifraGuardada::Mensaje(valor, {u"el mes de cierre del ejercicio"_s, empresa}));
    return mes;
}

} // namespace MesCierre
