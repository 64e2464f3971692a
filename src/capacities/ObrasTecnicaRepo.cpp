#include "capacities/ObrasTecnicaRepo.h"

#include "common/base/Conexion.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace ObrasTecnicaRepo {

QList<Especialidad> Especialidades(Conexion& conexion, qint64 empresa)
{
    QSqlQuery q =
        conexion.Consulta(u"SELECT DISTINCT E.NOMBRE, E.ID FROM ESPECIALIDAD E, ESPECHABILITADASEMP EE "
                          "WHERE EE.EMPRESA = ? AND E.ID = EE.ESPECIALIDAD"_s,
                          {empresa});
    QList<Especialidad> lista;
    while (q.next())
        lista.append({q.value(u"ID"_s).toLongLong(), q.value(u"NOMBRE"_s).toString()});
    Conexion::ComprobarLectura(q);
    return lista;
}

Consulta Candidatas(qint64 empresa, qint64 especialidad, const QDate& desde, const QDate& hasta)
{
    // Dates are stored as ISO text, some with a time: the day is the first ten characters.
    return {u"SELECT OE.IDOBRA AS IDOBRA, O.MONTOCONTRACTUALORIGN AS MONTO, O.FECHALICITACION, "
            "O.FECHAMONTOCONT AS FECHA, O.FECHAFINALIZACION AS FECHAFIN, O.DESIGNACION, O.FECHACONTRATO "
            "FROM (OBRA AS O INNER JOIN OBRAEMP AS OE ON O.ID = OE.IDOBRA) "
            "INNER JOIN ESPECOBRA EO ON EO.OBRA = O.ID AND EO.OBRA = OE.IDOBRA "
            "WHERE OE.EMPRESA = ? AND O.FECHAFINALIZACION IS NOT NULL "
            "AND substr(O.FECHAFINALIZACION, 1, 10) <= ? AND substr(O.FECHAFINALIZACION, 1, 10) >= ? "
            "AND EO.ESPECIALIDAD = ? ORDER BY O.MONTOCONTRACTUALORIGN DESC"_s,
            {empresa, hasta.toString(Qt::ISODate), desde.toString(Qt::ISODate), especialidad}};
}

Consulta Elegidas(qint64 empresa, qint64 especialidad)
{
    return {u"SELECT O.DESIGNACION, O.ID, O.FECHAFINALIZACION "
            "FROM ((OBRATECNICA AS OT INNER JOIN OBRA AS O ON OT.IDOBRA = O.ID) "
            "INNER JOIN OBRAEMP AS OE ON O.ID = OE.IDOBRA) "
            "INNER JOIN ESPECOBRA EO ON EO.OBRA = O.ID AND EO.OBRA = OE.IDOBRA "
            "WHERE OE.EMPRESA = ? AND EO.ESPECIALIDAD = ?"_s,
            {empresa, especialidad}};
}

void Agregar(Conexion& conexion, const QString& obra)
{
    conexion.Ejecutar(u"INSERT INTO OBRATECNICA (IDOBRA, CALCULO) VALUES (?, 'T')"_s, {obra});
}

void Quitar(Conexion& conexion, const QString& obra)
{
    conexion.Ejecutar(u"DELETE FROM OBRATECNICA WHERE IDOBRA = ? AND CALCULO = 'T'"_s, {obra});
}

} // namespace ObrasTecnicaRepo
