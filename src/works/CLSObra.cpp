#include "works/CLSObra.h"

#include "common/base/Formato.h"

#include <QSqlRecord>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

// A stored number as the editor's boxes show it: decimal comma, no thousands dots.
QString numeroTexto(const QVariant& valor)
{
    return valor.isNull() ? QString() : Formato::NumeroPlano(valor.toDouble());
}

QDate fecha(const QVariant& valor)
{
    return valor.isNull() ? QDate() : QDate::fromString(valor.toString(), Qt::ISODate);
}

} // namespace

void CLSObra::CargarDatos(const QSqlRecord& fila)
{
    Identificador = fila.value(u"ID"_s).toString();
    Nombre = fila.value(u"DESIGNACION"_s).toString();
    FechaLic = fecha(fila.value(u"FECHALICITACION"_s));
    FechaCont = fecha(fila.value(u"FECHACONTRATO"_s));
    TipoObras = fila.value(u"TIPOOBRA"_s).toString();
    plazo = numeroTexto(fila.value(u"PLAZOSCONTRATO"_s));
    Monto = numeroTexto(fila.value(u"MONTOCONTRACTUALORIGN"_s));
    fechainicio = fecha(fila.value(u"FECHAINICIO"_s));
    fechafin = fecha(fila.value(u"FECHAFINALIZACION"_s));
    const QVariant director = fila.value(u"IDDIRTECNICO"_s);
    IdDirTecnico = director.isNull() ? -1 : director.toInt();
    const QVariant comitente = fila.value(u"CONTRATANTE"_s);
    Comitente = comitente.isNull() ? -1 : comitente.toInt();
    Provincia = fila.value(u"NOMBREPROV"_s).toString();
    Localidad = fila.value(u"NOMBRELOC"_s).toString();
    Ubicacion = fila.value(u"UBICACION"_s).toString();
    const QVariant calif = fila.value(u"CALIFICACION"_s);
    calificacion = calif.isNull() ? -1 : calif.toDouble();
    FechaMonto = fila.value(u"FECHAMONTOCONT"_s).toString();
    const QVariant pais = fila.value(u"NOMBREPAIS"_s);
    Pais = pais.isNull() ? u"ARGENTINA"_s : pais.toString();
}
