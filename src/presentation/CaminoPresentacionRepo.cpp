/*
 * Answers a presentation's checks with single SELECT statements on the caller's connection, keyed
 * by the company's number, and writes nothing. The fixed-assets sums and the account 9 balance go
 * through the stored-figure helpers, which get the column's range and Spanish words naming the
 * figure and its record. The other functions return one raw value, a month or a yes or no. No
 * state is kept between calls, so they can run in any order.
 */
#include "presentation/CaminoPresentacionRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/MesCierre.h"
#include "common/base/RangosColumnas.h"
#include "common/base/SumaGuardada.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace CaminoPresentacionRepo {

std::optional<Decimal> SumaEquiposEnBalance(Conexion& conexion, qint64 empresa)
{
    // REGISTRO labels each row: the equipment type's designation, or the EQUIPO value itself when
    // the type is missing or its designation is Null or empty.
    return SumaGuardada::Sumar(
        conexion,
        {u"SELECT EE.VALORNETOAMORT AS CIFRA, 'el equipo ' || COALESCE(NULLIF(("
         "SELECT TE.DESIGNACION FROM TIPOEQUIPOEMP AS TEE INNER JOIN TIPOEQUIPO AS TE "
         "ON TEE.CLASEEQUIPO = TE.ID WHERE TEE.ID = EE.EQUIPO), ''), EE.EQUIPO) AS REGISTRO "
         "FROM EQUIPOEMP AS EE WHERE EE.EMPRESA = ? AND EE.ENBALANCE = 'S'"_s,
         {empresa}},
        u"el valor neto de amortización"_s, RangosColumnas::kNetoEquipo.rango);
}

std::optional<Decimal> SumaInmuebles(Conexion& conexion, qint64 empresa)
{
    return SumaGuardada::Sumar(
        conexion,
        {u"SELECT BE.VALORNETOAMORT AS CIFRA, 'el inmueble ' || COALESCE(NULLIF(("
         "SELECT NOMENCLATURA FROM BIENESRAICES WHERE ID = BE.IDBIEN), ''), BE.IDBIEN) "
         "AS REGISTRO FROM BIENESRAICESEMP AS BE WHERE BE.EMPRESA = ?"_s,
         {empresa}},
        u"el valor neto de amortización"_s, RangosColumnas::kNetoInmueble.rango);
}

std::optional<std::optional<Decimal>> CuentaBienesDeUso(Conexion& conexion, qint64 empresa)
{
    // Both dates are cut to their first 10 characters, so 2023-12-31T00:00:00 matches 2023-12-31.
    // If several presentation rows qualify, the lowest rowid decides; a Null closing date equals
    // nothing, so no row comes back.
    QSqlQuery q =
        conexion.Consulta(u"SELECT EP.SALDOHISTORICO FROM ESTPATRIMONIAL AS EP "
                          "WHERE EP.EMPRESA = ? AND EP.CUENTA = 9 AND substr(EP.FECHAFINEJER, 1, 10) = "
                          "(SELECT substr(FECHACIERREEJER, 1, 10) FROM DATOSEMP "
                          "WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L' ORDER BY rowid LIMIT 1)"_s,
                          {empresa, empresa});
    if (!q.next()) {
        // next() is false both at the end of the rows and on a failed read; without this check a
        // failure would pass for a missing account 9.
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    // Even an empty result is wrapped in a filled outer optional, which keeps a Null balance
    // distinct from a missing row.
    return CifraGuardada::Leer(q.value(u"SALDOHISTORICO"_s),
                               {u"el saldo histórico"_s, u"la cuenta 9 (Bienes de Uso) del balance"_s},
                               RangosColumnas::kSaldoPatrimonial.rango);
}

QVariant Cuit(Conexion& conexion, qint64 empresa)
{
    return conexion.Valor(u"SELECT CUIT FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa});
}

QVariant CodigoQern(Conexion& conexion, qint64 empresa)
{
    return conexion.Valor(u"SELECT CODIGOQERN FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa});
}

std::optional<int> MesCierre(Conexion& conexion, qint64 empresa)
{
    QSqlQuery q =
        conexion.Consulta(u"SELECT CIERREEJER, RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa});
    if (!q.next()) {
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    // The leading :: names the global MesCierre, not this function.
    return ::MesCierre::Guardado(q.value(u"CIERREEJER"_s),
                                 u"la empresa "_s + q.value(u"RAZONSOCIAL"_s).toString());
}

bool TieneObras(Conexion& conexion, qint64 empresa)
{
    // The query selects the constant 1, so a Null value can only mean that no row matched.
    return !conexion.Valor(u"SELECT 1 FROM OBRAEMP WHERE EMPRESA = ? LIMIT 1"_s, {empresa}).isNull();
}

bool TieneObrasTecnicas(Conexion& conexion, qint64 empresa)
{
    return !conexion
                .Valor(u"SELECT 1 FROM OBRAEMP AS OE INNER JOIN OBRATECNICA AS OT ON OE.IDOBRA = OT.IDOBRA "
                       "WHERE OE.EMPRESA = ? LIMIT 1"_s,
                       {empresa})
                .isNull();
}

bool TieneObrasProduccion(Conexion& conexion, qint64 empresa)
{
    return !conexion.Valor(u"SELECT 1 FROM OBRAPERPRODUCCION AS OP WHERE OP.EMPRESA = ? LIMIT 1"_s, {empresa})
                .isNull();
}

} // namespace CaminoPresentacionRepo
