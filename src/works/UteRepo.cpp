/*
 * Reads and writes the partners of joint-venture works and the share each has in a work. Shares
 * point to partners by id, so a caller first finds or inserts the company by name and then passes
 * its id to the share functions. Reading for a window tolerates a bad stored figure, while the
 * reads that feed a sum or a copy do not. Nothing here compares a total with 100 or confirms a
 * transaction: both are left to the caller.
 */
#include "works/UteRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace UteRepo {

namespace {

// The PORCENTAJE of the row, of the partner named.
Decimal porcentajeDe(const QSqlQuery& q, const QString& socio)
{
    return CifraGuardada::LeerOCero(q.value(u"PORCENTAJE"_s), {u"el porcentaje"_s, socio},
                                    RangosColumnas::kPorcentajeUte.rango);
}

} // namespace

QString RazonSocialEmpresa(Conexion& conexion, qint64 empresa)
{
    return conexion.Valor(u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa}).toString();
}

qint32 BuscarEmpresaUte(Conexion& conexion, const QString& razonSocial)
{
    // Where several rows have the name, the lowest id is taken every time. With no row the value
    // is invalid and toInt turns it into 0, so 0 cannot serve as a real partner's id.
    return conexion
        .Valor(u"SELECT ID FROM EMPRESAUTE WHERE RAZONSOCIAL = ? ORDER BY ID LIMIT 1"_s, {razonSocial})
        .toInt();
}

qint32 InsertarEmpresaUte(Conexion& conexion, const QString& razonSocial)
{
    const auto id = qint32(conexion.SiguienteClave(u"EMPRESAUTE"_s, u"ID"_s));
    conexion.Ejecutar(u"INSERT INTO EMPRESAUTE (ID, RAZONSOCIAL) VALUES (?, ?)"_s, {id, razonSocial});
    return id;
}

void RenombrarEmpresaUte(Conexion& conexion, qint32 empresa, const QString& razonSocial)
{
    // The row is shared, so the new name appears in every work this partner takes part in, not
    // just the one being edited.
    conexion.Ejecutar(u"UPDATE EMPRESAUTE SET RAZONSOCIAL = ? WHERE ID = ?"_s, {razonSocial, empresa});
}

QList<Participacion> Participaciones(Conexion& conexion, const QString& obra)
{
    QSqlQuery q = conexion.Consulta(u"SELECT O.PORCENTAJE, E.RAZONSOCIAL, O.EMPRESA "
                                    "FROM OBRAUTE AS O INNER JOIN EMPRESAUTE AS E ON O.EMPRESA = E.ID "
                                    "WHERE O.IDOBRA = ?"_s,
                                    {obra});
    QList<Participacion> lista;
    while (q.next()) {
        const QString razonSocial = q.value(u"RAZONSOCIAL"_s).toString();
        // Unlike porcentajeDe, this reading hands back a refused figure with its text and reason,
        // so one bad share does not keep the others from being listed.
        const auto porcentaje = CifraGuardada::LeerParaEditar(
            q.value(u"PORCENTAJE"_s), {u"el porcentaje"_s, u"la empresa "_s + razonSocial},
            RangosColumnas::kPorcentajeUte.rango);
        lista.append({.empresa = q.value(u"EMPRESA"_s).toInt(),
                      .razonSocial = razonSocial,
                      .porcentaje = porcentaje.cifra.value_or(Decimal(0)),
                      .guardado = porcentaje.guardado,
                      .rechazo = porcentaje.mensaje});
    }
    // next() returns false both at the end of the rows and on a failure; without this check a list
    // cut short would pass for a complete one.
    Conexion::ComprobarLectura(q);
    return lista;
}

Decimal Asignado(Conexion& conexion, const QString& obra)
{
    // Uses the same join as Participaciones, so the total covers the same rows that are listed. No
    // column range is given here, as the value is a sum and not a single share.
    return CifraGuardada::LeerOCero(
        conexion.Valor(u"SELECT SUMADECIMAL(O.PORCENTAJE) FROM OBRAUTE AS O INNER JOIN EMPRESAUTE AS E "
                       u"ON O.EMPRESA = E.ID WHERE O.IDOBRA = ?"_s,
                       {obra}),
        {u"la suma de los porcentajes"_s, u"la UTE de la obra"_s});
}

bool TieneParticipacion(Conexion& conexion, const QString& obra, const QString& razonSocial)
{
    // Selects a constant because only the row's existence counts: a share of 0, or one that cannot
    // be read, still answers true.
    return conexion
        .Valor(u"SELECT 1 FROM OBRAUTE AS O INNER JOIN EMPRESAUTE AS E ON O.EMPRESA = E.ID "
               "WHERE O.IDOBRA = ? AND E.RAZONSOCIAL = ? LIMIT 1"_s,
               {obra, razonSocial})
        .isValid();
}

void InsertarPorcentaje(Conexion& conexion, const QString& obra, qint32 empresa, const Decimal& porcentaje)
{
    // The LEFT JOIN still finds a share whose partner has no row in EMPRESAUTE; an inner join
    // would miss it and lead to a second row for the same work and partner.
    QSqlQuery q = conexion.Consulta(u"SELECT O.PORCENTAJE, E.RAZONSOCIAL FROM OBRAUTE AS O "
                                    "LEFT JOIN EMPRESAUTE AS E ON O.EMPRESA = E.ID "
                                    "WHERE O.IDOBRA = ? AND O.EMPRESA = ?"_s,
                                    {obra, empresa});
    std::optional<Decimal> anterior;
    if (q.next())
        anterior = porcentajeDe(q, u"la empresa "_s + q.value(u"RAZONSOCIAL"_s).toString());
    Conexion::ComprobarLectura(q);
    // At most one row was fetched, so the SELECT may still be active; replacing the query releases
    // it before the same table is written.
    q = QSqlQuery();
    if (anterior) {
        // A stored share of 16.4 and a new one of 10 leave a single row with 26.4.
        ModificarPorcentaje(conexion, obra, empresa, *anterior + porcentaje);
        return;
    }
    conexion.Ejecutar(u"INSERT INTO OBRAUTE (IDOBRA, EMPRESA, PORCENTAJE) VALUES (?, ?, ?)"_s,
                      {obra, empresa, porcentaje.ADouble()});
}

void ModificarPorcentaje(Conexion& conexion, const QString& obra, qint32 empresa, const Decimal& porcentaje)
{
    conexion.Ejecutar(u"UPDATE OBRAUTE SET PORCENTAJE = ? WHERE IDOBRA = ? AND EMPRESA = ?"_s,
                      {porcentaje.ADouble(), obra, empresa});
}

void EliminarPorcentaje(Conexion& conexion, const QString& obra, qint32 empresa)
{
    // Only the share goes; the company stays in EMPRESAUTE, where other works may refer to it.
    conexion.Ejecutar(u"DELETE FROM OBRAUTE WHERE IDOBRA = ? AND EMPRESA = ?"_s, {obra, empresa});
}

void CopiarParticipaciones(Conexion& conexion, const QString& obra, const QString& designacion)
{
    // The work itself is excluded by its id, since it may already carry the same designation and
    // would otherwise be its own source.
    QSqlQuery q = conexion.Consulta(u"SELECT OU.EMPRESA, OU.PORCENTAJE, EU.RAZONSOCIAL "
                                    "FROM (OBRAUTE AS OU INNER JOIN EMPRESAUTE AS EU ON OU.EMPRESA = EU.ID) "
                                    "INNER JOIN OBRA AS O ON OU.IDOBRA = O.ID "
                                    "WHERE O.DESIGNACION = ? AND O.ID <> ?"_s,
                                    {designacion, obra});
    // All the source rows are collected before the first insertion, because the insertions go into
    // the very table this query reads.
    QList<Participacion> origen;
    while (q.next())
        origen.append(
            {.empresa = q.value(u"EMPRESA"_s).toInt(),
             .porcentaje = porcentajeDe(q, u"la empresa "_s + q.value(u"RAZONSOCIAL"_s).toString())});
    Conexion::ComprobarLectura(q);
    // Checked afresh before each insertion, so rows added by this loop count too. If two source
    // works give the same partner 30 and then 20, the first read stays at 30 and the second is
    // skipped, so InsertarPorcentaje never adds them up here.
    for (const Participacion& p : origen)
        if (!conexion.Valor(u"SELECT 1 FROM OBRAUTE WHERE IDOBRA = ? AND EMPRESA = ?"_s, {obra, p.empresa})
                 .isValid())
            InsertarPorcentaje(conexion, obra, p.empresa, p.porcentaje);
}

} // namespace UteRepo
