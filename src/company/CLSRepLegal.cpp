/*
 * Copies a representative's names, document and phone as text from the grid's current row, whose
 * columns are looked up by name.
 */
#include "company/CLSRepLegal.h"

#include "common/ventanas/GrillaConsulta.h"

using namespace Qt::StringLiterals;

void CLSRepLegal::CargarDatos(const GrillaConsulta& datos)
{
    Nombre = datos.Valor(u"NOMBRE"_s).toString();
    Apellido = datos.Valor(u"APELLIDO"_s).toString();
    TipoDoc = datos.Valor(u"TIPODOC"_s).toString();
    NroDoc = datos.Valor(u"NUMERODOC"_s).toString();
    Telefono = datos.Valor(u"TELEFONO"_s).toString();
}
