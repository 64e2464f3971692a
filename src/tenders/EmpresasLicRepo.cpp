/*
 * Keeps the list of companies that bid in a tender, one EMPLICITACION row per company, with its
 * share and whether it brings technical capacity. Rows are addressed by the tender's four key
 * values, to which Modificar and Eliminar add the company. Lista and EmpresasRegistradas only
 * build a query with its values for the caller to run, and Codigos runs the first of them itself.
 */
#include "tenders/EmpresasLicRepo.h"

#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"
#include "common/base/SumaGuardada.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace EmpresasLicRepo {

namespace {

const QString kClave = u"\"AÑO\" = ? AND NUMERO = ? AND COMITENTE = ? AND TIPOLIC = ?"_s;
// The same key with the EL alias, for the queries that join EMPRESAIND; both texts must keep the
// order of clave().
const QString kClaveEL = u"EL.\"AÑO\" = ? AND EL.NUMERO = ? AND EL.COMITENTE = ? AND EL.TIPOLIC = ?"_s;

QVariantList clave(const CLSLicitacion& l)
{
    return {l.AnioLic, l.NroLic, l.Comitente.toInt(), l.TipoLic};
}

QString aporta(bool si)
{
    return si ? u"S"_s : u"N"_s;
}

} // namespace

Consulta Lista(const CLSLicitacion& licitacion)
{
    // The inner join leaves out a member without an EMPRESAIND row, whereas SumaPorcentajes still
    // counts its share.
    return {u"SELECT EI.RAZONSOCIAL, EI.CODIGO, EL.PORCENTAJE, EL.APORTACAPTEC FROM EMPRESAIND AS EI "
            "INNER JOIN EMPLICITACION AS EL ON EI.CODIGO = EL.EMPRESA WHERE "_s +
                kClaveEL + u" ORDER BY EL.ROWID"_s,
            clave(licitacion)};
}

QList<qint64> Codigos(Conexion& conexion, const CLSLicitacion& licitacion)
{
    const Consulta c = Lista(licitacion);
    QSqlQuery q = conexion.Consulta(c.sql, c.valores);
    QList<qint64> r;
    while (q.next())
        r.append(q.value(u"CODIGO"_s).toLongLong());
    // The loop also ends when a read fails; without this check a cut-off list would pass for a
    // complete one.
    Conexion::ComprobarLectura(q);
    return r;
}

Decimal SumaPorcentajes(Conexion& conexion, const CLSLicitacion& licitacion)
{
    // Each share is read within its column's range, with REGISTRO as the text that identifies its
    // row. Shares of 40 and 35 give 75.
    return SumaGuardada::Sumar(
               conexion,
               {u"SELECT EL.PORCENTAJE AS CIFRA, 'la empresa ' || EI.RAZONSOCIAL || ' en ' || ? "
                "AS REGISTRO FROM EMPLICITACION EL LEFT JOIN EMPRESAIND EI "
                "ON EI.CODIGO = EL.EMPRESA WHERE "_s +
                    kClaveEL,
                QVariantList{u"la licitación %1/%2"_s.arg(licitacion.NroLic).arg(licitacion.AnioLic)} +
                    clave(licitacion)},
               u"la participación"_s, RangosColumnas::kPorcentajeEmpresaLic.rango)
        .value_or(Decimal(0));
}

void Agregar(Conexion& conexion, const CLSLicitacion& licitacion, const Miembro& miembro)
{
    conexion.Ejecutar(u"INSERT INTO EMPLICITACION(\"AÑO\", NUMERO, COMITENTE, TIPOLIC, EMPRESA, PORCENTAJE, "
                      "APORTACAPTEC) VALUES(?, ?, ?, ?, ?, ?, ?)"_s,
                      clave(licitacion) + QVariantList{miembro.empresa, miembro.porcentaje.ADouble(),
                                                       aporta(miembro.aportaCapTec)});
}

void Modificar(Conexion& conexion, const CLSLicitacion& licitacion, const Miembro& miembro)
{
    conexion.Ejecutar(u"UPDATE EMPLICITACION SET PORCENTAJE = ?, APORTACAPTEC = ? WHERE "_s + kClave +
                          u" AND EMPRESA = ?"_s,
                      QVariantList{miembro.porcentaje.ADouble(), aporta(miembro.aportaCapTec)} +
                          clave(licitacion) + QVariantList{miembro.empresa});
}

// Removes this one member; the shares of the others stay as they were.
void Eliminar(Conexion& conexion, const CLSLicitacion& licitacion, qint64 empresa)
{
    conexion.Ejecutar(u"DELETE FROM EMPLICITACION WHERE "_s + kClave + u" AND EMPRESA = ?"_s,
                      clave(licitacion) + QVariantList{empresa});
}

Consulta EmpresasRegistradas()
{
    // CODIGO settles ties between equal names, which keeps the order stable.
    return {u"SELECT CODIGO, RAZONSOCIAL, CUIT, CODIGOQERN FROM EMPRESAIND "
            "ORDER BY ESPANOL(RAZONSOCIAL), CODIGO"_s,
            {}};
}

} // namespace EmpresasLicRepo
