#include "people/CLSIntegranteSoc.h"

#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/ModeloConsulta.h"

using namespace Qt::StringLiterals;

void CLSIntegranteSoc::CargarDatos(const GrillaConsulta& datos)
{
    NroDoc = datos.Valor(u"NUMERODOC"_s).toString();
    TipoDoc = datos.Valor(u"TIPODOC"_s).toString();
    Nombre = datos.Valor(u"NOMBRE"_s).toString();
    Apellido = datos.Valor(u"APELLIDO"_s).toString();
    Nacionalidad = datos.Valor(u"NACIONALIDAD"_s).toString();
    Caracter = datos.Valor(u"CARACTER"_s).toString();
    fechainicio = ModeloConsulta::TextoValor(datos.Valor(u"FECHAINICIO"_s)); // as the list shows it
    plazo = ModeloConsulta::TextoValor(datos.Valor(u"PLAZO"_s));
    Representa = datos.Valor(u"REPRESENTA"_s).toString();
    Domicilio = datos.Valor(u"DOMICILIO"_s).toString();
}
