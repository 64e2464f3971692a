#include "works/CLSObra.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"

#include <QSqlRecord>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

// A stored figure as the editor's boxes show it: decimal comma, no thousands dots.
QString numeroTexto(const QVariant& valor, const CifraGuardada::Nombre& nombre, const Formato::Rango& rango)
{
    const std::optional<Decimal> cifra = CifraGuardada::Leer(valor, nombre, rango);
    return cifra ? Formato::NumeroPlano(*cifra) : QString();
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
    const QString registro = u"la obra "_s + Nombre;
    plazo = numeroTexto(fila.value(u"PLAZOSCONTRATO"_s), {u"el plazo del contrato"_s, registro},
                        RangosColumnas::kPlazoObra.rango);
    Monto = numeroTexto(fila.value(u"MONTOCONTRACTUALORIGN"_s), {u"el monto contractual"_s, registro},
                        RangosColumnas::kMontoObra.rango);
    fechainicio = fecha(fila.value(u"FECHAINICIO"_s));
    fechafin = fecha(fila.value(u"FECHAFINALIZACION"_s));
    const QVariant director = fila.value(u"IDDIRTECNICO"_s);
    IdDirTecnico = director.isNull() ? -1 : director.toInt();
    const QVariant comitente = fila.value(u"CONTRATANTE"_s);
    Comitente = comitente.isNull() ? -1 : comitente.toInt();
    Provincia = fila.value(u"NOMBREPROV"_s).toString();
    Localidad = fila.value(u"NOMBRELOC"_s).toString();
    Ubicacion = fila.value(u"UBICACION"_s).toString();
    calificacion = CifraGuardada::Leer(fila.value(u"CALIFICACION"_s), {u"la calificación"_s, registro});
    FechaMonto = fila.value(u"FECHAMONTOCONT"_s).toString();
    const QVariant pais = fila.value(u"NOMBREPAIS"_s);
    Pais = pais.isNull() ? u"ARGENTINA"_s : pais.toString();
}
