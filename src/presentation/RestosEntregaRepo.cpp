/*
 * Finds the company that owns a stored presentation, given the CUIT and a code or date taken from
 * a leftover file. Each lookup reads the candidate rows in company order and compares them here,
 * after decoding, returning the first match. ComprobarLectura comes before an empty answer because
 * RestosEntrega may delete a file that has no owner.
 */
#include "presentation/RestosEntregaRepo.h"

#include "common/base/Conexion.h"
#include "common/base/FechaGuardada.h"
#include "common/base/MDLTipos.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace RestosEntregaRepo {

namespace {

// The query must be on a row and select columns named EMPRESA and RAZONSOCIAL.
Duena duena(const QSqlQuery& q)
{
    return {q.value(u"EMPRESA"_s).toLongLong(), q.value(u"RAZONSOCIAL"_s).toString()};
}

} // namespace

std::optional<Duena> PresentacionConCodigo(Conexion& conexion, const QString& cuit, const QString& codigo)
{
    QSqlQuery q = conexion.Consulta(u"SELECT H.EMPRESA, E.RAZONSOCIAL, H.CODIGOB FROM PRESENTACIONHECHA H "
                                    u"INNER JOIN EMPRESAIND E ON E.CODIGO = H.EMPRESA WHERE E.CUIT = ? "
                                    u"ORDER BY H.EMPRESA"_s,
                                    {cuit});
    // The stored code is decoded before comparing; an empty code matches no row.
    while (q.next())
        if (!codigo.isEmpty() && MDLTipos::DecodificarTexto(q.value(u"CODIGOB"_s).toString()) == codigo)
            return duena(q);
    Conexion::ComprobarLectura(q);
    return std::nullopt;
}

std::optional<Duena> CorreccionDe(Conexion& conexion, const QString& cuit, const QDate& fechaPres,
                                  const QString& tipoTramite)
{
    // Takes the company's first DATOSEMP row that is not of type L. The LEFT JOIN keeps companies
    // without a PRESENTACIONHECHA row, whose HECHA is then null.
    QSqlQuery q = conexion.Consulta(
        u"SELECT D.EMPRESA, E.RAZONSOCIAL, D.TIPOTRAMITE, D.FECHAPRES, H.EMPRESA AS HECHA, "
        u"H.TIPOTRAMITE AS TIPOHECHA, H.FECHAPRES AS FECHAHECHA FROM DATOSEMP D "
        u"INNER JOIN EMPRESAIND E ON E.CODIGO = D.EMPRESA "
        u"LEFT JOIN PRESENTACIONHECHA H ON H.EMPRESA = D.EMPRESA WHERE E.CUIT = ? AND D.rowid = "
        u"(SELECT min(rowid) FROM DATOSEMP WHERE EMPRESA = D.EMPRESA AND TIPOTRAMITE <> 'L') "
        u"ORDER BY D.EMPRESA"_s,
        {cuit});
    while (q.next()) {
        const bool hecha = !q.value(u"HECHA"_s).isNull();
        const QString tipo = q.value(hecha ? u"TIPOHECHA"_s : u"TIPOTRAMITE"_s).toString();
        QDate dia = hecha ? LeerFechaGuardada(q.value(u"FECHAHECHA"_s)) : QDate();
        if (!dia.isValid())
            dia = LeerFechaGuardada(q.value(u"FECHAPRES"_s));
        if (tipo == tipoTramite && dia == fechaPres)
            return duena(q);
    }
    Conexion::ComprobarLectura(q);
    return std::nullopt;
}

std::optional<Duena> CertificadoConFecha(Conexion& conexion, const QString& cuit, const QDate& dia)
{
    // Only the first L row of each company counts; a later one with the date sought is not looked
    // at. The caller passes a valid date.
    QSqlQuery q = conexion.Consulta(
        u"SELECT D.EMPRESA, E.RAZONSOCIAL, D.FECHAPRES FROM DATOSEMP D "
        u"INNER JOIN EMPRESAIND E ON E.CODIGO = D.EMPRESA WHERE E.CUIT = ? AND D.rowid = "
        u"(SELECT min(rowid) FROM DATOSEMP WHERE EMPRESA = D.EMPRESA AND TIPOTRAMITE = 'L') "
        u"ORDER BY D.EMPRESA"_s,
        {cuit});
    while (q.next())
        if (LeerFechaGuardada(q.value(u"FECHAPRES"_s)) == dia)
            return duena(q);
    Conexion::ComprobarLectura(q);
    return std::nullopt;
}

} // namespace RestosEntregaRepo
