#include "reports/designs/ObrasFormRepo.h"

#include "common/base/Centavos.h"
#include "common/base/Conexion.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace ObrasFormRepo {
namespace {

std::optional<double> suma(Conexion& conexion, const QString& sql, const QString& obra)
{
    const QVariant v = conexion.Valor(sql, {obra});
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

} // namespace

std::optional<double> PorcentajeUte(Conexion& conexion, const QString& obra, const QString& razonSocial)
{
    QSqlQuery q = conexion.Consulta(u"SELECT OE.PORCENTAJE FROM OBRA O "
                                    "INNER JOIN OBRAUTE OE ON O.ID = OE.IDOBRA "
                                    "INNER JOIN EMPRESAUTE EU ON OE.EMPRESA = EU.ID "
                                    "WHERE O.ID = ? AND EU.RAZONSOCIAL = ? ORDER BY OE.ROWID LIMIT 1"_s,
                                    {obra, razonSocial});
    if (!q.next()) {
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    // A partner recorded without a percentage shows none.
    if (q.value(0).isNull())
        return std::nullopt;
    return q.value(0).toDouble();
}

std::optional<double> PlazoAmpliaciones(Conexion& conexion, const QString& obra)
{
    return suma(conexion,
                u"SELECT SUMADECIMAL(PLAZOAMPL) FROM AMPLIACION WHERE TIPOAMPL IN ('P', 'A') AND OBRA = ?"_s,
                obra);
}

std::optional<double> MontoAmpliaciones(Conexion& conexion, const QString& obra)
{
    // Added in whole cents.
    const auto centavos = suma(
        conexion,
        u"SELECT SUM(CENTAVOS(MONTOAMPL)) FROM AMPLIACION WHERE TIPOAMPL IN ('M', 'A') AND OBRA = ?"_s, obra);
    return centavos ? std::optional<double>(Centavos::Importe(qint64(*centavos))) : std::nullopt;
}

std::optional<Periodo> PeriodoProduccion(Conexion& conexion, int empresa)
{
    QSqlQuery q = conexion.Consulta(u"SELECT MESINICIO, ANIOINICIO, MESFIN, ANIOFIN FROM PERIODOPRODUCCION "
                                    "WHERE EMPRESA = ? ORDER BY ID LIMIT 1"_s,
                                    {empresa});
    if (!q.next()) {
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    return Periodo{q.value(u"MESINICIO"_s).toInt(), q.value(u"ANIOINICIO"_s).toInt(),
                   q.value(u"MESFIN"_s).toInt(), q.value(u"ANIOFIN"_s).toInt()};
}

std::optional<DatosCabecera> Cabecera(Conexion& conexion, int empresa)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT E.RAZONSOCIAL, E.CODIGOQERN, E.CUIT, D.FECHAPRES FROM EMPRESAIND E "
        "LEFT JOIN DATOSEMP D ON D.EMPRESA = E.CODIGO "
        "WHERE E.CODIGO = ? AND (D.TIPOTRAMITE <> 'L' OR D.TIPOTRAMITE IS NULL) ORDER BY D.ROWID LIMIT 1"_s,
        {empresa});
    if (!q.next()) {
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    return DatosCabecera{q.value(u"RAZONSOCIAL"_s), q.value(u"CODIGOQERN"_s), q.value(u"CUIT"_s),
                         q.value(u"FECHAPRES"_s)};
}

} // namespace ObrasFormRepo
