/*
 * Builds the SQL for a company's balances: a header row for a closing date, its account values in
 * two tables, and the date marked for presentation. Company and date alone tie a header to its
 * values, so moving or deleting a balance has to touch all three tables. Agregar creates the
 * header row that GuardarCabecera and GuardarSumas later update; without it their updates change
 * nothing. CalcularSumas only reads the goods tables, and its result reaches the header through
 * GuardarSumas. No transaction is opened here, so functions that run several statements rely on
 * the caller's.
 */
#include "balance/BalanceRepo.h"

#include "common/base/Centavos.h"
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/FechaGuardada.h"
#include "common/base/MesCierre.h"
#include "common/base/RangosColumnas.h"
#include "common/base/SumaGuardada.h"

using namespace Qt::StringLiterals;

namespace BalanceRepo {

namespace {

// " AND FECHACIERREEJER NOT IN (?, ?)" for the dates left out, their values appended.
QString sinFechas(const QList<QDate>& excluidas, QVariantList& valores)
{
    // With no dates the query stays unfiltered and valores is left as it was.
    if (excluidas.isEmpty())
        return {};
    QStringList marcas;
    // Each mark is paired with a value added at the end of valores, so the caller must place this
    // text after all its other marks.
    for (const QDate& f : excluidas) {
        marcas << u"?"_s;
        valores << f;
    }
    return u" AND FECHACIERREEJER NOT IN ("_s + marcas.join(u", "_s) + u")"_s;
}

// A table name can't be a bound value, so it is joined into the SQL as text; it comes only from
// these two constants.
QString tablaValores(Tabla tabla)
{
    return tabla == Tabla::Patrimonial ? u"ESTPATRIMONIAL"_s : u"ESTRESULTADO"_s;
}

// IFNULL makes a row with a NULL TIPOTRAMITE count as a presentation row: NULL <> 'L' alone gives
// NULL, and WHERE would drop the row.
const QString kPresentacion = u"IFNULL(TIPOTRAMITE, '') <> 'L'"_s;

QString balance(const QDate& fecha)
{
    return u"el balance al "_s + fecha.toString(u"dd/MM/yyyy"_s);
}

const RangosColumnas::Columna& columnaSaldo(Tabla tabla)
{
    return tabla == Tabla::Patrimonial ? RangosColumnas::kSaldoPatrimonial : RangosColumnas::kSaldoResultado;
}

} // namespace

std::optional<int> MesCierre(Conexion& c, qint64 empresa)
{
    QSqlQuery q = c.Consulta(u"SELECT CIERREEJER, RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa});
    if (!q.next()) {
        // next() is false both when there is no row and when the read fails, so the error is
        // checked before answering that there is no month.
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    // The leading :: picks the global MesCierre, not this function of the same name.
    return ::MesCierre::Guardado(q.value(u"CIERREEJER"_s),
                                 u"la empresa "_s + q.value(u"RAZONSOCIAL"_s).toString());
}

QDate FechaInscripcion(Conexion& c, qint64 empresa)
{
    return c.Valor(u"SELECT FECHAINSRPCOM FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa}).toDate();
}

Consulta Lista(qint64 empresa, const QList<QDate>& excluidas)
{
    // empresa fills the first mark and sinFechas appends the rest, in the order the marks stand in
    // the text. EMPRESA is the same in all rows, so DISTINCT works on the date: two header rows
    // with one date are listed once.
    QVariantList valores{empresa};
    const QString filtro = sinFechas(excluidas, valores);
    return {u"SELECT DISTINCT FECHACIERREEJER, EMPRESA FROM BALANCEEMP WHERE EMPRESA = ?"_s + filtro +
                u" ORDER BY FECHACIERREEJER DESC"_s,
            valores};
}

std::optional<QDate> BalanceAnterior(Conexion& c, qint64 empresa, const QDate& fecha,
                                     const QList<QDate>& excluidas)
{
    QVariantList valores{empresa, fecha};
    const QString filtro = sinFechas(excluidas, valores);
    // The strict < leaves out fecha itself: with closings at 31/12/2021 and 31/12/2022, asking for
    // 31/12/2022 gives 31/12/2021.
    const QVariant v = c.Valor(
        u"SELECT MAX(FECHACIERREEJER) FROM BALANCEEMP WHERE EMPRESA = ? AND FECHACIERREEJER < ?"_s + filtro,
        valores);
    // MAX over no rows still returns a row, holding NULL, so the null test is what tells that
    // there is no earlier balance.
    if (v.isNull())
        return std::nullopt;
    return v.toDate();
}

bool Existe(Conexion& c, qint64 empresa, const QDate& fecha)
{
    return c.Valor(u"SELECT COUNT(*) FROM BALANCEEMP WHERE EMPRESA = ? AND FECHACIERREEJER = ?"_s,
                   {empresa, fecha})
               .toInt() > 0;
}

void Agregar(Conexion& c, qint64 empresa, const QDate& fecha)
{
    // Only the key columns are written; capital and sums come later, through updates that find the
    // row by this company and date.
    c.Ejecutar(u"INSERT INTO BALANCEEMP (EMPRESA, FECHACIERREEJER) VALUES (?, ?)"_s, {empresa, fecha});
}

void Eliminar(Conexion& c, qint64 empresa, const QDate& fecha)
{
    c.Ejecutar(u"DELETE FROM BALANCEEMP WHERE EMPRESA = ? AND FECHACIERREEJER = ?"_s, {empresa, fecha});
    // The values carry the same date under another column name, FECHAFINEJER. Rows left behind
    // would be read by Valores if a balance were added again at that date.
    for (Tabla t : {Tabla::Patrimonial, Tabla::Resultado})
        c.Ejecutar(u"DELETE FROM "_s + tablaValores(t) + u" WHERE EMPRESA = ? AND FECHAFINEJER = ?"_s,
                   {empresa, fecha});
}

QDate FechaPresentada(Conexion& c, qint64 empresa)
{
    // When several rows qualify, the one with the lowest ROWID answers, so the result doesn't
    // depend on the order in which the database scans them.
    return c
        .Valor(u"SELECT FECHACIERREEJER FROM DATOSEMP WHERE EMPRESA = ? AND "_s + kPresentacion +
                   u" ORDER BY ROWID LIMIT 1"_s,
               {empresa})
        .toDate();
}

void EstablecerFechaPresentada(Conexion& c, qint64 empresa, const QDate& fecha)
{
    // The date it already holds keeps its text as stored ('2022-02-10T00:00:00.000' too), and no date
    // stays NULL or ''.
    const QVariant guardada =
        c.Valor(u"SELECT FECHACIERREEJER FROM DATOSEMP WHERE EMPRESA = ? AND "_s + kPresentacion, {empresa});
    // A valid date is compared as a date, a missing one by whether the stored text is empty. With
    // '2022-02-10' stored and no date given, the test fails and the update below writes NULL.
    if (fecha.isValid() ? LeerFechaGuardada(guardada) == fecha : guardada.toString().isEmpty())
        return;
    c.Ejecutar(u"UPDATE DATOSEMP SET FECHACIERREEJER = ? WHERE EMPRESA = ? AND "_s + kPresentacion,
               {fecha.isValid() ? QVariant(fecha) : QVariant(), empresa});
}

void MarcarPresentada(Conexion& c, qint64 empresa, const QDate& fecha)
{
    // Rows are counted instead of asking FechaPresentada, whose invalid date could mean either no
    // row or a row without a date; the second must be updated, not inserted again.
    if (c.Valor(u"SELECT COUNT(*) FROM DATOSEMP WHERE EMPRESA = ? AND "_s + kPresentacion, {empresa})
            .toInt() == 0)
        c.Ejecutar(
            u"INSERT INTO DATOSEMP (TIPOTRAMITE, TIPOACT, EMPRESA, FECHACIERREEJER) VALUES ('A', 'O', ?, ?)"_s,
            {empresa, fecha});
    else
        EstablecerFechaPresentada(c, empresa, fecha);
}

QList<Cuenta> Cuentas(Conexion& c, Grupo grupo)
{
    // Every group needs a case that sets the filter: left empty, the SQL would read "AND  ORDER BY
    // ID" and fail.
    QString filtro;
    switch (grupo) {
    case Grupo::ActivoCorriente:
        filtro = u"TIPOCUENTA = 'A' AND CORRIENTE = 'S'"_s;
        break;
    case Grupo::ActivoNoCorriente:
        // The two % marks leave out accounts with AFECT anywhere in their name, a condition that
        // none of the other groups has.
        filtro = u"TIPOCUENTA = 'A' AND CORRIENTE = 'N' AND NOMBRE NOT LIKE '%AFECT%'"_s;
        break;
    case Grupo::PasivoCorriente:
        filtro = u"TIPOCUENTA = 'P' AND CORRIENTE = 'S'"_s;
        break;
    case Grupo::PasivoNoCorriente:
        filtro = u"TIPOCUENTA = 'P' AND CORRIENTE = 'N'"_s;
        break;
    case Grupo::Ingresos:
        filtro = u"TIPOCUENTA = 'G'"_s;
        break;
    case Grupo::Egresos:
        filtro = u"TIPOCUENTA = 'E'"_s;
        break;
    }
    QSqlQuery q =
        c.Consulta(u"SELECT ID, NOMBRE FROM CUENTA WHERE VIGENTE = 'S' AND "_s + filtro + u" ORDER BY ID"_s);
    QList<Cuenta> cuentas;
    while (q.next())
        cuentas.append({q.value(u"ID"_s).toLongLong(), q.value(u"NOMBRE"_s).toString()});
    return cuentas;
}

QDate UltimaFecha(Conexion& c, qint64 empresa)
{
    // With no balances MAX gives NULL, which toDate turns into an invalid date; callers must test
    // it before use.
    return c.Valor(u"SELECT MAX(FECHACIERREEJER) FROM BALANCEEMP WHERE EMPRESA = ?"_s, {empresa}).toDate();
}

QMap<qint64, CifraGuardada::ParaEditar> Valores(Conexion& c, Tabla tabla, qint64 empresa, const QDate& fecha)
{
    // The bound flag switches the account range off: it is true for ESTRESULTADO, which gives all
    // its rows, and false for ESTPATRIMONIAL, where the calculated accounts are left out. The LEFT
    // JOIN keeps a value whose account is no longer in CUENTA; its name is then empty and the
    // message shows the account number.
    QSqlQuery q =
        c.Consulta(u"SELECT V.CUENTA AS CUENTA, V.SALDOHISTORICO AS SALDOHISTORICO, C.NOMBRE AS NOMBRE "
                   u"FROM "_s +
                       tablaValores(tabla) +
                       u" AS V LEFT JOIN CUENTA AS C ON C.ID = V.CUENTA "
                       u"WHERE V.EMPRESA = ? AND V.FECHAFINEJER = ? AND (? OR V.CUENTA NOT BETWEEN ? AND ?) "
                       u"ORDER BY V.CUENTA"_s,
                   {empresa, fecha, tabla == Tabla::Resultado, RangosColumnas::kPrimeraCuentaCalculada,
                    RangosColumnas::kUltimaCuentaCalculada});
    QMap<qint64, CifraGuardada::ParaEditar> valores;
    while (q.next()) {
        const qint64 cuenta = q.value(u"CUENTA"_s).toLongLong();
        const QString nombre = q.value(u"NOMBRE"_s).toString();
        auto valor = CifraGuardada::LeerParaEditar(
            q.value(u"SALDOHISTORICO"_s),
            {u"el saldo de la cuenta "_s + (nombre.isEmpty() ? QString::number(cuenta) : nombre),
             balance(fecha)},
            columnaSaldo(tabla).rango);
        // An empty figure that was not rejected becomes 0. A rejected one stays without a figure,
        // so that the caller can tell it from a real zero.
        if (!valor.Rechazado() && !valor.cifra)
            valor.cifra = Decimal(0);
        // The map holds one value per account: if the table has two rows for the same one, the
        // later row read replaces the earlier.
        valores.insert(cuenta, valor);
    }
    // The loop also ends on a read error, and a map cut short would look like accounts without a
    // value.
    Conexion::ComprobarLectura(q);
    return valores;
}

std::optional<Decimal> BienesUso(Conexion& c, qint64 empresa, const QDate& fecha)
{
    QSqlQuery q = c.Consulta(
        u"SELECT SALDOHISTORICO FROM ESTPATRIMONIAL WHERE EMPRESA = ? AND CUENTA = 9 AND FECHAFINEJER = ?"_s,
        {empresa, fecha});
    if (!q.next()) {
        Conexion::ComprobarLectura(q);
        // No row gives nothing, which the caller can tell from a row whose balance is 0.
        return std::nullopt;
    }
    return CifraGuardada::LeerOCero(q.value(u"SALDOHISTORICO"_s),
                                    {u"el saldo de la cuenta BIENES DE USO"_s, balance(fecha)},
                                    RangosColumnas::kSaldoPatrimonial.rango);
}

namespace {

// This text already ends in a WHERE, so the filters added after it must begin with AND.
const QString kDeInmuebles =
    u" FROM BIENESRAICESEMP AS BE INNER JOIN BIENESRAICES AS BR ON BE.IDBIEN = BR.ID "
    u"WHERE BE.EMPRESA = ?"_s;
// Follows the column in the SELECT and names the two results, the amount and the item it belongs
// to. IFNULL is needed because joining NULL with || makes the whole text NULL.
const QString kRegistroEquipo = u" AS CIFRA, 'el equipo ' || IFNULL(TEQ.DESIGNACION, '') AS REGISTRO"_s;
// A LEFT JOIN, so that equipment without a matching type still adds its amount. It uses the alias
// TE and must come after the join that defines it.
const QString kConDesignacion = u" LEFT JOIN TIPOEQUIPO AS TEQ ON TE.CLASEEQUIPO = TEQ.ID"_s;
const QString kRegistroInmueble = u" AS CIFRA, 'el inmueble ' || IFNULL(BR.NOMENCLATURA, '') AS REGISTRO"_s;

// A figure of the goods: its column, its name in messages, its range.
struct Cifra
{
    QString columna;
    QString nombre;
    Formato::Rango rango;
};

// Each column carries the alias of its query: the EE and TE figures work only with sumaEquipo, the
// BE and BR ones only with sumaInmuebles.
const Cifra kNetoEquipo{u"EE.VALORNETOAMORT"_s, u"el valor neto de amortización"_s,
                        RangosColumnas::kNetoEquipo.rango};
const Cifra kCostoEquipo{u"TE.COSTOADQUISICION"_s, u"el costo de adquisición"_s,
                         RangosColumnas::kCostoEquipo.rango};
const Cifra kNetoInmueble{u"BE.VALORNETOAMORT"_s, u"el valor neto de amortización"_s,
                          RangosColumnas::kNetoInmueble.rango};
const Cifra kCostoInmueble{u"BR.VALORCOSTO"_s, u"el valor de costo"_s, RangosColumnas::kCostoInmueble.rango};

// The sum of a figure over the goods the query gives; each amount at its cents, as the lists of equipment
// and real estate sum them (EquiposRepo::SumarTotales), so the balance keeps the totals those lists show.
std::optional<Decimal> suma(Conexion& c, const Cifra& cifra, const QString& desde, qint64 empresa)
{
    // Rounding before or after adding gives different totals: two amounts of 10.004 are 10.00 each
    // and sum 20.00, while their raw sum, 20.008, would round to 20.01.
    return SumaGuardada::Sumar(c, {u"SELECT "_s + cifra.columna + desde, {empresa}}, cifra.nombre,
                               cifra.rango, SumaGuardada::Sumandos::AlCentavo);
}

std::optional<Decimal> sumaEquipo(Conexion& c, const Cifra& cifra, const QString& filtro, qint64 empresa)
{
    return suma(c, cifra,
                kRegistroEquipo +
                    u" FROM EQUIPOEMP AS EE INNER JOIN TIPOEQUIPOEMP AS TE ON EE.EQUIPO = TE.ID"_s +
                    kConDesignacion + u" WHERE EE.EMPRESA = ?"_s + filtro,
                empresa);
}

std::optional<Decimal> sumaInmuebles(Conexion& c, const Cifra& cifra, const QString& filtro, qint64 empresa)
{
    return suma(c, cifra, kRegistroInmueble + kDeInmuebles + filtro, empresa);
}

} // namespace

std::optional<Decimal> NetoEquipoFueraBalance(Conexion& c, qint64 empresa)
{
    return sumaEquipo(c, kNetoEquipo, u" AND EE.ENBALANCE = 'N'"_s, empresa);
}

SumasBienes CalcularSumas(Conexion& c, qint64 empresa)
{
    // A sum with nothing to add comes back empty and is taken as 0 here, unlike in
    // NetoEquipoFueraBalance, which passes the empty result on.
    const auto equipo = [&c, empresa](const Cifra& cifra, const QString& filtro) {
        return Centavos::De(sumaEquipo(c, cifra, filtro, empresa).value_or(Decimal(0)));
    };
    const auto inmuebles = [&c, empresa](const Cifra& cifra, const QString& filtro) {
        return Centavos::De(sumaInmuebles(c, cifra, filtro, empresa).value_or(Decimal(0)));
    };
    SumasBienes s;
    // The net sums ask for ENBALANCE = 'S' and the cost sums don't. Equipment used in the activity
    // but outside the balance, with cost 500 and net value 100, adds 500 to costoEquipoAfec and
    // nothing to netoEquipoAfec. An item whose AFECTADOACT is neither 'S' nor 'N' enters none of
    // these sums.
    s.netoEquipoAfec = equipo(kNetoEquipo, u" AND TE.AFECTADOACT = 'S' AND EE.ENBALANCE = 'S'"_s);
    s.netoEquipoNoAfec = equipo(kNetoEquipo, u" AND TE.AFECTADOACT = 'N' AND EE.ENBALANCE = 'S'"_s);
    s.costoEquipoAfec = equipo(kCostoEquipo, u" AND TE.AFECTADOACT = 'S'"_s);
    s.costoEquipoNoAfec = equipo(kCostoEquipo, u" AND TE.AFECTADOACT = 'N'"_s);
    s.netoInmAfec = inmuebles(kNetoInmueble, u" AND BR.AFECTADOACT = 'S'"_s);
    s.netoInmNoAfec = inmuebles(kNetoInmueble, u" AND BR.AFECTADOACT = 'N'"_s);
    s.costoInmAfec = inmuebles(kCostoInmueble, u" AND BR.AFECTADOACT = 'S'"_s);
    s.costoInmNoAfec = inmuebles(kCostoInmueble, u" AND BR.AFECTADOACT = 'N'"_s);
    return s;
}

void GuardarSumas(Conexion& c, qint64 empresa, const QDate& fecha, const SumasBienes& s)
{
    // The values are bound by position, costs first and net values after, which is not the order
    // of the fields in SumasBienes. A new column must be added at the same place in both lists.
    c.Ejecutar(
        u"UPDATE BALANCEEMP SET COSTOADQEQUIPOAFEC = ?, COSTOADQEQUIPONAFECT = ?, COSTOADQINMAFEC = ?, "
        u"COSTOADQINMNAFEC = ?, NETOAMORTEQUIPOAFEC = ?, NETOAMORTEQUIPONAFECT = ?, NETOAMORTINMAFEC = ?, "
        u"NETOAMORTINMNAFEC = ? WHERE EMPRESA = ? AND FECHACIERREEJER = ?"_s,
        {Centavos::Importe(s.costoEquipoAfec), Centavos::Importe(s.costoEquipoNoAfec),
         Centavos::Importe(s.costoInmAfec), Centavos::Importe(s.costoInmNoAfec),
         Centavos::Importe(s.netoEquipoAfec), Centavos::Importe(s.netoEquipoNoAfec),
         Centavos::Importe(s.netoInmAfec), Centavos::Importe(s.netoInmNoAfec), empresa, fecha});
}

CifraGuardada::ParaEditar Capital(Conexion& c, qint64 empresa, const QDate& fecha)
{
    return CifraGuardada::LeerParaEditar(
        c.Valor(u"SELECT CAPITALSOCIAL FROM BALANCEEMP WHERE EMPRESA = ? AND FECHACIERREEJER = ?"_s,
                {empresa, fecha}),
        {u"el capital social"_s, balance(fecha)}, RangosColumnas::kCapitalSocial.rango);
}

void GuardarCabecera(Conexion& c, qint64 empresa, const QDate& fechaGuardada, const QDate& fechaNueva,
                     const std::optional<Decimal>& capital)
{
    // The row is found by the date it still has, not the new one. Without a capital, a null of
    // type double is bound, which stores NULL rather than 0.
    c.Ejecutar(
        u"UPDATE BALANCEEMP SET FECHACIERREEJER = ?, CAPITALSOCIAL = ? WHERE EMPRESA = ? AND FECHACIERREEJER = ?"_s,
        {fechaNueva, capital ? QVariant(capital->ADouble()) : QVariant(QMetaType::fromType<double>()),
         empresa, fechaGuardada});
    // This return protects the values: with equal dates, the DELETE below would remove the
    // balance's own rows before the UPDATE could move them.
    if (fechaNueva == fechaGuardada)
        return;
    // Values left at the new date by a balance deleted long ago belong to no balance: they give way.
    for (Tabla t : {Tabla::Patrimonial, Tabla::Resultado}) {
        // The delete must come before the move, or it would take the rows just moved. The new date
        // must not belong to another balance of the company, whose values would be lost here. Once
        // this returns, the values are found only under fechaNueva.
        c.Ejecutar(u"DELETE FROM "_s + tablaValores(t) + u" WHERE EMPRESA = ? AND FECHAFINEJER = ?"_s,
                   {empresa, fechaNueva});
        c.Ejecutar(u"UPDATE "_s + tablaValores(t) +
                       u" SET FECHAFINEJER = ? WHERE EMPRESA = ? AND FECHAFINEJER = ?"_s,
                   {fechaNueva, empresa, fechaGuardada});
    }
}

void GuardarCuenta(Conexion& c, Tabla tabla, qint64 empresa, qint64 cuenta, const QDate& fecha,
                   const std::optional<Decimal>& valor)
{
    const QString t = tablaValores(tabla);
    // Only a missing value deletes the row; a Decimal holding 0 is a value and is stored.
    if (!valor) {
        c.Ejecutar(u"DELETE FROM "_s + t + u" WHERE EMPRESA = ? AND CUENTA = ? AND FECHAFINEJER = ?"_s,
                   {empresa, cuenta, fecha});
        return;
    }
    // The insert runs only when the update changed no row, so saving the same account twice leaves
    // one row with the last amount.
    if (c.Ejecutar(u"UPDATE "_s + t +
                       u" SET SALDOHISTORICO = ? WHERE EMPRESA = ? AND CUENTA = ? AND FECHAFINEJER = ?"_s,
                   {valor->ADouble(), empresa, cuenta, fecha}) == 0)
        c.Ejecutar(u"INSERT INTO "_s + t +
                       u" (EMPRESA, CUENTA, FECHAFINEJER, SALDOHISTORICO) VALUES (?, ?, ?, ?)"_s,
                   {empresa, cuenta, fecha, valor->ADouble()});
}

void GuardarValorCuenta(Conexion& c, qint64 empresa, qint64 cuenta, const QDate& fecha, const Decimal& valor,
                        bool agregar)
{
    // The line of the balance's date as the presentation file finds it, by the date's first 10
    // characters: a date stored with a time of day is the same line.
    const int cambiadas =
        c.Ejecutar(u"UPDATE ESTPATRIMONIAL SET SALDOHISTORICO = ? WHERE EMPRESA = ? AND CUENTA = ? AND "
                   "substr(FECHAFINEJER, 1, 10) = ?"_s,
                   {valor.ADouble(), empresa, cuenta, fecha.toString(Qt::ISODate)});
    // Without agregar, an account that has no row stays without one, and the caller gets no sign
    // of it.
    if (cambiadas == 0 && agregar)
        c.Ejecutar(
            u"INSERT INTO ESTPATRIMONIAL (EMPRESA, CUENTA, FECHAFINEJER, SALDOHISTORICO) VALUES (?, ?, ?, ?)"_s,
            {empresa, cuenta, fecha, valor.ADouble()});
}

} // namespace BalanceRepo
