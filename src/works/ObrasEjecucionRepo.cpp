/*
 * Reads and writes the progress figures of works under way, and the contract figures they are
 * measured against. Some functions only build a query with its parameters for the caller to run,
 * while the rest run on the connection they are given. Stored amounts and terms are read through
 * CifraGuardada with the range of their column and a text naming the figure and the work.
 * Certification rows are numbered within their work, so changing or deleting one takes both the
 * work and the row's number.
 */
#include "works/ObrasEjecucionRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace ObrasEjecucionRepo {

// A work appears once for each of its specialities: with two, it fills two rows that differ in
// ESPECIALIDAD. The inner joins leave out a work that has none, and finished works are excluded by
// their end date.
Consulta Lista(qint64 empresa)
{
    return {u"SELECT DISTINCT E.NOMBRE AS ESPECIALIDAD, O.ID, DESIGNACION, FECHAINICIO, FECHALICITACION, "
            "MONTOCONTRACTUALORIGN, PLAZOSCONTRATO, FECHAMONTOCONT "
            "FROM ((OBRA O INNER JOIN OBRAEMP OE ON O.ID = OE.IDOBRA) "
            "INNER JOIN ESPECOBRA EO ON O.ID = EO.OBRA) INNER JOIN ESPECIALIDAD E ON EO.ESPECIALIDAD = E.ID "
            "WHERE O.FECHAFINALIZACION IS NULL AND OE.EMPRESA = ? ORDER BY ESPANOL(E.NOMBRE)"_s,
            {empresa}};
}

Consulta Ampliaciones(const QString& obra)
{
    return {u"SELECT IDAMPL, FECHAAMPL, MONTOAMPL, PLAZOAMPL, TIPOAMPL FROM AMPLIACION WHERE OBRA = ? "
            "ORDER BY IDAMPL"_s,
            {obra}};
}

namespace {

// Needs a query that selects DESIGNACION and is already placed on a row.
QString nombreObra(const QSqlQuery& q)
{
    return u"la obra %1"_s.arg(q.value(u"DESIGNACION"_s).toString());
}

} // namespace

// Goes over the company's unfinished works before their figures are used. It leaves the speciality
// out of the columns, so DISTINCT folds a work of several specialities into one row instead of
// checking it once for each. The figures are not kept: reading them against their column's range
// is the whole purpose.
void ComprobarObras(Conexion& conexion, qint64 empresa)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT DISTINCT O.DESIGNACION, O.MONTOCONTRACTUALORIGN, O.PLAZOSCONTRATO "
        "FROM (OBRA O INNER JOIN OBRAEMP OE ON O.ID = OE.IDOBRA) INNER JOIN ESPECOBRA EO ON O.ID = EO.OBRA "
        "WHERE O.FECHAFINALIZACION IS NULL AND OE.EMPRESA = ?"_s,
        {empresa});
    while (q.next()) {
        CifraGuardada::Leer(q.value(u"MONTOCONTRACTUALORIGN"_s), {u"el monto contractual"_s, nombreObra(q)},
                            RangosColumnas::kMontoObra.rango);
        CifraGuardada::Leer(q.value(u"PLAZOSCONTRATO"_s), {u"el plazo del contrato"_s, nombreObra(q)},
                            RangosColumnas::kPlazoObra.rango);
    }
    // next() returns false both at the end of the rows and on an error, so the loop alone cannot
    // tell a complete check from one cut short.
    Conexion::ComprobarLectura(q);
}

Contrato LeerContrato(Conexion& conexion, const QString& obra)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT DESIGNACION, MONTOCONTRACTUALORIGN, PLAZOSCONTRATO FROM OBRA WHERE ID = ?"_s, {obra});
    if (!q.next()) {
        // Tells a failed read from a work that is not there; only the latter gives the empty
        // contract.
        Conexion::ComprobarLectura(q);
        return {};
    }
    const QString registro = nombreObra(q);
    return {CifraGuardada::LeerOCero(q.value(u"MONTOCONTRACTUALORIGN"_s),
                                     {u"el monto contractual"_s, registro}, RangosColumnas::kMontoObra.rango),
            CifraGuardada::LeerOCero(q.value(u"PLAZOSCONTRATO"_s), {u"el plazo del contrato"_s, registro},
                                     RangosColumnas::kPlazoObra.rango),
            q.value(u"DESIGNACION"_s).toString()};
}

// Takes the row with the lowest ID when the work has several. The left join keeps the row even if
// its work is not found in OBRA. `lectura` governs how the two certified figures are read, but not
// the remainders.
std::optional<FilaCertificacion> Certificacion(Conexion& conexion, const QString& obra,
                                               CifraGuardada::Lectura lectura)
{
    QSqlQuery q = conexion.Consulta(u"SELECT E.ID, E.MONTOCERTIFICADO, E.PLAZOCERTIFICADO, E.MONTORESTANTE, "
                                    "E.TIEMPORESTANTE, O.DESIGNACION FROM OBRAEJECUCION E "
                                    "LEFT JOIN OBRA O ON O.ID = E.OBRA WHERE E.OBRA = ? ORDER BY E.ID"_s,
                                    {obra});
    if (!q.next())
        return std::nullopt;
    const QString registro = nombreObra(q);
    // A Null counts 0.
    const auto leer = [&](const QString& columna, const QString& cifra, const Formato::Rango& rango) {
        // A Null and a refused figure both end as 0 in the plain fields, but only the Null gets a
        // 0 in the "Leido" ones. A caller that must tell them apart has to look there.
        auto leida = CifraGuardada::LeerSegun(lectura, q.value(columna), {cifra, registro}, rango);
        if (!leida.Rechazado() && !leida.cifra)
            leida.cifra = Decimal(0);
        return leida;
    };
    FilaCertificacion f;
    f.id = q.value(u"ID"_s).toInt();
    f.montoCertificadoLeido =
        leer(u"MONTOCERTIFICADO"_s, u"el monto certificado"_s, RangosColumnas::kMontoCertificado.rango);
    f.plazoCertificadoLeido =
        leer(u"PLAZOCERTIFICADO"_s, u"el tiempo transcurrido"_s, RangosColumnas::kPlazoCertificado.rango);
    f.montoCertificado = f.montoCertificadoLeido.cifra.value_or(Decimal(0));
    f.plazoCertificado = f.plazoCertificadoLeido.cifra.value_or(Decimal(0));
    // The remainders are the program's own figures: one refused opens the window all the same.
    const auto restante = [&](const QString& columna, const QString& cifra, const Formato::Rango& rango,
                              Decimal& valor, QString& guardado, std::optional<Decimal>& leida) {
        // Unlike the certified figures, a Null remainder stays empty in `leida` while `valor`
        // becomes 0, so the caller can still see that no figure was read.
        const auto leido = CifraGuardada::LeerParaEditar(q.value(columna), {cifra, registro}, rango);
        valor = leido.cifra.value_or(Decimal(0));
        guardado = leido.guardado;
        leida = leido.cifra;
    };
    restante(u"MONTORESTANTE"_s, u"el monto restante"_s, RangosColumnas::kMontoRestante.rango,
             f.montoRestante, f.montoRestanteGuardado, f.montoRestanteLeido);
    restante(u"TIEMPORESTANTE"_s, u"el tiempo restante"_s, RangosColumnas::kTiempoRestante.rango,
             f.tiempoRestante, f.tiempoRestanteGuardado, f.tiempoRestanteLeido);
    return f;
}

// Any id the row arrives with is replaced; the caller must keep the returned copy to modify or
// delete the row later.
FilaCertificacion InsertarCertificacion(Conexion& conexion, const QString& obra, FilaCertificacion fila)
{
    const QVariant maximo =
        conexion.Valor(u"SELECT MAX(ID) AS MAXIMO FROM OBRAEJECUCION WHERE OBRA = ?"_s, {obra});
    // MAX over no rows gives Null, so a work's first row is 1; with rows 1 and 4 stored, the next
    // is 5. Gaps are not filled, but the number of a deleted last row is given again.
    fila.id = maximo.isNull() ? 1 : maximo.toInt() + 1;
    conexion.Ejecutar(u"INSERT INTO OBRAEJECUCION (OBRA, ID, MONTOCERTIFICADO, PLAZOCERTIFICADO, "
                      "MONTORESTANTE, TIEMPORESTANTE) VALUES (?, ?, ?, ?, ?, ?)"_s,
                      {obra, fila.id, fila.montoCertificado.ADouble(), fila.plazoCertificado.ADouble(),
                       fila.montoRestante.ADouble(), fila.tiempoRestante.ADouble()});
    return fila;
}

// Replaces all four figures from the plain fields, so a remainder that was refused on reading, and
// stands there as 0, would be stored as 0. ModificarRestante is the way to touch the remainders
// alone.
void ModificarCertificacion(Conexion& conexion, const QString& obra, const FilaCertificacion& fila)
{
    conexion.Ejecutar(u"UPDATE OBRAEJECUCION SET MONTOCERTIFICADO = ?, PLAZOCERTIFICADO = ?, "
                      "MONTORESTANTE = ?, TIEMPORESTANTE = ? WHERE OBRA = ? AND ID = ?"_s,
                      {fila.montoCertificado.ADouble(), fila.plazoCertificado.ADouble(),
                       fila.montoRestante.ADouble(), fila.tiempoRestante.ADouble(), obra, fila.id});
}

// An empty optional leaves its column as stored: with an amount of 1500 and no time, only
// MONTORESTANTE is updated, and with neither nothing is written.
void ModificarRestante(Conexion& conexion, const QString& obra, int id, const std::optional<Decimal>& monto,
                       const std::optional<Decimal>& tiempo)
{
    if (monto)
        conexion.Ejecutar(u"UPDATE OBRAEJECUCION SET MONTORESTANTE = ? WHERE OBRA = ? AND ID = ?"_s,
                          {monto->ADouble(), obra, id});
    if (tiempo)
        conexion.Ejecutar(u"UPDATE OBRAEJECUCION SET TIEMPORESTANTE = ? WHERE OBRA = ? AND ID = ?"_s,
                          {tiempo->ADouble(), obra, id});
}

void EliminarCertificacion(Conexion& conexion, const QString& obra, int id)
{
    conexion.Ejecutar(u"DELETE FROM OBRAEJECUCION WHERE OBRA = ? AND ID = ?"_s, {obra, id});
}

// Asks only whether one such work exists: the constant 1 makes a found row a valid value whatever
// its columns hold, and LIMIT 1 stops at the first.
bool HayObrasIniciadas(Conexion& conexion, qint64 empresa)
{
    return conexion
        .Valor(u"SELECT 1 FROM OBRA O INNER JOIN OBRAEMP OE ON O.ID = OE.IDOBRA WHERE OE.EMPRESA = ? "
               "AND O.FECHAFINALIZACION IS NULL AND O.FECHAINICIO IS NOT NULL "
               "AND O.DESIGNACION IS NOT NULL AND O.DESIGNACION <> '' LIMIT 1"_s,
               {empresa})
        .isValid();
}

// The left join gives Nulls for a work with no certification row, so it counts, and so does one
// with a row where both figures are Null. A stored 0 is a figure: a row with amount 0 and a Null
// term does not count. Unlike HayObrasIniciadas, it asks for no start date.
bool HayObrasSinCertificacion(Conexion& conexion, qint64 empresa)
{
    return conexion
        .Valor(u"SELECT 1 FROM OBRA AS O INNER JOIN "
               "(OBRAEMP AS OE LEFT JOIN OBRAEJECUCION AS OJ ON OE.IDOBRA = OJ.OBRA) ON O.ID = OE.IDOBRA "
               "WHERE O.FECHAFINALIZACION IS NULL AND OE.EMPRESA = ? "
               "AND OJ.MONTOCERTIFICADO IS NULL AND OJ.PLAZOCERTIFICADO IS NULL "
               "AND O.DESIGNACION IS NOT NULL AND O.DESIGNACION <> '' LIMIT 1"_s,
               {empresa})
        .isValid();
}

} // namespace ObrasEjecucionRepo
