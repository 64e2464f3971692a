/*
 * Reads and writes a work's invoices and its monthly certified amounts, and keeps the second in
 * step with the first. Storing or deleting an invoice notes the month it was in, writes the
 * change, and then has RehacerMes add that month up again from the stored rows. RehacerMes passes
 * the sum to RehacerMeses, which calls GuardarMes only where the stored amount differs. Nothing
 * here opens a transaction, so a caller that needs an invoice and its months to succeed or fail
 * together must hold one.
 */
#include "works/CertificacionesRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"

#include <QSqlQuery>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace CertificacionesRepo {

namespace {

// FECHA is stored yyyy-MM-dd.
const QString kMesFactura = u"CAST(SUBSTR(FECHA, 6, 2) AS INTEGER)"_s;
// SUBSTR counts from 1: in 2022-03-15, characters 1 to 4 give 2022, and 6 and 7 give 3 for the
// month.
const QString kAnioFactura = u"CAST(SUBSTR(FECHA, 1, 4) AS INTEGER)"_s;

// The text starts with AND, so it can only be appended after an existing condition. The month and
// year expressions are pasted into the SQL, which lets invoices pass parts of FECHA and
// certifications pass plain columns; the limits are bound.
QString filtroPeriodo(const QString& mes, const QString& anio)
{
    return u" AND ((("_s + mes + u" >= ?) AND ("_s + anio + u" = ?)) OR (("_s + mes + u" <= ?) AND ("_s +
           anio + u" = ?)))"_s;
}

// Must follow the order of filtroPeriodo's placeholders: first month, first year, last month, last
// year.
QVariantList valoresPeriodo(const ReglasCertificacion::Periodo& p)
{
    return {p.minic, p.ainic, p.mfin, p.afin};
}

// A month as (month, year); (0, 0) is the month of an invoice with no date.
using MesAnio = QPair<int, int>;

// Only the first ten characters count, so 2022-03-15T00:00:00.000 reads as 15 March 2022. A Null
// gives an invalid date.
QDate fechaFactura(const QVariant& fecha)
{
    return QDate::fromString(fecha.toString().left(10), Qt::ISODate);
}

// An invalid QDate has month 0 and year 0, which is how an undated invoice arrives at (0, 0).
MesAnio mesDe(const QDate& fecha)
{
    return qMakePair(fecha.month(), fecha.year());
}

// The month of the work's stored invoice of that id, as the monthly sums group it.
std::optional<MesAnio> mesGuardado(Conexion& conexion, const QString& obra, qint32 id)
{
    // No row gives nothing, which callers must tell apart from (0, 0), the answer for an invoice
    // that exists without a date.
    QSqlQuery q =
        conexion.Consulta(u"SELECT FECHA FROM FACTURASOBRA WHERE OBRA = ? AND ID = ?"_s, {obra, id});
    if (!q.next()) {
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    return mesDe(fechaFactura(q.value(u"FECHA"_s)));
}

} // namespace

// Rebuilds one month from the database alone, so it must run after the invoice has been written or
// deleted. Invoices of 100 and 50 dated in March 2022 give a single sum of 150 for 3/2022.
void RehacerMes(Conexion& conexion, const QString& obra, const QPair<int, int>& mes)
{
    // Undated invoices belong to no month, so there is no row to rebuild.
    if (mes == MesAnio(0, 0))
        return;
    QList<Factura> delMes;
    // Read for editing, so that a refused amount in another month does not throw and block this
    // one.
    for (const Factura& f : Facturas(conexion, obra, std::nullopt, CifraGuardada::Lectura::ParaEditar)) {
        if (mesDe(f.fecha) != mes)
            continue;
        // A refused amount is listed as 0, and adding it up would store too low a sum. Leaving
        // here, before any write, keeps the month as stored.
        if (!f.rechazo.isEmpty())
            return;
        delMes.append(f);
    }
    const QList<Mes> suma = ReglasCertificacion::SumasMensuales(delMes);
    // No sum means that no invoice falls in the month any more, so its row goes. A sum outside the
    // column's range matches neither branch, and the row stays.
    if (suma.isEmpty())
        EliminarMes(conexion, obra, mes.first, mes.second);
    else if (RangosColumnas::kMontoCertificacion.rango.Contiene(suma.first().monto))
        RehacerMeses(conexion, obra, suma);
}

bool Facturada(Conexion& conexion, const QString& obra)
{
    // Only "C" is excluded, so a work whose type is Null counts as invoiced.
    return conexion.Valor(u"SELECT TIPOOBRA FROM OBRA WHERE ID = ?"_s, {obra}).toString() != u"C"_s;
}

QList<Factura> Facturas(Conexion& conexion, const QString& obra,
                        const std::optional<ReglasCertificacion::Periodo>& periodo,
                        CifraGuardada::Lectura lectura)
{
    QString sql = u"SELECT ID, NUMERO, FECHA, MONTO FROM FACTURASOBRA WHERE OBRA = ?"_s;
    QVariantList valores{obra};
    if (periodo) {
        sql += filtroPeriodo(kMesFactura, kAnioFactura);
        valores += valoresPeriodo(*periodo);
    }
    QSqlQuery q = conexion.Consulta(sql + u" ORDER BY FECHA, NUMERO"_s, valores);
    QList<Factura> lista;
    while (q.next()) {
        const QString numero = q.value(u"NUMERO"_s).toString();
        const QDate fecha = fechaFactura(q.value(u"FECHA"_s));
        // The number and date serve to name the invoice in the message if its amount is refused.
        const CifraGuardada::Nombre nombre{
            u"el monto"_s, u"la factura N° %1 con fecha %2"_s.arg(numero, Formato::FechaCorta(fecha))};
        const auto monto = CifraGuardada::LeerSegun(lectura, q.value(u"MONTO"_s), nombre,
                                                    RangosColumnas::kMontoCertificacion.rango);
        // A refused amount and an empty one both give monto 0; what tells them apart is rechazo,
        // which RehacerMes tests.
        lista.append({.id = q.value(u"ID"_s).toInt(),
                      .numero = numero,
                      .fecha = fecha,
                      .monto = monto.cifra.value_or(Decimal(0)),
                      .montoGuardado = monto.guardado,
                      .rechazo = monto.mensaje});
    }
    Conexion::ComprobarLectura(q);
    return lista;
}

QList<Mes> Certificaciones(Conexion& conexion, const QString& obra,
                           const std::optional<ReglasCertificacion::Periodo>& periodo,
                           CifraGuardada::Lectura lectura)
{
    QString sql = u"SELECT MES, ANIO, MONTOCERT, (SELECT DESIGNACION FROM OBRA WHERE ID = "
                  "CERTIFICACIONOBRA.OBRA) AS DESIGNACION FROM CERTIFICACIONOBRA WHERE OBRA = ?"_s;
    QVariantList valores{obra};
    if (periodo) {
        sql += filtroPeriodo(u"MES"_s, u"ANIO"_s);
        valores += valoresPeriodo(*periodo);
    }
    QSqlQuery q = conexion.Consulta(sql + u" ORDER BY ANIO, MES"_s, valores);
    QList<Mes> lista;
    while (q.next()) {
        // A month or year that is no whole number in its range is refused, never taken for a neighbour.
        const QString registro = u"una certificación de la obra "_s + q.value(u"DESIGNACION"_s).toString();
        Mes m;
        m.mesLeido = CifraGuardada::LeerSegun(lectura, q.value(u"MES"_s), {u"el mes"_s, registro},
                                              RangosColumnas::kMesCertificacion.rango);
        m.anioLeido = CifraGuardada::LeerSegun(lectura, q.value(u"ANIO"_s), {u"el año"_s, registro},
                                               RangosColumnas::kAnioCertificacion.rango);
        // A month or year that is refused or empty becomes 0 here; the reason and the stored text
        // stay in mesLeido and anioLeido.
        m.mes = int(m.mesLeido.cifra.value_or(Decimal(0)).Unidades().value_or(0));
        m.anio = int(m.anioLeido.cifra.value_or(Decimal(0)).Unidades().value_or(0));
        // The message about the amount quotes a refused month or year as stored, since the 0 put
        // in its place would not help to find the row.
        const QString mes = m.mesLeido.Rechazado() ? m.mesLeido.guardado : QString::number(m.mes);
        const QString anio = m.anioLeido.Rechazado() ? m.anioLeido.guardado : QString::number(m.anio);
        m.montoLeido = CifraGuardada::LeerSegun(lectura, q.value(u"MONTOCERT"_s),
                                                {u"el monto certificado"_s, u"el mes %1/%2"_s.arg(mes, anio)},
                                                RangosColumnas::kMontoCertificacion.rango);
        m.monto = m.montoLeido.cifra.value_or(Decimal(0));
        // Kept unconverted so that EliminarMesGuardado can find this very row even when its month
        // or year was refused.
        m.mesGuardado = q.value(u"MES"_s);
        m.anioGuardado = q.value(u"ANIO"_s);
        lista.append(m);
    }
    Conexion::ComprobarLectura(q);
    return lista;
}

qint32 GuardarFactura(Conexion& conexion, const QString& obra, qint32 id, const Factura& f)
{
    const QString fecha = f.fecha.toString(Qt::ISODate);
    // Has to be read before the UPDATE overwrites FECHA, or the month the invoice leaves would be
    // lost.
    const auto antes = id > 0 ? mesGuardado(conexion, obra, id) : std::nullopt;
    qint32 guardada = id;
    // Whether the row was found decides, not the id: an id above 0 with no stored invoice leads to
    // an insert under a new id.
    if (antes) {
        conexion.Ejecutar(
            u"UPDATE FACTURASOBRA SET NUMERO = ?, FECHA = ?, MONTO = ? WHERE OBRA = ? AND ID = ?"_s,
            {f.numero, fecha, f.monto.ADouble(), obra, id});
    } else {
        // Ids are counted within the work, so the same id can occur in another work and the
        // statements here filter by OBRA too.
        guardada = qint32(conexion.SiguienteClave(u"FACTURASOBRA"_s, u"ID"_s, u"OBRA = ?"_s, {obra}));
        conexion.Ejecutar(
            u"INSERT INTO FACTURASOBRA (OBRA, ID, NUMERO, FECHA, MONTO) VALUES (?, ?, ?, ?, ?)"_s,
            {obra, guardada, f.numero, fecha, f.monto.ADouble()});
    }
    if (!Facturada(conexion, obra))
        return guardada;
    const MesAnio ahora = mesDe(f.fecha);
    // An invoice moved from 3/2022 to 4/2022 has both months rebuilt; one that stays in its month
    // has it rebuilt once, below.
    if (antes && *antes != ahora)
        RehacerMes(conexion, obra, *antes);
    RehacerMes(conexion, obra, ahora);
    return guardada;
}

std::optional<QPair<int, int>> EliminarFactura(Conexion& conexion, const QString& obra, qint32 id)
{
    // Read before the DELETE, after which the date could no longer be looked up.
    const auto mes = mesGuardado(conexion, obra, id);
    if (!mes)
        return std::nullopt;
    conexion.Ejecutar(u"DELETE FROM FACTURASOBRA WHERE OBRA = ? AND ID = ?"_s, {obra, id});
    if (Facturada(conexion, obra))
        RehacerMes(conexion, obra, *mes);
    return mes;
}

bool GuardarMes(Conexion& conexion, const QString& obra, const Mes& m)
{
    // The update is tried first and its count of changed rows tells whether the month exists; only
    // at 0 is a row inserted.
    if (conexion.Ejecutar(
            u"UPDATE CERTIFICACIONOBRA SET MONTOCERT = ? WHERE OBRA = ? AND MES = ? AND ANIO = ?"_s,
            {m.monto.ADouble(), obra, m.mes, m.anio}) > 0)
        return false;
    conexion.Ejecutar(u"INSERT INTO CERTIFICACIONOBRA (OBRA, MES, ANIO, MONTOCERT) VALUES (?, ?, ?, ?)"_s,
                      {obra, m.mes, m.anio, m.monto.ADouble()});
    return true;
}

void EliminarMes(Conexion& conexion, const QString& obra, int mes, int anio)
{
    conexion.Ejecutar(u"DELETE FROM CERTIFICACIONOBRA WHERE OBRA = ? AND MES = ? AND ANIO = ?"_s,
                      {obra, mes, anio});
}

void EliminarMesGuardado(Conexion& conexion, const QString& obra, const QVariant& mes, const QVariant& anio)
{
    // IS instead of = because the stored month or year may be Null, and in SQL a comparison with =
    // never matches a Null.
    conexion.Ejecutar(u"DELETE FROM CERTIFICACIONOBRA WHERE OBRA = ? AND MES IS ? AND ANIO IS ?"_s,
                      {obra, mes, anio});
}

void EliminarMeses(Conexion& conexion, const QString& obra)
{
    conexion.Ejecutar(u"DELETE FROM CERTIFICACIONOBRA WHERE OBRA = ?"_s, {obra});
}

// An empty list deletes all the months of the work.
void ConservarMeses(Conexion& conexion, const QString& obra, const QList<QPair<int, int>>& meses)
{
    // Each stored row by its month and year as stored: one refused is deleted as it is.
    QSqlQuery q = conexion.Consulta(u"SELECT MES, ANIO FROM CERTIFICACIONOBRA WHERE OBRA = ?"_s, {obra});
    // The rows to delete are gathered first and removed after the loop, so the table does not
    // change under the query still reading it.
    QList<QPair<QVariant, QVariant>> fuera;
    while (q.next()) {
        const auto entero = [&q](const QString& columna, const Formato::Rango& rango) {
            // A refused value does not throw here but counts as 0, so its row is deleted unless
            // the list holds a pair with that 0.
            const auto leido = CifraGuardada::LeerParaEditar(q.value(columna), {}, rango);
            return int(leido.cifra.value_or(Decimal(0)).Unidades().value_or(0));
        };
        if (!meses.contains(qMakePair(entero(u"MES"_s, RangosColumnas::kMesCertificacion.rango),
                                      entero(u"ANIO"_s, RangosColumnas::kAnioCertificacion.rango))))
            fuera.append(qMakePair(q.value(u"MES"_s), q.value(u"ANIO"_s)));
    }
    Conexion::ComprobarLectura(q);
    for (const auto& [mes, anio] : fuera)
        conexion.Ejecutar(u"DELETE FROM CERTIFICACIONOBRA WHERE OBRA = ? AND MES IS ? AND ANIO IS ?"_s,
                          {obra, mes, anio});
}

// Works in two passes, first noting the months already right and then writing the rest. With 150
// stored for March and 80 for April, and sums of 150, 90 and 20 for March, April and May, March is
// skipped, April is updated and May is inserted.
void RehacerMeses(Conexion& conexion, const QString& obra, const QList<Mes>& sumas)
{
    // Read for editing: a month kept with an amount that is no figure is no reason to stop.
    QList<MesAnio> iguales;
    // The refusal is tested as well as the amount because a refused one reads as 0, and a sum of 0
    // would otherwise match it and leave the bad value stored.
    for (const Mes& g : Certificaciones(conexion, obra, std::nullopt, CifraGuardada::Lectura::ParaEditar))
        if (const auto s = std::find_if(sumas.cbegin(), sumas.cend(),
                                        [&g](const Mes& m) { return m.mes == g.mes && m.anio == g.anio; });
            s != sumas.cend() && !g.montoLeido.Rechazado() && g.monto == s->monto)
            iguales.append(qMakePair(g.mes, g.anio));
    for (const Mes& m : sumas)
        if (!iguales.contains(qMakePair(m.mes, m.anio)))
            GuardarMes(conexion, obra, m);
}

} // namespace CertificacionesRepo
