#include "works/CLSUte.h"

#include <QSqlRecord>
#include <QVariant>

using namespace Qt::StringLiterals;

void CLSUte::CargarDatos(const QSqlRecord& fila)
{
    Nombre = fila.value(u"RAZONSOCIAL"_s).toString();
    Porcentaje = fila.value(u"PORCENTAJE"_s).toDouble();
}
