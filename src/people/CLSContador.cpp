/*
 * Copies an accountant's row of the list into text fields by column name, so the list's query must
 * return these six columns under these names.
 */
#include "people/CLSContador.h"

#include "common/ventanas/GrillaConsulta.h"

using namespace Qt::StringLiterals;

void CLSContador::CargarDatos(const GrillaConsulta& datos)
{
    Nombre = datos.Valor(u"NOMBRE"_s).toString();
    Apellido = datos.Valor(u"APELLIDO"_s).toString();
    FirmaBalance = datos.Valor(u"FIRMABALANCE"_s).toString();
    FirmaFormularios = datos.Valor(u"FIRMAFORMULARIOS"_s).toString();
    TipoDoc = datos.Valor(u"TIPODOC"_s).toString();
    NroDoc = datos.Valor(u"NUMERODOC"_s).toString();
}
