/*
 * Loads a work from its row for the editor, converting Nulls into the record's own marks for
 * "none". A refused term or amount does not stop the load: the helper cifra turns the error into a
 * Rechazo kept beside the empty figure. Dates and place codes are kept both in usable form and,
 * for the dates and the country, as stored.
 */
#include "works/CLSObra.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"

#include <QSqlRecord>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

// The term or amount of the work, or why it is refused.
std::optional<Decimal> cifra(const QVariant& valor, const CifraGuardada::Nombre& nombre,
                             const Formato::Rango& rango, std::optional<CLSObra::Rechazo>& rechazo)
{
    try {
        return CifraGuardada::Leer(valor, nombre, rango);
    } catch (const ErrorBaseDatos& e) {
        // Only a refused figure becomes data for the editor; any other database error goes on to
        // the caller.
        if (e.tipo() != ErrorBaseDatos::Tipo::CifraInvalida)
            throw;
        rechazo = CLSObra::Rechazo{e, CifraGuardada::EnCaja(valor)};
        return std::nullopt;
    }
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
    // Needs Nombre already loaded, since the messages about refused figures identify the work by
    // it.
    const QString registro = u"la obra "_s + Nombre;
    plazo = cifra(fila.value(u"PLAZOSCONTRATO"_s), {u"el plazo del contrato"_s, registro},
                  RangosColumnas::kPlazoObra.rango, plazoRechazado);
    Monto = cifra(fila.value(u"MONTOCONTRACTUALORIGN"_s), {u"el monto contractual"_s, registro},
                  RangosColumnas::kMontoObra.rango, montoRechazado);
    fechainicio = fecha(fila.value(u"FECHAINICIO"_s));
    fechafin = fecha(fila.value(u"FECHAFINALIZACION"_s));
    const QVariant director = fila.value(u"IDDIRTECNICO"_s);
    // -1 marks "no director", because a Null converted directly would give 0, which could not be
    // told from a stored 0.
    IdDirTecnico = director.isNull() ? -1 : director.toInt();
    const QVariant comitente = fila.value(u"CONTRATANTE"_s);
    Comitente = comitente.isNull() ? -1 : comitente.toInt();
    Provincia = fila.value(u"NOMBREPROV"_s).toString();
    Localidad = fila.value(u"NOMBRELOC"_s).toString();
    Ubicacion = fila.value(u"UBICACION"_s).toString();
    // Read without cifra, so unlike the term and the amount a refused grade throws and ends the
    // load, leaving the fields below unfilled.
    calificacion = CifraGuardada::Leer(fila.value(u"CALIFICACION"_s), {u"la calificación"_s, registro});
    FechaMonto = fila.value(u"FECHAMONTOCONT"_s).toString();
    // The raw values go in under their column names, separate from the QDate fields, which cannot
    // hold the stored text.
    for (const QString& columna :
         {u"FECHALICITACION"_s, u"FECHACONTRATO"_s, u"FECHAINICIO"_s, u"FECHAFINALIZACION"_s})
        FechasGuardadas.insert(columna, fila.value(columna));
    const QVariant pais = fila.value(u"NOMBREPAIS"_s);
    // A Null country name is shown as the default country, while CodigoPais stays empty and
    // PaisLeido keeps the stored value.
    Pais = pais.isNull() ? u"ARGENTINA"_s : pais.toString();
    // Gives nothing for a Null and for a value that does not convert to a whole number, so neither
    // is mistaken for code 0.
    const auto codigoLugar = [&fila](const QString& columna) -> std::optional<qint64> {
        const QVariant v = fila.value(columna);
        bool ok = false;
        const qint64 c = v.toLongLong(&ok);
        return v.isNull() || !ok ? std::nullopt : std::optional(c);
    };
    CodigoPais = codigoLugar(u"PAIS"_s);
    CodigoProvincia = codigoLugar(u"PROVINCIA"_s);
    CodigoLocalidad = codigoLugar(u"LOCALIDAD"_s);
    PaisLeido = fila.value(u"PAIS"_s);
}
