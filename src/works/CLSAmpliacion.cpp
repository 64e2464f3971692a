#include "works/CLSAmpliacion.h"

#include "common/base/Formato.h"

#include <QSqlRecord>
#include <QVariant>

using namespace Qt::StringLiterals;

void CLSAmpliacion::CargarDatos(const QSqlRecord& fila)
{
    Fecha = Formato::FechaCorta(QDate::fromString(fila.value(u"FECHAAMPL"_s).toString(), Qt::ISODate));
    if (!fila.isNull(u"PLAZOAMPL"_s))
        plazo = fila.value(u"PLAZOAMPL"_s).toDouble();
    if (!fila.isNull(u"MONTOAMPL"_s)) {
        Monto = fila.value(u"MONTOAMPL"_s).toDouble();
        FechaBase = fila.value(u"FECHAMONTO"_s).toString();
    }
    Tipo = fila.value(u"TIPOAMPL"_s).toString();
}
