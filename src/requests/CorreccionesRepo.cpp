#include "requests/CorreccionesRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace CorreccionesRepo {

void GuardarFechaPresentacion(Conexion& conexion, qint64 fila, const QDate& fecha)
{
    conexion.Ejecutar(u"UPDATE DATOSEMP SET FECHAPRES = ? WHERE rowid = ?"_s,
                      {fecha.isValid() ? QVariant(fecha) : QVariant(), fila});
}

QVariant SumaEquiposEnBalance(Conexion& conexion, qint64 empresa)
{
    return conexion.Valor(u"SELECT SUM(EE.VALORNETOAMORT) AS SUMA FROM EQUIPOEMP AS EE "
                          "WHERE EE.EMPRESA = ? AND EE.ENBALANCE = 'S'"_s,
                          {empresa});
}

QVariant SumaInmuebles(Conexion& conexion, qint64 empresa)
{
    return conexion.Valor(u"SELECT SUM(BE.VALORNETOAMORT) AS SUMA FROM BIENESRAICESEMP AS BE "
                          "WHERE BE.EMPRESA = ?"_s,
                          {empresa});
}

QVariant CuentaBienesDeUso(Conexion& conexion, qint64 empresa, const QDate& cierre)
{
    if (!cierre.isValid())
        return {};
    return conexion.Valor(u"SELECT SALDOHISTORICO FROM ESTPATRIMONIAL WHERE EMPRESA = ? AND CUENTA = 9 "
                          "AND substr(FECHAFINEJER, 1, 10) = ?"_s,
                          {empresa, cierre.toString(Qt::ISODate)});
}

QVariant CodigoQern(Conexion& conexion, qint64 empresa)
{
    const QVariant codigo =
        conexion.Valor(u"SELECT CODIGOQERN FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa});
    return codigo.isValid() ? codigo : QVariant(QMetaType::fromType<QString>());
}

bool TieneObras(Conexion& conexion, qint64 empresa)
{
    return conexion.Valor(u"SELECT 1 FROM OBRAEMP WHERE EMPRESA = ? LIMIT 1"_s, {empresa}).isValid();
}

} // namespace CorreccionesRepo
