#include "capacities/ObrasEjecucionRepo.h"

#include "common/base/Conexion.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace ObrasEjecucionRepo {

Consulta Lista(qint64 empresa)
{
    return {u"SELECT DISTINCT E.NOMBRE AS ESPECIALIDAD, O.ID, DESIGNACION, FECHAINICIO, FECHALICITACION, "
            "MONTOCONTRACTUALORIGN, PLAZOSCONTRATO, FECHAMONTOCONT "
            "FROM ((OBRA O INNER JOIN OBRAEMP OE ON O.ID = OE.IDOBRA) "
            "INNER JOIN ESPECOBRA EO ON O.ID = EO.OBRA) INNER JOIN ESPECIALIDAD E ON EO.ESPECIALIDAD = E.ID "
            "WHERE O.FECHAFINALIZACION IS NULL AND OE.EMPRESA = ? ORDER BY ESPANOL(E.NOMBRE)"_s,
            {empresa}};
}

Consulta Ampliaciones(const QString& obra)
{
    return {u"SELECT IDAMPL, FECHAAMPL, MONTOAMPL, PLAZOAMPL, TIPOAMPL FROM AMPLIACION WHERE OBRA = ? "
            "ORDER BY IDAMPL"_s,
            {obra}};
}

std::optional<FilaCertificacion> Certificacion(Conexion& conexion, const QString& obra)
{
    QSqlQuery q = conexion.Consulta(u"SELECT ID, MONTOCERTIFICADO, PLAZOCERTIFICADO, MONTORESTANTE, "
                                    "TIEMPORESTANTE FROM OBRAEJECUCION WHERE OBRA = ? ORDER BY ID"_s,
                                    {obra});
    if (!q.next())
        return std::nullopt;
    FilaCertificacion f;
    f.id = q.value(u"ID"_s).toInt();
    f.montoCertificado = q.value(u"MONTOCERTIFICADO"_s).toDouble();
    f.plazoCertificado = q.value(u"PLAZOCERTIFICADO"_s).toDouble();
    f.montoRestante = q.value(u"MONTORESTANTE"_s).toDouble();
    f.tiempoRestante = q.value(u"TIEMPORESTANTE"_s).toDouble();
    return f;
}

FilaCertificacion InsertarCertificacion(Conexion& conexion, const QString& obra, FilaCertificacion fila)
{
    const QVariant maximo =
        conexion.Valor(u"SELECT MAX(ID) AS MAXIMO FROM OBRAEJECUCION WHERE OBRA = ?"_s, {obra});
    fila.id = maximo.isNull() ? 1 : maximo.toInt() + 1;
    conexion.Ejecutar(u"INSERT INTO OBRAEJECUCION (OBRA, ID, MONTOCERTIFICADO, PLAZOCERTIFICADO, "
                      "MONTORESTANTE, TIEMPORESTANTE) VALUES (?, ?, ?, ?, ?, ?)"_s,
                      {obra, fila.id, fila.montoCertificado, fila.plazoCertificado, fila.montoRestante,
                       fila.tiempoRestante});
    return fila;
}

void ModificarCertificacion(Conexion& conexion, const QString& obra, const FilaCertificacion& fila)
{
    conexion.Ejecutar(u"UPDATE OBRAEJECUCION SET MONTOCERTIFICADO = ?, PLAZOCERTIFICADO = ?, "
                      "MONTORESTANTE = ?, TIEMPORESTANTE = ? WHERE OBRA = ? AND ID = ?"_s,
                      {fila.montoCertificado, fila.plazoCertificado, fila.montoRestante, fila.tiempoRestante,
                       obra, fila.id});
}

void EliminarCertificacion(Conexion& conexion, const QString& obra, int id)
{
    conexion.Ejecutar(u"DELETE FROM OBRAEJECUCION WHERE OBRA = ? AND ID = ?"_s, {obra, id});
}

bool HayObrasIniciadas(Conexion& conexion, qint64 empresa)
{
    return conexion
        .Valor(u"SELECT 1 FROM OBRA O INNER JOIN OBRAEMP OE ON O.ID = OE.IDOBRA WHERE OE.EMPRESA = ? "
               "AND O.FECHAFINALIZACION IS NULL AND O.FECHAINICIO IS NOT NULL "
               "AND O.DESIGNACION IS NOT NULL AND O.DESIGNACION <> '' LIMIT 1"_s,
               {empresa})
        .isValid();
}

bool HayObrasSinCertificacion(Conexion& conexion, qint64 empresa)
{
    return conexion
        .Valor(u"SELECT 1 FROM OBRA AS O INNER JOIN "
               "(OBRAEMP AS OE LEFT JOIN OBRAEJECUCION AS OJ ON OE.IDOBRA = OJ.OBRA) ON O.ID = OE.IDOBRA "
               "WHERE O.FECHAFINALIZACION IS NULL AND OE.EMPRESA = ? "
               "AND OJ.MONTOCERTIFICADO IS NULL AND OJ.PLAZOCERTIFICADO IS NULL "
               "AND O.DESIGNACION IS NOT NULL AND O.DESIGNACION <> '' LIMIT 1"_s,
               {empresa})
        .isValid();
}

} // namespace ObrasEjecucionRepo
