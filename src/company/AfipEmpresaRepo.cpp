/*
 * Reads and writes a company's activities in ACTIVIDADESEMP and its registrations in INSC_AFIP.
 * Nothing here commits: the changes stay in the transaction of the connection passed in.
 * Actividades returns its rows already read, while Impuestos only returns the statement and its
 * parameter for the caller to run.
 */
#include "company/AfipEmpresaRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace AfipEmpresaRepo {

QStringList Actividades(Conexion& conexion, qint64 empresa)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT ACTIVIDAD, EMPRESA FROM ACTIVIDADESEMP WHERE EMPRESA = ? ORDER BY rowid"_s, {empresa});
    QStringList lista;
    while (q.next())
        lista.append(q.value(u"ACTIVIDAD"_s).toString());
    // next() returns false at the end of the rows and also on an error; without this check a
    // broken read would pass for a short list.
    Conexion::ComprobarLectura(q);
    return lista;
}

void AgregarActividad(Conexion& conexion, qint64 empresa, const QString& actividad)
{
    conexion.Ejecutar(u"INSERT INTO ACTIVIDADESEMP(ACTIVIDAD, EMPRESA) VALUES(?, ?)"_s, {actividad, empresa});
}

void ModificarActividad(Conexion& conexion, qint64 empresa, const QString& anterior, const QString& nueva)
{
    // The row is found by its old text, so anterior must be the value as stored. The values follow
    // the placeholders: new text, company, old text.
    conexion.Ejecutar(u"UPDATE ACTIVIDADESEMP SET ACTIVIDAD = ? WHERE EMPRESA = ? AND ACTIVIDAD = ?"_s,
                      {nueva, empresa, anterior});
}

void EliminarActividad(Conexion& conexion, qint64 empresa, const QString& actividad)
{
    conexion.Ejecutar(u"DELETE FROM ACTIVIDADESEMP WHERE EMPRESA = ? AND ACTIVIDAD = ?"_s,
                      {empresa, actividad});
}

// The inner join leaves out a registration whose code has no match in IMPUESTOSAFIP.
Consulta Impuestos(qint64 empresa)
{
    // The code is a number in IMPUESTOSAFIP and a text in INSC_AFIP: SQLite compares them as numbers.
    return {u"SELECT I.IMPUESTO, IE.FECHAINSC, IE.CODIGOAFIP FROM IMPUESTOSAFIP AS I "
            u"INNER JOIN INSC_AFIP AS IE ON I.CODIGO = IE.CODIGOAFIP "
            u"WHERE IE.EMPRESA = ? ORDER BY IE.rowid"_s,
            {empresa}};
}

void AgregarImpuesto(Conexion& conexion, qint64 empresa, const QString& codigo, const QString& fecha)
{
    conexion.Ejecutar(u"INSERT INTO INSC_AFIP(CODIGOAFIP, EMPRESA, FECHAINSC) VALUES(?, ?, ?)"_s,
                      {codigo, empresa, fecha});
}

void CambiarFechaImpuesto(Conexion& conexion, qint64 empresa, const QString& codigo, const QString& fecha)
{
    // Company and code pick the row, so a code entered twice for a company has both dates changed.
    conexion.Ejecutar(u"UPDATE INSC_AFIP SET FECHAINSC = ? WHERE EMPRESA = ? AND CODIGOAFIP = ?"_s,
                      {fecha, empresa, codigo});
}

void EliminarImpuesto(Conexion& conexion, qint64 empresa, const QString& codigo)
{
    conexion.Ejecutar(u"DELETE FROM INSC_AFIP WHERE EMPRESA = ? AND CODIGOAFIP = ?"_s, {empresa, codigo});
}

} // namespace AfipEmpresaRepo
