/*
 * Runs the queries behind the rules on works: it reads the production period, chosen works and
 * invoices, and writes to OBRATECNICA and CERTIFICACIONOBRA. Missing months and years travel as
 * empty optionals and become NULL again when bound, so an invoice without a usable date keeps its
 * own group from reading to storing. No function here opens a step; grouping several writes and
 * confirming them is left to the caller.
 */
#include "presentation/ReglasObrasRepo.h"

#include "common/base/Centavos.h"
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/PeriodoProduccion.h"
#include "common/base/RangosColumnas.h"
#include "common/base/SumaMensualFacturas.h"

using namespace Qt::StringLiterals;

namespace ReglasObrasRepo {
namespace {

// The company's works chosen for the technical capacity, with a condition on the work.
QList<ObraElegida> obrasTecnicas(Conexion& conexion, const QString& condicion, const QVariantList& valores)
{
    // condicion is joined into the SQL as text, so it must be a fixed text from this code, with
    // its data as "?" marks. The company's mark comes first, so valores must begin with the
    // company and follow with the condition's values.
    QSqlQuery q = conexion.Consulta(u"SELECT O.DESIGNACION, O.ID "
                                    "FROM (OBRATECNICA AS OT INNER JOIN OBRA AS O ON OT.IDOBRA = O.ID) "
                                    "INNER JOIN OBRAEMP AS OE ON O.ID = OE.IDOBRA "
                                    "WHERE OE.EMPRESA = ? AND "_s +
                                        condicion + u" ORDER BY O.ID"_s,
                                    valores);
    QList<ObraElegida> obras;
    while (q.next())
        obras.append({q.value(u"ID"_s).toString(), q.value(u"DESIGNACION"_s).toString()});
    return obras;
}

std::optional<int> entero(const QVariant& valor)
{
    // toInt would turn NULL into 0, which would then pass for a real month or year.
    if (valor.isNull())
        return std::nullopt;
    return valor.toInt();
}

QVariant valor(std::optional<int> v)
{
    // An empty QVariant is bound as NULL, the reverse of what entero does when reading.
    return v ? QVariant(*v) : QVariant();
}

} // namespace

std::optional<InicioPeriodo> InicioPeriodoProduccion(Conexion& conexion, qint64 empresa)
{
    const auto periodo = PeriodoProduccion::Leer(conexion, empresa);
    if (!periodo)
        return std::nullopt;
    return InicioPeriodo{periodo->mesInicio, periodo->anioInicio};
}

QList<ObraElegida> ObrasTecnicasFinalizadasAntes(Conexion& conexion, qint64 empresa, const QDate& limite)
{
    // Both sides are yyyy-MM-dd text, whose alphabetical order is date order; substr drops any
    // time after the day. A NULL end date makes the comparison NULL, so that work is not returned.
    return obrasTecnicas(conexion, u"substr(O.FECHAFINALIZACION, 1, 10) < ?"_s,
                         {empresa, limite.toString(Qt::ISODate)});
}

QList<ObraElegida> ObrasTecnicasSinFinalizacion(Conexion& conexion, qint64 empresa)
{
    return obrasTecnicas(conexion, u"O.FECHAFINALIZACION IS NULL"_s, {empresa});
}

void QuitarObraTecnica(Conexion& conexion, const QString& obra)
{
    // Only the selection is deleted; the work itself stays in OBRA.
    conexion.Ejecutar(u"DELETE FROM OBRATECNICA WHERE IDOBRA = ?"_s, {obra});
}

// Returns the names of the specialities over the limit: one with four chosen works is left out,
// one with five is listed. A work with several specialities counts in each of them.
QStringList EspecialidadesExcedidas(Conexion& conexion, qint64 empresa)
{
    // Only this company's chosen works count; EXISTS keeps a work once however often OBRAEMP links it.
    QSqlQuery q = conexion.Consulta(
        u"SELECT E.NOMBRE FROM (ESPECIALIDAD AS E INNER JOIN ESPECOBRA AS EO ON E.ID = EO.ESPECIALIDAD) "
        "INNER JOIN OBRATECNICA AS OT ON EO.OBRA = OT.IDOBRA "
        "WHERE EXISTS (SELECT 1 FROM OBRAEMP AS OE WHERE OE.IDOBRA = OT.IDOBRA AND OE.EMPRESA = ?) "
        "GROUP BY E.NOMBRE HAVING COUNT(OT.IDOBRA) > 4 ORDER BY ESPANOL(E.NOMBRE)"_s,
        {empresa});
    QStringList nombres;
    while (q.next())
        nombres.append(q.value(u"NOMBRE"_s).toString());
    return nombres;
}

QList<ObraProduccion> ObrasProduccion(Conexion& conexion, qint64 empresa)
{
    // DISTINCT gives a work once even if OBRAPERPRODUCCION links it to the company several times;
    // otherwise its months would be rebuilt again for each link.
    QSqlQuery q = conexion.Consulta(u"SELECT DISTINCT O.ID, O.TIPOOBRA, O.DESIGNACION "
                                    "FROM OBRA AS O INNER JOIN OBRAPERPRODUCCION AS OP ON O.ID = OP.OBRA "
                                    "WHERE OP.EMPRESA = ? ORDER BY O.ID"_s,
                                    {empresa});
    QList<ObraProduccion> obras;
    while (q.next())
        obras.append({q.value(u"ID"_s).toString(), q.value(u"TIPOOBRA"_s).toString(),
                      q.value(u"DESIGNACION"_s).toString()});
    return obras;
}

// Adds up a work's invoices by month in a single pass and returns one entry per month, in date
// order. It throws instead of returning part of the sums, so a caller that gets a list can write
// all of it.
QList<MontoMensual> FacturasPorMes(Conexion& conexion, const ObraProduccion& obra)
{
    // Ordering by year and month puts invoices of the same month next to each other, which the
    // comparison with the last entry below relies on. A date strftime cannot read gives NULL in
    // both columns.
    QSqlQuery q = conexion.Consulta(u"SELECT CAST(strftime('%Y', FECHA) AS INTEGER) AS ANIO, "
                                    "CAST(strftime('%m', FECHA) AS INTEGER) AS MES, NUMERO, MONTO "
                                    "FROM FACTURASOBRA WHERE OBRA = ? ORDER BY 1, 2, ID"_s,
                                    {obra.id});
    QList<MontoMensual> montos;
    while (q.next()) {
        // Each amount is rounded before it is added, so the month is a sum of rounded amounts, not
        // a rounded sum. The invoice number and the work's name are passed along to identify the
        // figure being read.
        const MontoMensual factura{
            entero(q.value(u"ANIO"_s)), entero(q.value(u"MES"_s)),
            CifraGuardada::LeerOCero(q.value(u"MONTO"_s),
                                     {u"el monto"_s, u"la factura N° %1 de la obra %2"_s.arg(
                                                         q.value(u"NUMERO"_s).toString(), obra.designacion)},
                                     RangosColumnas::kMontoCertificacion.rango)
                .Redondeado(RangosColumnas::kCentavos)};
        // Two empty optionals compare equal, so invoices without a usable date are added together
        // in one entry.
        if (!montos.isEmpty() && montos.last().anio == factura.anio && montos.last().mes == factura.mes)
            montos.last().monto += factura.monto;
        else
            montos.append(factura);
    }
    // next() returns false at the end of the rows and also on a read error, so the query is
    // checked before the sums are taken as complete.
    Conexion::ComprobarLectura(q);
    // The sums are tested only now because a month's total is final once its last invoice is in:
    // amounts that fit one by one may not fit together.
    for (const MontoMensual& m : montos)
        if (const auto rechazo = SumaMensualFacturas::Rechazo(m.mes, m.anio, obra.designacion, m.monto))
            throw ErrorBaseDatos(ErrorBaseDatos::Tipo::CifraInvalida, *rechazo);
    return montos;
}

void BorrarCertificacion(Conexion& conexion, const QString& obra, std::optional<int> anio,
                         std::optional<int> mes)
{
    // IS is used because in SQLite "= NULL" matches no row; with it an empty month or year finds
    // the row stored without one, which would otherwise stay beside the new amount.
    conexion.Ejecutar(u"DELETE FROM CERTIFICACIONOBRA WHERE OBRA = ? AND MES IS ? AND ANIO IS ?"_s,
                      {obra, valor(mes), valor(anio)});
}

void InsertarCertificacion(Conexion& conexion, const QString& obra, std::optional<int> anio,
                           std::optional<int> mes, const Decimal& monto)
{
    // Adds a row without looking for an earlier one of the same month, so a caller replacing a
    // month must call BorrarCertificacion first. The amount is bound as a double.
    conexion.Ejecutar(u"INSERT INTO CERTIFICACIONOBRA (OBRA, MES, ANIO, MONTOCERT) VALUES (?, ?, ?, ?)"_s,
                      {obra, valor(mes), valor(anio), monto.ADouble()});
}

} // namespace ReglasObrasRepo
