#include "presentation/ReglasObrasRepo.h"

#include "common/base/Centavos.h"
#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace ReglasObrasRepo {
namespace {

// The company's works chosen for the technical capacity, with a condition on the work.
QList<ObraElegida> obrasTecnicas(Conexion& conexion, const QString& condicion, const QVariantList& valores)
{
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
    if (valor.isNull())
        return std::nullopt;
    return valor.toInt();
}

QVariant valor(std::optional<int> v)
{
    return v ? QVariant(*v) : QVariant();
}

} // namespace

std::optional<InicioPeriodo> InicioPeriodoProduccion(Conexion& conexion, qint64 empresa)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT MESINICIO, ANIOINICIO FROM PERIODOPRODUCCION WHERE EMPRESA = ? ORDER BY ID LIMIT 1"_s,
        {empresa});
    if (!q.next() || q.value(u"MESINICIO"_s).isNull() || q.value(u"ANIOINICIO"_s).isNull())
        return std::nullopt;
    return InicioPeriodo{q.value(u"MESINICIO"_s).toInt(), q.value(u"ANIOINICIO"_s).toInt()};
}

QList<ObraElegida> ObrasTecnicasFinalizadasAntes(Conexion& conexion, qint64 empresa, const QDate& limite)
{
    return obrasTecnicas(conexion, u"substr(O.FECHAFINALIZACION, 1, 10) < ?"_s,
                         {empresa, limite.toString(Qt::ISODate)});
}

QList<ObraElegida> ObrasTecnicasSinFinalizacion(Conexion& conexion, qint64 empresa)
{
    return obrasTecnicas(conexion, u"O.FECHAFINALIZACION IS NULL"_s, {empresa});
}

void QuitarObraTecnica(Conexion& conexion, const QString& obra)
{
    conexion.Ejecutar(u"DELETE FROM OBRATECNICA WHERE IDOBRA = ?"_s, {obra});
}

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
    QSqlQuery q = conexion.Consulta(u"SELECT DISTINCT O.ID, O.TIPOOBRA "
                                    "FROM OBRA AS O INNER JOIN OBRAPERPRODUCCION AS OP ON O.ID = OP.OBRA "
                                    "WHERE OP.EMPRESA = ? ORDER BY O.ID"_s,
                                    {empresa});
    QList<ObraProduccion> obras;
    while (q.next())
        obras.append({q.value(u"ID"_s).toString(), q.value(u"TIPOOBRA"_s).toString()});
    return obras;
}

QList<MontoMensual> FacturasPorMes(Conexion& conexion, const QString& obra)
{
    QSqlQuery q = conexion.Consulta(u"SELECT CAST(strftime('%Y', FECHA) AS INTEGER) AS ANIO, "
                                    "CAST(strftime('%m', FECHA) AS INTEGER) AS MES, "
                                    "IFNULL(SUM(CENTAVOS(MONTO)), 0) AS MONTOCERT "
                                    "FROM FACTURASOBRA WHERE OBRA = ? GROUP BY 1, 2 ORDER BY 1, 2"_s,
                                    {obra});
    QList<MontoMensual> montos;
    while (q.next()) {
        montos.append({entero(q.value(u"ANIO"_s)), entero(q.value(u"MES"_s)),
                       Decimal::DeCentavos(q.value(u"MONTOCERT"_s).toLongLong())});
    }
    return montos;
}

void BorrarCertificaciones(Conexion& conexion, const QString& obra)
{
    conexion.Ejecutar(u"DELETE FROM CERTIFICACIONOBRA WHERE OBRA = ?"_s, {obra});
}

void InsertarCertificacion(Conexion& conexion, const QString& obra, std::optional<int> anio,
                           std::optional<int> mes, const Decimal& monto)
{
    conexion.Ejecutar(u"INSERT INTO CERTIFICACIONOBRA (OBRA, MES, ANIO, MONTOCERT) VALUES (?, ?, ?, ?)"_s,
                      {obra, valor(mes), valor(anio), monto.ADouble()});
}

} // namespace ReglasObrasRepo
