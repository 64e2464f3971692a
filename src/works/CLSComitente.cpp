/*
 * Copies a client's row into the record by column name, so the order of the columns in the query
 * does not matter.
 */
#include "works/CLSComitente.h"

#include <QSqlRecord>
#include <QVariant>

using namespace Qt::StringLiterals;

void CLSComitente::CargarDatos(const QSqlRecord& fila)
{
    Nombre = fila.value(u"NOMBRE"_s).toString();
    id = fila.value(u"ID"_s).toInt();
    Domicilio = fila.value(u"DOMICILIO"_s).toString();
    Provincia = fila.value(u"PROVINCIA"_s).toInt();
    Localidad = fila.value(u"LOCALIDAD"_s).toInt();
    Telefono = fila.value(u"TELEFONO"_s).toString();
    Email = fila.value(u"EMAIL"_s).toString();
}
