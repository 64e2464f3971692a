#include "common/base/FechaGuardada.h"

#include "common/base/Formato.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

QDate LeerFechaGuardada(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::QDate)
        return valor.toDate();
    if (valor.typeId() == QMetaType::QDateTime)
        return valor.toDateTime().date();
    const QString texto = valor.toString().trimmed();
    // ISO: the date is its first ten characters, whatever time of day follows.
    if (const QDate iso = QDate::fromString(texto.left(10), u"yyyy-MM-dd"_s); iso.isValid())
        return iso;
    return Formato::LeerFecha(texto);
}
