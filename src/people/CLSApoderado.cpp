#include "people/CLSApoderado.h"

#include "common/base/Formato.h"
#include "common/ventanas/GrillaConsulta.h"

#include <QDate>

using namespace Qt::StringLiterals;

void CLSApoderado::CargarDatos(const GrillaConsulta& datos)
{
    NroDoc = datos.Valor(u"NUMERODOC"_s).toString();
    TipoDoc = datos.Valor(u"TIPODOC"_s).toString();
    Nombre = datos.Valor(u"NOMBRE"_s).toString();
    Apellido = datos.Valor(u"APELLIDO"_s).toString();
    TipoPoder = datos.Valor(u"TIPOPODER"_s).toString();
    Representa = datos.Valor(u"REPRESENTA"_s).toString();
    const QVariant fecha = datos.Valor(u"FECHAVENC"_s);
    FechaVenc = fecha.isNull() ? QString()
                               : Formato::FechaCorta(QDate::fromString(fecha.toString().left(10), Qt::ISODate));
}
