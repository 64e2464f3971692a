/*
 * Answers questions about one company with SELECTs that bind its code as a parameter. Most answers
 * are yes or no and go through hayFilas, which looks only for a first row. Nothing is cached, so
 * an answer reflects the data at the moment of the call. A missing row is an error only for
 * Sociedad; elsewhere it means no, or an empty list.
 */
#include "printing/ImpresionesRepo.h"

#include "common/base/Conexion.h"
#include "printing/ReglasVistaPrevia.h"

using namespace Qt::StringLiterals;

namespace ImpresionesRepo {
namespace {

bool hayFilas(Conexion& conexion, const QString& sql, qint32 empresa)
{
    return conexion.Consulta(sql, {empresa}).next();
}

} // namespace

QString Sociedad(Conexion& conexion, qint32 empresa)
{
    QSqlQuery q = conexion.Consulta(u"SELECT SOCIEDAD FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa});
    if (!q.next())
        throw ReglasVistaPrevia::ErrorDatos(u"No se encuentran los datos de la empresa %1."_s.arg(empresa));
    return q.value(u"SOCIEDAD"_s).toString();
}

bool EnGrupo(Conexion& conexion, qint32 empresa)
{
    // The inner join decides the answer. The outer join keeps a group whose controlling company
    // has no DATOSEMPHOLDING row, so that gap does not turn the answer into no.
    return hayFilas(conexion,
                    u"SELECT H.ID, H.NOMBRE, DEH.RAZONSOCIAL "
                    "FROM (HOLDING AS H INNER JOIN EMPRESASHOLDING AS EH ON H.ID = EH.HOLDING) "
                    "LEFT OUTER JOIN DATOSEMPHOLDING AS DEH ON H.EMPCONTROLANTE = DEH.ID "
                    "WHERE EH.EMPRESA = ?"_s,
                    empresa);
}

bool TieneEquipoFueraBalance(Conexion& conexion, qint32 empresa)
{
    return hayFilas(conexion, u"SELECT EQUIPO FROM EQUIPOEMP WHERE EMPRESA = ? AND ENBALANCE = 'N'"_s,
                    empresa);
}

bool TieneObrasPeriodo(Conexion& conexion, qint32 empresa)
{
    return hayFilas(conexion, u"SELECT OBRA FROM OBRAPERPRODUCCION WHERE EMPRESA = ?"_s, empresa);
}

bool DuenoCasado(Conexion& conexion, qint32 empresa)
{
    // No row, a null or any value but "S" counts as not married.
    QSqlQuery q = conexion.Consulta(u"SELECT CASADO FROM EMPUNIPERSONAL WHERE EMPRESA = ?"_s, {empresa});
    return q.next() && q.value(u"CASADO"_s).toString() == u"S"_s;
}

// One representative who is not the owner is enough: rows with 'S' and 'N' give true, a single 'S'
// gives false.
bool TieneRepTecNoDueno(Conexion& conexion, qint32 empresa)
{
    // A row whose DUEÑO is null does not count.
    return hayFilas(conexion, u"SELECT EMPRESA FROM DIRTECNICOEMP WHERE EMPRESA = ? AND \"DUEÑO\" <> 'S'"_s,
                    empresa);
}

bool TieneContador(Conexion& conexion, qint32 empresa)
{
    return hayFilas(conexion, u"SELECT EMPRESA FROM CONTADORESEMP WHERE EMPRESA = ?"_s, empresa);
}

QStringList ObrasDeCaratulas(Conexion& conexion, qint32 empresa)
{
    // A work with two specialities comes out twice and one with none not at all. Covers are
    // numbered by position, so the work id breaks ties between equal names; without it a reprint
    // by number could pick another cover.
    QSqlQuery q = conexion.Consulta(u"SELECT OP.OBRA FROM (OBRAPERPRODUCCION OP "
                                    "INNER JOIN ESPECOBRA EO ON OP.OBRA = EO.OBRA) "
                                    "INNER JOIN ESPECIALIDAD E ON EO.ESPECIALIDAD = E.ID "
                                    "WHERE OP.EMPRESA = ? ORDER BY ESPANOL(E.NOMBRE), OP.OBRA"_s,
                                    {empresa});
    QStringList obras;
    while (q.next())
        obras.append(q.value(u"OBRA"_s).toString());
    // next() returns false at the end and also on a failed read, so the check must follow the loop
    // or a cut-off list would pass as complete.
    Conexion::ComprobarLectura(q);
    return obras;
}

} // namespace ImpresionesRepo
