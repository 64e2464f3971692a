/*
 * Reads and writes the rows of PRESENTACUENTABANCARIA, identifying each by its SQLite rowid. Both
 * searches go through one reader and yield nothing when no row matches. The row number they return
 * in `fila` is what Actualizar and Borrar need later. No function here commits, so that is left to
 * the caller.
 */
#include "requests/ComunicacionCuentaRepo.h"

#include "common/base/Conexion.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace ComunicacionCuentaRepo {
namespace {

// Empty text is stored as NULL; leer turns NULL back into an empty string, so the round trip keeps
// the value.
QVariant texto(const QString& t)
{
    return t.isEmpty() ? QVariant() : QVariant(t);
}

std::optional<Comunicacion> leer(QSqlQuery& q)
{
    if (!q.next())
        return std::nullopt;
    // Keeps the first ten characters, so "2024-03-05 00:00:00" is parsed as 2024-03-05. A null
    // date becomes an invalid QDate.
    const QVariant fecha = q.value(u"FECHA"_s);
    return Comunicacion{q.value(u"FILA"_s).toLongLong(),
                        fecha.isNull() ? QDate() : QDate::fromString(fecha.toString().left(10), Qt::ISODate),
                        q.value(u"TIPODOC"_s).toString(), q.value(u"NUMERODOC"_s).toString(),
                        q.value(u"CARACTER"_s).toString()};
}

} // namespace

// Looks up the account now set in the company's record; with several rows for it, the lowest rowid
// wins.
std::optional<Comunicacion> Actual(Conexion& conexion, qint64 empresa)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT P.rowid AS FILA, P.FECHA, P.TIPODOC, P.NUMERODOC, P.CARACTER "
        "FROM EMPRESAIND AS E INNER JOIN PRESENTACUENTABANCARIA AS P "
        "ON (E.CODIGO = P.EMPRESA) AND (E.IDCUENTA = P.IDCUENTA) WHERE E.CODIGO = ? ORDER BY P.rowid LIMIT 1"_s,
        {empresa});
    return leer(q);
}

std::optional<Comunicacion> DeFecha(Conexion& conexion, qint64 empresa, qint64 cuenta, const QDate& fecha)
{
    // date() drops any time stored with FECHA before comparing. An invalid `fecha` becomes an
    // empty text and finds nothing.
    QSqlQuery q = conexion.Consulta(u"SELECT rowid AS FILA, FECHA, TIPODOC, NUMERODOC, CARACTER "
                                    "FROM PRESENTACUENTABANCARIA WHERE EMPRESA = ? AND IDCUENTA = ? "
                                    "AND date(FECHA) = ? ORDER BY rowid LIMIT 1"_s,
                                    {empresa, cuenta, fecha.toString(Qt::ISODate)});
    return leer(q);
}

qint64 Insertar(Conexion& conexion, qint64 empresa, qint64 cuenta, const Comunicacion& c)
{
    conexion.Ejecutar(u"INSERT INTO PRESENTACUENTABANCARIA (EMPRESA, IDCUENTA, FECHA, TIPODOC, NUMERODOC, "
                      "CARACTER) VALUES (?, ?, ?, ?, ?, ?)"_s,
                      {empresa, cuenta, c.fecha, texto(c.tipoDoc), texto(c.numeroDoc), texto(c.caracter)});
    // SQLite keeps this number per connection, so it must be read on the same one before another
    // insert.
    return conexion.Valor(u"SELECT last_insert_rowid()"_s).toLongLong();
}

// The company and account of the row stay as they were; `c.fila` must come from a search or from
// Insertar.
void Actualizar(Conexion& conexion, const Comunicacion& c)
{
    conexion.Ejecutar(
        u"UPDATE PRESENTACUENTABANCARIA SET FECHA = ?, TIPODOC = ?, NUMERODOC = ?, CARACTER = ? "
        "WHERE rowid = ?"_s,
        {c.fecha, texto(c.tipoDoc), texto(c.numeroDoc), texto(c.caracter), c.fila});
}

void Borrar(Conexion& conexion, qint64 fila)
{
    conexion.Ejecutar(u"DELETE FROM PRESENTACUENTABANCARIA WHERE rowid = ?"_s, {fila});
}

} // namespace ComunicacionCuentaRepo
