#include "reports/designs/ObrasFormRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"
#include "common/base/SumaGuardada.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace ObrasFormRepo {
namespace {

// The work as the messages name it: by its designation, or its id when it has none.
QString nombreObra(const QVariant& designacion, const QString& obra)
{
    const QString nombre = designacion.toString().trimmed();
    return u"la obra "_s + (nombre.isEmpty() ? obra : nombre);
}

// The exact sum of a figure column of the work's extensions of the given kinds; nothing when none of them
// holds the figure. Each extension is named by its work, as nombreObra names it.
std::optional<Decimal> suma(Conexion& conexion, const QString& obra, const QString& columna,
                            const QString& cifra, const QStringList& tipos, const Formato::Rango& rango)
{
    return SumaGuardada::Sumar(
        conexion,
        {u"SELECT A.%1 AS CIFRA, 'la obra ' || COALESCE(NULLIF(TRIM(O.DESIGNACION), ''), A.OBRA) AS REGISTRO "
         "FROM AMPLIACION A LEFT JOIN OBRA O ON O.ID = A.OBRA "
         "WHERE A.OBRA = ? AND A.TIPOAMPL IN (?, ?) ORDER BY A.IDAMPL"_s.arg(columna),
         {obra, tipos.value(0), tipos.value(1)}},
        cifra, rango);
}

} // namespace

std::optional<Decimal> PorcentajeUte(Conexion& conexion, const QString& obra, const QString& razonSocial)
{
    QSqlQuery q = conexion.Consulta(u"SELECT OE.PORCENTAJE, O.DESIGNACION FROM OBRA O "
                                    "INNER JOIN OBRAUTE OE ON O.ID = OE.IDOBRA "
                                    "INNER JOIN EMPRESAUTE EU ON OE.EMPRESA = EU.ID "
                                    "WHERE O.ID = ? AND EU.RAZONSOCIAL = ? ORDER BY OE.ROWID LIMIT 1"_s,
                                    {obra, razonSocial});
    if (!q.next()) {
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    // A partner recorded without a percentage shows none.
    return CifraGuardada::Leer(
        q.value(u"PORCENTAJE"_s),
        {u"el porcentaje de participación en la U.T.E."_s, nombreObra(q.value(u"DESIGNACION"_s), obra)},
        RangosColumnas::kPorcentajeUte.rango);
}

std::optional<Decimal> PlazoAmpliaciones(Conexion& conexion, const QString& obra)
{
    return suma(conexion, obra, u"PLAZOAMPL"_s, u"el plazo de una ampliación"_s, {u"P"_s, u"A"_s},
                RangosColumnas::kPlazoAmpliacion.rango);
}

std::optional<Decimal> MontoAmpliaciones(Conexion& conexion, const QString& obra)
{
    return suma(conexion, obra, u"MONTOAMPL"_s, u"el monto de una ampliación"_s, {u"M"_s, u"A"_s},
                RangosColumnas::kMontoAmpliacion.rango);
}

std::optional<DatosCabecera> Cabecera(Conexion& conexion, int empresa)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT E.RAZONSOCIAL, E.CODIGOQERN, E.CUIT, D.FECHAPRES FROM EMPRESAIND E "
        "LEFT JOIN DATOSEMP D ON D.EMPRESA = E.CODIGO "
        "WHERE E.CODIGO = ? AND (D.TIPOTRAMITE <> 'L' OR D.TIPOTRAMITE IS NULL) ORDER BY D.ROWID LIMIT 1"_s,
        {empresa});
    if (!q.next()) {
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    return DatosCabecera{q.value(u"RAZONSOCIAL"_s), q.value(u"CODIGOQERN"_s), q.value(u"CUIT"_s),
                         q.value(u"FECHAPRES"_s)};
}

} // namespace ObrasFormRepo
