/*
 * Adds up in SQL the stored amounts that enter the control totals of a presentation, and reads and
 * writes the code kept in DATOSEMP. Each sum hands SumaGuardada::Sumar a query with two columns,
 * CIFRA for the amount and REGISTRO for the text naming its record, together with the name of the
 * figure and a range from RangosColumnas. The sums stay optional until the two totals, where
 * CodigoControl::Termino turns each one into a term. LeerCodigo returns the rowid that
 * GuardarCodigo takes to find the row again.
 */
#include "presentation/CodigoControlRepo.h"

#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"
#include "common/base/SumaGuardada.h"
#include "presentation/CodigoControl.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace CodigoControlRepo {
namespace {

// The presentation row: the first one that is not the certificate to bid's.
const QString kFilaPresentacion = u"SELECT rowid AS FILA, CODIGOB, VALIDEZIERIC "
                                  "FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L' "
                                  "ORDER BY rowid LIMIT 1"_s;

// The name stored for a record of the table by the key in `clave`, or the key where it has none: what a
// message calls the record, as the windows do.
QString nombre(const QString& tabla, const QString& columna, const QString& clave)
{
    // NULLIF turns an empty name into null, so that COALESCE falls back to the key in both cases.
    // With the key A.OBRA, nombreObra gives COALESCE(NULLIF((SELECT DESIGNACION FROM OBRA WHERE ID
    // = A.OBRA), ''), A.OBRA). The key needs its table alias, since a bare column name could
    // resolve to the inner table. The three arguments are pasted in as SQL text and must be fixed
    // identifiers, not data.
    return u"COALESCE(NULLIF((SELECT %2 FROM %1 WHERE ID = %3), ''), %3)"_s.arg(tabla, columna, clave);
}

QString nombreObra(const QString& clave)
{
    return nombre(u"OBRA"_s, u"DESIGNACION"_s, clave);
}

// The accounts of a statement at the closing date of the balance presented, those from the first to the
// last given or all the others; nothing without that date.
std::optional<Decimal> sumaEstado(Conexion& conexion, qint64 empresa, const QString& tabla,
                                  const QString& estado, const Formato::Rango& rango, bool entre,
                                  qint64 primera, qint64 ultima)
{
    // The last condition compares the 0 or 1 of BETWEEN with `entre`: true keeps the accounts
    // inside the bounds, false those outside. Both dates are cut to their first 10 characters, so
    // a time part does not prevent a match. A null closing date makes the comparison null and no
    // row is selected. The bound values must keep the order of the question marks.
    return SumaGuardada::Sumar(conexion,
                               {u"SELECT EP.SALDOHISTORICO AS CIFRA, 'la cuenta ' || "_s +
                                    nombre(u"CUENTA"_s, u"NOMBRE"_s, u"EP.CUENTA"_s) + u" || ' "_s + estado +
                                    u"' AS REGISTRO FROM "_s + tabla +
                                    u" AS EP WHERE EP.EMPRESA = ? AND substr(EP.FECHAFINEJER, 1, 10) = "
                                    "(SELECT substr(FECHACIERREEJER, 1, 10) FROM DATOSEMP "
                                    "WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L' ORDER BY rowid LIMIT 1) "
                                    "AND (EP.CUENTA BETWEEN ? AND ?) = ?"_s,
                                {empresa, empresa, primera, ultima, entre}},
                               u"el saldo histórico"_s, rango);
}

// Nothing when neither sum is.
std::optional<Decimal> juntar(const std::optional<Decimal>& a, const std::optional<Decimal>& b)
{
    if (!a || !b)
        return a ? a : b;
    return *a + *b;
}

// The contractual amounts of the works the joins and condition select, each work named by its designation.
std::optional<Decimal> montosContractuales(Conexion& conexion, qint64 empresa, const QString& obras)
{
    // The text in `obras` must give OBRA the alias O and hold one placeholder, for the company. A
    // work counts once per joined row, as nothing here removes duplicates.
    return SumaGuardada::Sumar(
        conexion,
        {u"SELECT O.MONTOCONTRACTUALORIGN AS CIFRA, 'la obra ' || COALESCE(NULLIF(O.DESIGNACION, ''), O.ID) "
         "AS REGISTRO FROM "_s +
             obras,
         {empresa}},
        u"el monto contractual"_s, RangosColumnas::kMontoObra.rango);
}

} // namespace

std::optional<Decimal> ObrasTecnicas(Conexion& conexion, qint64 empresa)
{
    return montosContractuales(conexion, empresa,
                               u"(OBRA AS O INNER JOIN OBRATECNICA AS OT ON O.ID = OT.IDOBRA) "
                               "INNER JOIN OBRAEMP AS OE ON OT.IDOBRA = OE.IDOBRA WHERE OE.EMPRESA = ?"_s);
}

std::optional<Decimal> AmpliacionesTecnicas(Conexion& conexion, qint64 empresa)
{
    // A null date makes strftime null and with it the whole 'del ' text, so the extension is then
    // named by IDAMPL. A date of 2024-03-05 reads "la ampliación del 05/03/2024 de la obra ...".
    return SumaGuardada::Sumar(
        conexion,
        {u"SELECT A.MONTOAMPL AS CIFRA, 'la ampliación ' || "
         "COALESCE('del ' || strftime('%d/%m/%Y', A.FECHAAMPL), A.IDAMPL) || ' de la obra ' || "_s +
             nombreObra(u"A.OBRA"_s) +
             u" AS REGISTRO "
             "FROM (OBRATECNICA AS OT INNER JOIN OBRAEMP AS OE ON OT.IDOBRA = OE.IDOBRA) "
             "INNER JOIN AMPLIACION AS A ON OT.IDOBRA = A.OBRA "
             "WHERE OE.EMPRESA = ?"_s,
         {empresa}},
        u"el monto de la ampliación"_s, RangosColumnas::kMontoAmpliacion.rango);
}

std::optional<Decimal> ObrasProduccion(Conexion& conexion, qint64 empresa)
{
    // OBRAPERPRODUCCION carries its own EMPRESA column, so the company is filtered without going
    // through OBRAEMP.
    return montosContractuales(
        conexion, empresa,
        u"OBRA AS O INNER JOIN OBRAPERPRODUCCION AS OP ON O.ID = OP.OBRA WHERE OP.EMPRESA = ?"_s);
}

std::optional<Decimal> CertificacionesProduccion(Conexion& conexion, qint64 empresa)
{
    return SumaGuardada::Sumar(
        conexion,
        {u"SELECT C.MONTOCERT AS CIFRA, "
         "'la certificación ' || C.MES || '/' || C.ANIO || ' de la obra ' || "_s +
             nombreObra(u"C.OBRA"_s) +
             u" AS REGISTRO "
             "FROM CERTIFICACIONOBRA AS C INNER JOIN OBRAPERPRODUCCION AS OP ON C.OBRA = OP.OBRA "
             "WHERE OP.EMPRESA = ?"_s,
         {empresa}},
        u"el monto certificado"_s, RangosColumnas::kMontoCertificacion.rango);
}

std::optional<Decimal> Balance(Conexion& conexion, qint64 empresa)
{
    // The lines worked out from the goods in use have their own range.
    const QString tabla = u"ESTPATRIMONIAL"_s;
    const QString estado = u"del estado patrimonial"_s;
    const qint64 primera = RangosColumnas::kPrimeraCuentaCalculada;
    const qint64 ultima = RangosColumnas::kUltimaCuentaCalculada;
    // The two calls share the same bounds and differ in the flag: false takes the accounts outside
    // them, true those inside. An account therefore falls in one sum only, and is read with the
    // range that belongs to it.
    const auto tecleadas = sumaEstado(conexion, empresa, tabla, estado,
                                      RangosColumnas::kSaldoPatrimonial.rango, false, primera, ultima);
    return juntar(tecleadas, sumaEstado(conexion, empresa, tabla, estado,
                                        RangosColumnas::kSaldoCalculado.rango, true, primera, ultima));
}

std::optional<Decimal> Resultados(Conexion& conexion, qint64 empresa)
{
    // The bounds 0 to -1 are empty on purpose: BETWEEN 0 AND -1 gives 0 for an account, which
    // equals the false flag, so no account is left out by number.
    return sumaEstado(conexion, empresa, u"ESTRESULTADO"_s, u"del estado de resultados"_s,
                      RangosColumnas::kSaldoResultado.rango, false, 0, -1);
}

std::optional<Decimal> ObrasEnEjecucion(Conexion& conexion, qint64 empresa)
{
    // The alias OT stands for OBRAEJECUCION here, whose work key is OBRA, not IDOBRA as in
    // OBRATECNICA.
    return montosContractuales(conexion, empresa,
                               u"(OBRA AS O INNER JOIN OBRAEJECUCION AS OT ON O.ID = OT.OBRA) "
                               "INNER JOIN OBRAEMP AS OE ON OT.OBRA = OE.IDOBRA WHERE OE.EMPRESA = ?"_s);
}

Decimal TotalPresentacion(Conexion& conexion, qint64 empresa)
{
    using CodigoControl::Termino;
    // Each sum becomes a term before the addition. Adding the raw sums and rounding once at the
    // end could give another total, and so another control code.
    return Termino(ObrasTecnicas(conexion, empresa)) + Termino(AmpliacionesTecnicas(conexion, empresa)) +
           Termino(ObrasProduccion(conexion, empresa)) +
           Termino(CertificacionesProduccion(conexion, empresa)) + Termino(Balance(conexion, empresa)) +
           Termino(Resultados(conexion, empresa));
}

Decimal TotalLicitacion(Conexion& conexion, qint64 empresa)
{
    return CodigoControl::Termino(ObrasEnEjecucion(conexion, empresa));
}

std::optional<CodigoGuardado> LeerCodigo(Conexion& conexion, qint64 empresa)
{
    // A row with a null TIPOTRAMITE is not found either, because a comparison with null is not
    // true in SQL.
    QSqlQuery q = conexion.Consulta(kFilaPresentacion, {empresa});
    if (!q.next())
        return std::nullopt;
    return CodigoGuardado{q.value(u"FILA"_s).toLongLong(), q.value(u"CODIGOB"_s), q.value(u"VALIDEZIERIC"_s)};
}

void GuardarCodigo(Conexion& conexion, qint64 fila, const QString& codigoB, const QString& validez)
{
    conexion.Ejecutar(
        u"UPDATE DATOSEMP SET CODIGOB = ?, MODIFICADO = 'N', VALIDEZIERIC = ? WHERE rowid = ?"_s,
        {codigoB, validez, fila});
}

} // namespace CodigoControlRepo
