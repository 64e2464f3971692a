/*
 * Reads and writes the few database values that the corrections request needs, with at most one
 * bound statement per call on the caller's connection and no state of its own. Missing data comes
 * back as an empty optional, a Null or false, so callers test for absence rather than for a
 * special value.
 */
#include "requests/CorreccionesRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"

using namespace Qt::StringLiterals;

namespace CorreccionesRepo {

void GuardarFechaPresentacion(Conexion& conexion, qint64 fila, const QDate& fecha)
{
    // An invalid date clears the column to Null.
    conexion.Ejecutar(u"UPDATE DATOSEMP SET FECHAPRES = ? WHERE rowid = ?"_s,
                      {fecha.isValid() ? QVariant(fecha) : QVariant(), fila});
}

std::optional<Decimal> CuentaBienesDeUso(Conexion& conexion, qint64 empresa, const QDate& cierre)
{
    if (!cierre.isValid())
        return std::nullopt;
    // substr drops a stored time part: "2023-12-31 00:00:00" matches a closing date of
    // "2023-12-31".
    return CifraGuardada::Leer(
        conexion.Valor(u"SELECT SALDOHISTORICO FROM ESTPATRIMONIAL WHERE EMPRESA = ? AND CUENTA = 9 "
                       "AND substr(FECHAFINEJER, 1, 10) = ?"_s,
                       {empresa, cierre.toString(Qt::ISODate)}),
        {u"el saldo histórico"_s, u"la cuenta 9 (Bienes de Uso) del balance"_s},
        RangosColumnas::kSaldoPatrimonial.rango);
}

QVariant CodigoQern(Conexion& conexion, qint64 empresa)
{
    const QVariant codigo =
        conexion.Valor(u"SELECT CODIGOQERN FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa});
    // An invalid variant is replaced by a Null of text type.
    return codigo.isValid() ? codigo : QVariant(QMetaType::fromType<QString>());
}

bool TieneObras(Conexion& conexion, qint64 empresa)
{
    return conexion.Valor(u"SELECT 1 FROM OBRAEMP WHERE EMPRESA = ? LIMIT 1"_s, {empresa}).isValid();
}

} // namespace CorreccionesRepo
