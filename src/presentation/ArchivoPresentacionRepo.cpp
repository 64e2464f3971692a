/*
 * Supplies the extra queries of the presentation files, each limited to one company by a bound
 * parameter. The presenter's detail is only built here, as a Consulta of text and values for the
 * caller to run; the balance date and the two checks on works run at once on the Conexion given
 * and take a single value from it. The functions share no state, so they can be called in any
 * order.
 */
#include "presentation/ArchivoPresentacionRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace ArchivoPresentacionRepo {

std::optional<Consulta> DetallePresentador(const QString& tabla, qint64 empresa, const QString& tipoDoc,
                                           const QString& numeroDoc)
{
    // The order matters: the four queries below share this list, so each must keep its
    // placeholders as TIPODOC, NUMERODOC, EMPRESA.
    const QVariantList valores{tipoDoc, numeroDoc, empresa};
    if (tabla == u"I")
        return Consulta{u"SELECT I.NACIONALIDAD, I.CARACTER, I.FECHAINICIO, I.PLAZO, I.REPRESENTA "
                        "FROM INTEGRANTEEMP AS I "
                        "WHERE I.TIPODOC = ? AND I.NUMERODOC = ? AND I.EMPRESA = ?"_s,
                        valores};
    if (tabla == u"A")
        return Consulta{u"SELECT A.TIPOPODER, A.REPRESENTA, A.FECHAVENC FROM APODERADOS AS A "
                        "WHERE A.TIPODOC = ? AND A.NUMERODOC = ? AND A.EMPRESA = ?"_s,
                        valores};
    if (tabla == u"T")
        return Consulta{u"SELECT D.TITULO, D.UNIVERSIDAD, D.NUMEROMATRICULA, DE.PERTENECEEMP, "
                        "DE.FECHAINICIO, DE.PLAZO, DE.REPRESENTA "
                        "FROM DIRTECNICO AS D INNER JOIN DIRTECNICOEMP AS DE ON "
                        "(D.NUMERODOC = DE.NUMERODOC) AND (D.TIPODOC = DE.TIPODOC) "
                        "WHERE D.TIPODOC = ? AND D.NUMERODOC = ? AND DE.EMPRESA = ?"_s,
                        valores};
    if (tabla == u"R")
        return Consulta{u"SELECT R.TELEFONO FROM REPLEGAL AS R INNER JOIN REPLEGALEMP AS RE ON "
                        "R.TIPODOC = RE.TIPODOC AND R.NUMERODOC = RE.NUMERODOC "
                        "WHERE R.TIPODOC = ? AND R.NUMERODOC = ? AND RE.EMPRESA = ?"_s,
                        valores};
    return std::nullopt;
}

QVariant FechaBalance(Conexion& conexion, qint64 empresa)
{
    // The lowest rowid wins when several rows qualify. A row whose TIPOTRAMITE is Null does not
    // qualify, since in SQL a comparison with Null is not true.
    const QVariant fecha = conexion.Valor(u"SELECT substr(FECHACIERREEJER, 1, 10) FROM DATOSEMP "
                                          "WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L' ORDER BY rowid LIMIT 1"_s,
                                          {empresa});
    return fecha.isValid() ? fecha : QVariant(QMetaType::fromType<QString>());
}

bool HayObrasSinCertificacionTotal(Conexion& conexion, qint64 empresa)
{
    // The LEFT JOIN gives a work without OBRAEJECUCION row Nulls in both certified columns, so it
    // passes. A row with just one of the two loaded does not count.
    return conexion
        .Valor(u"SELECT 1 FROM OBRA AS O INNER JOIN "
               "(OBRAEMP AS OE LEFT JOIN OBRAEJECUCION AS OJ ON OE.IDOBRA = OJ.OBRA) ON O.ID = OE.IDOBRA "
               "WHERE O.FECHAFINALIZACION IS NULL AND OE.EMPRESA = ? "
               "AND OJ.MONTOCERTIFICADO IS NULL AND OJ.PLAZOCERTIFICADO IS NULL "
               "AND O.DESIGNACION IS NOT NULL AND O.DESIGNACION <> '' LIMIT 1"_s,
               {empresa})
        .isValid();
}

bool HayObrasIniciadasSinTerminar(Conexion& conexion, qint64 empresa)
{
    return conexion
        .Valor(u"SELECT 1 FROM OBRA O INNER JOIN OBRAEMP OE ON O.ID = OE.IDOBRA "
               "WHERE OE.EMPRESA = ? AND O.FECHAFINALIZACION IS NULL AND O.FECHAINICIO IS NOT NULL LIMIT 1"_s,
               {empresa})
        .isValid();
}

} // namespace ArchivoPresentacionRepo
