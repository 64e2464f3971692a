#include "people/CLSIntegranteSoc.h"

#include "common/base/Formato.h"
#include "common/ventanas/GrillaConsulta.h"

#include <QDate>

using namespace Qt::StringLiterals;

void CLSIntegranteSoc::CargarDatos(const GrillaConsulta& datos)
{
    NroDoc = datos.Valor(u"NUMERODOC"_s).toString();
    TipoDoc = datos.Valor(u"TIPODOC"_s).toString();
    Nombre = datos.Valor(u"NOMBRE"_s).toString();
    Apellido = datos.Valor(u"APELLIDO"_s).toString();
    Nacionalidad = datos.Valor(u"NACIONALIDAD"_s).toString();
    Caracter = datos.Valor(u"CARACTER"_s).toString();
    const QVariant fecha = datos.Valor(u"FECHAINICIO"_s);
    fechainicio = fecha.isNull() ? QString()
                                 : Formato::FechaCorta(QDate::fromString(fecha.toString().left(10), Qt::ISODate));
    const QVariant anios = datos.Valor(u"PLAZO"_s);
    plazo = anios.isNull() ? QString() : Formato::NumeroPlano(anios.toDouble());
    Representa = datos.Valor(u"REPRESENTA"_s).toString();
    Domicilio = datos.Valor(u"DOMICILIO"_s).toString();
}
