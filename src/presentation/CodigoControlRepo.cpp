#include "presentation/CodigoControlRepo.h"

#include "common/base/Conexion.h"
#include "presentation/CodigoControl.h"

using namespace Qt::StringLiterals;

namespace CodigoControlRepo {
namespace {

// The presentation row: the first one that is not the certificate to bid's.
const QString kFilaPresentacion = u"SELECT rowid AS FILA, CODIGOB, VALIDEZIERIC "
                                  "FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L' "
                                  "ORDER BY rowid LIMIT 1"_s;

// All accounts of a statement at the closing date of the balance presented; Null without that date.
QVariant sumaEstado(Conexion& conexion, qint64 empresa, const QString& tabla)
{
    return conexion.Valor(u"SELECT SUM(CENTAVOS(EP.SALDOHISTORICO)) FROM "_s + tabla +
                              u" AS EP WHERE EP.EMPRESA = ? AND substr(EP.FECHAFINEJER, 1, 10) = "
                              "(SELECT substr(FECHACIERREEJER, 1, 10) FROM DATOSEMP "
                              "WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L' ORDER BY rowid LIMIT 1)"_s,
                          {empresa, empresa});
}

} // namespace

QVariant SumaObrasTecnicas(Conexion& conexion, qint64 empresa)
{
    return conexion.Valor(u"SELECT SUM(CENTAVOS(O.MONTOCONTRACTUALORIGN)) "
                          "FROM (OBRA AS O INNER JOIN OBRATECNICA AS OT ON O.ID = OT.IDOBRA) "
                          "INNER JOIN OBRAEMP AS OE ON OT.IDOBRA = OE.IDOBRA "
                          "WHERE OE.EMPRESA = ?"_s,
                          {empresa});
}

QVariant SumaAmpliacionesTecnicas(Conexion& conexion, qint64 empresa)
{
    return conexion.Valor(u"SELECT SUM(CENTAVOS(A.MONTOAMPL)) "
                          "FROM (OBRATECNICA AS OT INNER JOIN OBRAEMP AS OE ON OT.IDOBRA = OE.IDOBRA) "
                          "INNER JOIN AMPLIACION AS A ON OT.IDOBRA = A.OBRA "
                          "WHERE OE.EMPRESA = ?"_s,
                          {empresa});
}

QVariant SumaObrasProduccion(Conexion& conexion, qint64 empresa)
{
    return conexion.Valor(u"SELECT SUM(CENTAVOS(O.MONTOCONTRACTUALORIGN)) "
                          "FROM OBRA AS O INNER JOIN OBRAPERPRODUCCION AS OP ON O.ID = OP.OBRA "
                          "WHERE OP.EMPRESA = ?"_s,
                          {empresa});
}

QVariant SumaCertificacionesProduccion(Conexion& conexion, qint64 empresa)
{
    return conexion.Valor(
        u"SELECT SUM(CENTAVOS(C.MONTOCERT)) "
        "FROM CERTIFICACIONOBRA AS C INNER JOIN OBRAPERPRODUCCION AS OP ON C.OBRA = OP.OBRA "
        "WHERE OP.EMPRESA = ?"_s,
        {empresa});
}

QVariant SumaBalance(Conexion& conexion, qint64 empresa)
{
    return sumaEstado(conexion, empresa, u"ESTPATRIMONIAL"_s);
}

QVariant SumaResultados(Conexion& conexion, qint64 empresa)
{
    return sumaEstado(conexion, empresa, u"ESTRESULTADO"_s);
}

QVariant SumaObrasEnEjecucion(Conexion& conexion, qint64 empresa)
{
    return conexion.Valor(u"SELECT SUM(CENTAVOS(O.MONTOCONTRACTUALORIGN)) "
                          "FROM (OBRA AS O INNER JOIN OBRAEJECUCION AS OT ON O.ID = OT.OBRA) "
                          "INNER JOIN OBRAEMP AS OE ON OT.OBRA = OE.IDOBRA "
                          "WHERE OE.EMPRESA = ?"_s,
                          {empresa});
}

double TotalPresentacion(Conexion& conexion, qint64 empresa)
{
    using CodigoControl::Termino;
    return Termino(SumaObrasTecnicas(conexion, empresa)) +
           Termino(SumaAmpliacionesTecnicas(conexion, empresa)) +
           Termino(SumaObrasProduccion(conexion, empresa)) +
           Termino(SumaCertificacionesProduccion(conexion, empresa)) +
           Termino(SumaBalance(conexion, empresa)) + Termino(SumaResultados(conexion, empresa));
}

double TotalLicitacion(Conexion& conexion, qint64 empresa)
{
    return CodigoControl::Termino(SumaObrasEnEjecucion(conexion, empresa));
}

double TotalCorrecciones(Conexion& conexion, qint64 empresa)
{
    using CodigoControl::Termino;
    return Termino(SumaObrasTecnicas(conexion, empresa)) + Termino(SumaObrasProduccion(conexion, empresa));
}

std::optional<CodigoGuardado> LeerCodigo(Conexion& conexion, qint64 empresa)
{
    QSqlQuery q = conexion.Consulta(kFilaPresentacion, {empresa});
    if (!q.next())
        return std::nullopt;
    return CodigoGuardado{q.value(u"FILA"_s).toLongLong(), q.value(u"CODIGOB"_s), q.value(u"VALIDEZIERIC"_s)};
}

void GuardarCodigo(Conexion& conexion, qint64 fila, const QString& codigoB, const QString& validez)
{
    conexion.Ejecutar(
        u"UPDATE DATOSEMP SET CODIGOB = ?, MODIFICADO = 'N', VALIDEZIERIC = ? WHERE rowid = ?"_s,
        {codigoB, validez, fila});
}

} // namespace CodigoControlRepo
