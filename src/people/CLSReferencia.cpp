/*
 * Copies a reference from the list's current row, texts as texts and the id and place codes as
 * numbers.
 */
#include "people/CLSReferencia.h"

#include "common/ventanas/GrillaConsulta.h"

using namespace Qt::StringLiterals;

void CLSReferencia::CargarDatos(const GrillaConsulta& datos)
{
    id = datos.Valor(u"ID"_s).toLongLong();
    Tipo = datos.Valor(u"TIPO"_s).toString();
    Nombre = datos.Valor(u"NOMBRE"_s).toString();
    Domicilio = datos.Valor(u"DOMICILIO"_s).toString();
    // A Null code converts to 0, the value the field starts with.
    Provincia = datos.Valor(u"CODIGOPROV"_s).toLongLong();
    Localidad = datos.Valor(u"CODIGOLOC"_s).toLongLong();
    CodigoPostal = datos.Valor(u"CODPOSTAL"_s).toString();
    Telefono = datos.Valor(u"TELEFONO"_s).toString();
    Email = datos.Valor(u"EMAIL"_s).toString();
}
