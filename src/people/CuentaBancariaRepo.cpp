/*
 * Stores a company's bank account and the account's holders. A new account starts with Crear,
 * which inserts a row holding only its id; Guardar then fills the columns and Vincular writes the
 * id into EMPRESAIND. DeEmpresa finds the account only through that link. Holders belong to the
 * account, not to the company.
 */
#include "people/CuentaBancariaRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace CuentaBancariaRepo {

std::optional<CuentaBancaria> DeEmpresa(Conexion& conexion, qint64 empresa)
{
    // The inner join drops a company whose IDCUENTA is Null or matches no account, so both cases
    // come back as nothing.
    QSqlQuery q =
        conexion.Consulta(u"SELECT CB.ID, CB.TIPOCUENTA, CB.NUMERO, CB.CBU, CB.SUCURSAL, CB.DENOMINACION "
                          "FROM EMPRESAIND EI INNER JOIN CUENTABANCARIA CB ON EI.IDCUENTA = CB.ID "
                          "WHERE EI.CODIGO = ?"_s,
                          {empresa});
    if (!q.next())
        return std::nullopt;
    CuentaBancaria c;
    c.id = q.value(u"ID"_s).toLongLong();
    c.tipo = q.value(u"TIPOCUENTA"_s).toString();
    c.numero = q.value(u"NUMERO"_s).toString();
    c.cbu = q.value(u"CBU"_s).toString();
    c.sucursal = q.value(u"SUCURSAL"_s).toString();
    c.denominacion = q.value(u"DENOMINACION"_s).toString();
    return c;
}

qint64 Crear(Conexion& conexion)
{
    const qint64 id = conexion.SiguienteClave(u"CUENTABANCARIA"_s, u"ID"_s);
    conexion.Ejecutar(u"INSERT INTO CUENTABANCARIA(ID) VALUES(?)"_s, {id});
    return id;
}

void Guardar(Conexion& conexion, const CuentaBancaria& cuenta)
{
    // Updates only: the id must come from Crear or DeEmpresa, since no row is added for an unknown
    // one.
    conexion.Ejecutar(
        u"UPDATE CUENTABANCARIA SET TIPOCUENTA = ?, NUMERO = ?, CBU = ?, SUCURSAL = ?, "
        "DENOMINACION = ? WHERE ID = ?"_s,
        {cuenta.tipo, cuenta.numero, cuenta.cbu, cuenta.sucursal, cuenta.denominacion, cuenta.id});
}

bool Vincular(Conexion& conexion, qint64 empresa, qint64 cuenta)
{
    // False when no EMPRESAIND row has this code, which leaves the account unlinked.
    return conexion.Ejecutar(u"UPDATE EMPRESAIND SET IDCUENTA = ? WHERE CODIGO = ?"_s, {cuenta, empresa}) > 0;
}

Consulta Titulares(qint64 cuenta)
{
    return {u"SELECT IDCUENTA, ID, NOMBRE FROM TITULAR WHERE IDCUENTA = ? ORDER BY ESPANOL(NOMBRE)"_s,
            {cuenta}};
}

qint64 AgregarTitular(Conexion& conexion, qint64 cuenta, const QString& nombre)
{
    // Holder ids are numbered within each account: if account 5 has holders 1 and 2, its next is
    // 3, whatever account 6 holds. Changing or removing a holder therefore needs both IDCUENTA and
    // ID, as ID alone would reach other accounts' holders.
    const qint64 id = conexion.SiguienteClave(u"TITULAR"_s, u"ID"_s, u"IDCUENTA = ?"_s, {cuenta});
    conexion.Ejecutar(u"INSERT INTO TITULAR(IDCUENTA, ID, NOMBRE) VALUES(?, ?, ?)"_s, {cuenta, id, nombre});
    return id;
}

void ModificarTitular(Conexion& conexion, qint64 cuenta, qint64 id, const QString& nombre)
{
    conexion.Ejecutar(u"UPDATE TITULAR SET NOMBRE = ? WHERE IDCUENTA = ? AND ID = ?"_s, {nombre, cuenta, id});
}

void QuitarTitular(Conexion& conexion, qint64 cuenta, qint64 id)
{
    conexion.Ejecutar(u"DELETE FROM TITULAR WHERE IDCUENTA = ? AND ID = ?"_s, {cuenta, id});
}

} // namespace CuentaBancariaRepo
