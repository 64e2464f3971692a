#include "common/base/MesCierre.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangoNumerico.h"

#include <limits>

namespace MesCierre {

namespace {

// The month is kept as text: a text that reads as a number is a number out of the months' range, and the
// message says so and gives the range.
QVariant comoCifra(const QVariant& valor)
{
    if (valor.typeId() != QMetaType::QString)
        return valor;
    const auto numero = Decimal::Leer(valor.toString().trimmed());
    if (!numero || !numero->Valido())
        return valor;
    if (const auto entero =
            Formato::Entero(*numero, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()))
        return QVariant(*entero);
    return QVariant(numero->ADouble());
}

} // namespace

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
                             CifraGuardada::Mensaje(comoCifra(valor),
                                                    {u"el mes de cierre del ejercicio"_s, empresa},
                                                    Formato::kMes));
    return mes;
}

} // namespace MesCierre
