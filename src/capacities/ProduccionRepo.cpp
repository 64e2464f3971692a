#include "capacities/ProduccionRepo.h"

#include "common/base/Conexion.h"
#include "common/base/PeriodoProduccion.h"
#include "common/ventanas/ModeloConsulta.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace ProduccionRepo {
namespace {

QString iso(const QDate& d)
{
    return d.toString(Qt::ISODate);
}

} // namespace

std::optional<ReglasCertificacion::Periodo> LeerPeriodo(Conexion& conexion, qint64 empresa)
{
    const auto guardado = PeriodoProduccion::Leer(conexion, empresa);
    if (!guardado)
        return std::nullopt;
    ReglasCertificacion::Periodo p;
    p.minic = guardado->mesInicio;
    p.ainic = guardado->anioInicio;
    p.mfin = guardado->mesFin;
    p.afin = guardado->anioFin;
    return p;
}

QStringList TextosPeriodo(Conexion& conexion, qint64 empresa)
{
    QSqlQuery q = conexion.Consulta(u"SELECT MESINICIO, ANIOINICIO, MESFIN, ANIOFIN FROM PERIODOPRODUCCION "
                                    "WHERE EMPRESA = ? AND ID = ?"_s,
                                    {empresa, kIdPeriodo});
    QStringList textos{4};
    if (q.next()) {
        for (int i = 0; i < 4; ++i)
            textos[i] = ModeloConsulta::TextoValor(q.value(i));
    }
    Conexion::ComprobarLectura(q);
    return textos;
}

void GuardarPeriodo(Conexion& conexion, qint64 empresa, const ReglasCertificacion::Periodo& p)
{
    const QVariantList valores{p.minic, p.ainic, p.mfin, p.afin, empresa, kIdPeriodo};
    if (conexion.Ejecutar(
            u"UPDATE PERIODOPRODUCCION SET MESINICIO = ?, ANIOINICIO = ?, MESFIN = ?, ANIOFIN = ? "
            "WHERE EMPRESA = ? AND ID = ?"_s,
            valores) == 0)
        conexion.Ejecutar(
            u"INSERT INTO PERIODOPRODUCCION (MESINICIO, ANIOINICIO, MESFIN, ANIOFIN, EMPRESA, ID) "
            "VALUES (?, ?, ?, ?, ?, ?)"_s,
            valores);
}

Consulta ObrasCincoAnios(qint64 empresa, const QDate& desde)
{
    // Each work once: a work of the company is in when its dates or one of its certifications fall in the
    // five years.
    return {u"SELECT O.ID, O.DESIGNACION, O.FECHAINICIO, O.FECHAFINALIZACION, "
            "O.MONTOCONTRACTUALORIGN, O.FECHACONTRATO FROM OBRA O "
            "WHERE O.ID IN (SELECT IDOBRA FROM OBRAEMP WHERE EMPRESA = ?) "
            "AND (substr(O.FECHAINICIO, 1, 10) > ? OR O.FECHAFINALIZACION IS NULL "
            "OR substr(O.FECHAFINALIZACION, 1, 10) >= ? "
            "OR EXISTS (SELECT 1 FROM CERTIFICACIONOBRA C WHERE C.OBRA = O.ID "
            "AND ((C.ANIO = ? AND C.MES >= ?) OR C.ANIO > ?))) "
            "ORDER BY O.FECHAINICIO ASC"_s,
            {empresa, iso(desde), iso(desde), desde.year(), desde.month(), desde.year()}};
}

Consulta ObrasGuardadas(qint64 empresa)
{
    return {u"SELECT DISTINCT O.ID, O.DESIGNACION, O.FECHAINICIO, O.FECHAFINALIZACION, "
            "O.MONTOCONTRACTUALORIGN, O.FECHACONTRATO, O.TIPOOBRA "
            "FROM OBRA AS O INNER JOIN OBRAPERPRODUCCION OP ON O.ID = OP.OBRA "
            "WHERE OP.EMPRESA = ? ORDER BY ESPANOL(O.DESIGNACION)"_s,
            {empresa}};
}

Consulta ObrasCandidatas(qint64 empresa, const ReglasCertificacion::Periodo& p)
{
    const QString primero = iso(QDate(p.ainic, p.minic, 1));
    const QDate fin(p.afin, p.mfin, 1);
    const QString ultimo = iso(QDate(p.afin, p.mfin, fin.daysInMonth()));
    return {u"SELECT DISTINCT O.DESIGNACION, O.ID, O.FECHAINICIO, O.FECHAFINALIZACION, "
            "O.MONTOCONTRACTUALORIGN, O.FECHACONTRATO, O.TIPOOBRA "
            "FROM (OBRA O INNER JOIN OBRAEMP OE ON O.ID = OE.IDOBRA) "
            "LEFT JOIN CERTIFICACIONOBRA AS C ON OE.IDOBRA = C.OBRA "
            "WHERE OE.EMPRESA = ? AND ("
            "(substr(O.FECHAINICIO, 1, 10) >= ? AND substr(O.FECHAINICIO, 1, 10) < ?) "
            "OR (substr(O.FECHAFINALIZACION, 1, 10) < ? AND substr(O.FECHAFINALIZACION, 1, 10) >= ?) "
            "OR (substr(O.FECHAINICIO, 1, 10) <= ? AND (O.FECHAFINALIZACION IS NULL "
            "OR substr(O.FECHAFINALIZACION, 1, 10) >= ?)) "
            "OR (C.ANIO = ? AND C.MES >= ?) OR (C.ANIO = ? AND C.MES <= ?))"_s,
            {empresa, primero, ultimo, ultimo, primero, primero, ultimo, p.ainic, p.minic, p.afin, p.mfin}};
}

bool TieneCertificacion(Conexion& conexion, const QString& obra, const ReglasCertificacion::Periodo& p)
{
    return conexion
        .Valor(u"SELECT 1 FROM CERTIFICACIONOBRA AS C WHERE C.OBRA = ? "
               "AND ((C.MES >= ? AND C.ANIO = ?) OR (C.MES <= ? AND C.ANIO = ?)) LIMIT 1"_s,
               {obra, p.minic, p.ainic, p.mfin, p.afin})
        .isValid();
}

void AgregarObra(Conexion& conexion, qint64 empresa, const QString& obra)
{
    conexion.Ejecutar(
        u"INSERT OR IGNORE INTO OBRAPERPRODUCCION (OBRA, IDPERIODO, EMPRESA) VALUES (?, ?, ?)"_s,
        {obra, kIdPeriodo, empresa});
}

void QuitarObra(Conexion& conexion, qint64 empresa, const QString& obra)
{
    conexion.Ejecutar(u"DELETE FROM OBRAPERPRODUCCION WHERE OBRA = ? AND IDPERIODO = ? AND EMPRESA = ?"_s,
                      {obra, kIdPeriodo, empresa});
}

void QuitarObras(Conexion& conexion, qint64 empresa)
{
    conexion.Ejecutar(u"DELETE FROM OBRAPERPRODUCCION WHERE EMPRESA = ? AND IDPERIODO = ?"_s,
                      {empresa, kIdPeriodo});
}

} // namespace ProduccionRepo
