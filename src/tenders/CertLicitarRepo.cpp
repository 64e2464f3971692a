/*
 * Reads and writes the company's request row in DATOSEMP, and answers the questions about a tender
 * that decide whether its request can go ahead. The row is found by company once and from then on
 * by its rowid, which LeerFila or CrearFila hands to GuardarFila. The tender queries bind the same
 * four key values by position, while shares, specialities and stored figures are read through the
 * sibling repositories.
 */
#include "tenders/CertLicitarRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangoNumerico.h"
#include "tenders/EmpresasLicRepo.h"
#include "tenders/EspecialidadesLicRepo.h"
#include "tenders/LicitacionesRepo.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace CertLicitarRepo {
namespace {

// The order is year, number, comitente, type, and each WHERE that uses it must list its columns in
// that order, since the placeholders are positional.
QVariantList clave(const CLSLicitacion& l)
{
    return {l.AnioLic, l.NroLic, l.Comitente.toLongLong(), l.TipoLic};
}

} // namespace

// Should the company have several 'L' rows, the one with the lowest rowid is taken, so repeated
// calls settle on the same row.
std::optional<FilaCertificado> LeerFila(Conexion& conexion, qint64 empresa)
{
    QSqlQuery q = conexion.Consulta(u"SELECT rowid AS FILA, TIPODOC, NUMERODOC, CARACTER, FECHAPRES "
                                    "FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE = 'L' "
                                    "ORDER BY rowid LIMIT 1"_s,
                                    {empresa});
    if (!q.next())
        return std::nullopt;
    FilaCertificado f;
    f.fila = q.value(u"FILA"_s).toLongLong();
    f.tipoDoc = q.value(u"TIPODOC"_s);
    f.numeroDoc = q.value(u"NUMERODOC"_s);
    f.caracter = q.value(u"CARACTER"_s);
    const QVariant fecha = q.value(u"FECHAPRES"_s);
    // Only the first ten characters count: "2024-03-05T00:00:00" is read as 2024-03-05. Text that
    // is not an ISO date leaves the date invalid, just like Null.
    if (!fecha.isNull())
        f.fechaPres = QDate::fromString(fecha.toString().left(10), Qt::ISODate);
    return f;
}

FilaCertificado CrearFila(Conexion& conexion, qint64 empresa)
{
    conexion.Ejecutar(u"INSERT INTO DATOSEMP (EMPRESA, TIPOTRAMITE, TIPOACT) VALUES (?, 'L', 'O')"_s,
                      {empresa});
    FilaCertificado f;
    // last_insert_rowid() belongs to the connection, so no other insert may come between the
    // INSERT and this read. The returned record has only its rowid filled in.
    f.fila = conexion.Valor(u"SELECT last_insert_rowid()"_s).toLongLong();
    return f;
}

// Needs the rowid from LeerFila or CrearFila; an invalid date is stored as Null, which LeerFila
// turns back into an invalid date.
void GuardarFila(Conexion& conexion, const FilaCertificado& f)
{
    conexion.Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'S', TIPODOC = ?, NUMERODOC = ?, CARACTER = ?, "
                      "FECHAPRES = ? WHERE rowid = ?"_s,
                      {f.tipoDoc, f.numeroDoc, f.caracter,
                       f.fechaPres.isValid() ? QVariant(f.fechaPres) : QVariant(), f.fila});
}

QVariant Cuit(Conexion& conexion, qint64 empresa)
{
    const QVariant cuit = conexion.Valor(u"SELECT CUIT FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa});
    return cuit.isValid() ? cuit : QVariant();
}

// Shares of 40 and 35 leave 25. The result is not clamped, so shares past 100 in total give a
// negative remainder.
Decimal PorcentajeRestante(Conexion& conexion, const CLSLicitacion& licitacion)
{
    return Decimal(100) - EmpresasLicRepo::SumaPorcentajes(conexion, licitacion);
}

void ComprobarCifras(Conexion& conexion, const CLSLicitacion& licitacion)
{
    // The results of these three reads are dropped: they run for the error that a refused figure
    // raises.
    LicitacionesRepo::Leer(conexion, licitacion);
    EspecialidadesLicRepo::Cargar(conexion, licitacion);
    EmpresasLicRepo::SumaPorcentajes(conexion, licitacion);
}

int CantidadEspecialidades(Conexion& conexion, const CLSLicitacion& licitacion)
{
    return conexion
        .Valor(u"SELECT COUNT(*) FROM ESPECOBRALIC "
               "WHERE \"AÑOLIC\" = ? AND NROLIC = ? AND COMITENTELIC = ? AND TIPOLIC = ?"_s,
               clave(licitacion))
        .toInt();
}

// REPTECOBRALIC names its key columns differently from ESPECOBRALIC, but their order still matches
// clave().
int CantidadRepresentantes(Conexion& conexion, const CLSLicitacion& licitacion)
{
    return conexion
        .Valor(u"SELECT COUNT(*) FROM REPTECOBRALIC "
               "WHERE \"AÑOOBRA\" = ? AND NROOBRA = ? AND COMITENTE = ? AND TIPOOBRA = ?"_s,
               clave(licitacion))
        .toInt();
}

// A tender that is not found and a Null TIPOPRESEMP both come out as an empty string.
QString FormaDePresentarse(Conexion& conexion, const CLSLicitacion& licitacion)
{
    return conexion
        .Valor(u"SELECT TIPOPRESEMP FROM OBRALICITACION "
               "WHERE \"AÑO\" = ? AND NUMERO = ? AND COMITENTE = ? AND TIPOLIC = ?"_s,
               clave(licitacion))
        .toString();
}

std::optional<QString> DatoFaltanteObra(Conexion& conexion, const CLSLicitacion& licitacion)
{
    // The order decides which gap is reported first: with PLAZO and MONTOPRES both Null, the user
    // hears of "el plazo". Each column here must also be in the SELECT below, or its value would
    // be invalid and count as missing.
    static const QList<QPair<QString, QString>> kDatos{
        {u"DENOMINACION"_s, u"la denominación"_s},
        {u"PLAZO"_s, u"el plazo"_s},
        {u"MEDIDAPLAZO"_s, u"la unidad del plazo (Días o Meses)"_s},
        {u"FECHAAPERTURA"_s, u"la fecha de apertura"_s},
        {u"HORAAPERTURA"_s, u"la hora de apertura"_s},
        {u"LUGARAPERTURA"_s, u"el lugar de apertura"_s},
        {u"MONTOPRES"_s, u"el monto del presupuesto"_s},
        {u"TIPOPRESEMP"_s, u"la forma de presentarse"_s}};
    QSqlQuery q = conexion.Consulta(u"SELECT DENOMINACION, PLAZO, MEDIDAPLAZO, FECHAAPERTURA, HORAAPERTURA, "
                                    "LUGARAPERTURA, MONTOPRES, TIPOPRESEMP FROM OBRALICITACION "
                                    "WHERE \"AÑO\" = ? AND NUMERO = ? AND COMITENTE = ? AND TIPOLIC = ?"_s,
                                    clave(licitacion));
    if (!q.next()) {
        // next() is false both for no row and for a failed read; this check tells them apart, so
        // "nothing" here means that the tender has no row.
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    for (const auto& [columna, nombre] : kDatos)
        if (q.value(columna).isNull())
            return nombre;
    return std::nullopt;
}

// The query selects the constant 1, so a valid value means that at least one work matched, and
// LIMIT 1 stops at the first.
bool HayObrasEnCurso(Conexion& conexion, qint64 empresa)
{
    return conexion
        .Valor(u"SELECT 1 FROM OBRA O INNER JOIN OBRAEMP OE ON O.ID = OE.IDOBRA "
               "WHERE OE.EMPRESA = ? AND O.FECHAFINALIZACION IS NULL AND O.FECHAINICIO IS NOT NULL "
               "AND O.DESIGNACION IS NOT NULL AND O.DESIGNACION <> '' LIMIT 1"_s,
               {empresa})
        .isValid();
}

} // namespace CertLicitarRepo
