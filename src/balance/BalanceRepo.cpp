#include "balance/BalanceRepo.h"

#include "common/base/Centavos.h"
#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace BalanceRepo {

namespace {

// " AND FECHACIERREEJER NOT IN (?, ?)" for the dates left out, their values appended.
QString sinFechas(const QList<QDate>& excluidas, QVariantList& valores)
{
    if (excluidas.isEmpty())
        return {};
    QStringList marcas;
    for (const QDate& f : excluidas) {
        marcas << u"?"_s;
        valores << f;
    }
    return u" AND FECHACIERREEJER NOT IN ("_s + marcas.join(u", "_s) + u")"_s;
}

QString tablaValores(Tabla tabla)
{
    return tabla == Tabla::Patrimonial ? u"ESTPATRIMONIAL"_s : u"ESTRESULTADO"_s;
}

const QString kPresentacion = u"IFNULL(TIPOTRAMITE, '') <> 'L'"_s;

// A sum of amounts in whole cents; Null (no rows) counts as 0.
qint64 suma(Conexion& c, const QString& sql, qint64 empresa)
{
    return Centavos::DeSuma(c.Valor(sql, {empresa}));
}

} // namespace

QVariant MesCierre(Conexion& c, qint64 empresa)
{
    const QVariant v = c.Valor(u"SELECT CIERREEJER FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa});
    return v.isNull() || v.toString().trimmed().isEmpty() ? QVariant() : v;
}

QDate FechaInscripcion(Conexion& c, qint64 empresa)
{
    return c.Valor(u"SELECT FECHAINSRPCOM FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa}).toDate();
}

Consulta Lista(qint64 empresa, const QList<QDate>& excluidas)
{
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
    const QVariant v = c.Valor(
        u"SELECT MAX(FECHACIERREEJER) FROM BALANCEEMP WHERE EMPRESA = ? AND FECHACIERREEJER < ?"_s + filtro,
        valores);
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
    c.Ejecutar(u"INSERT INTO BALANCEEMP (EMPRESA, FECHACIERREEJER) VALUES (?, ?)"_s, {empresa, fecha});
}

void Eliminar(Conexion& c, qint64 empresa, const QDate& fecha)
{
    c.Ejecutar(u"DELETE FROM BALANCEEMP WHERE EMPRESA = ? AND FECHACIERREEJER = ?"_s, {empresa, fecha});
    for (Tabla t : {Tabla::Patrimonial, Tabla::Resultado})
        c.Ejecutar(u"DELETE FROM "_s + tablaValores(t) + u" WHERE EMPRESA = ? AND FECHAFINEJER = ?"_s,
                   {empresa, fecha});
}

QDate FechaPresentada(Conexion& c, qint64 empresa)
{
    return c
        .Valor(u"SELECT FECHACIERREEJER FROM DATOSEMP WHERE EMPRESA = ? AND "_s + kPresentacion +
                   u" ORDER BY ROWID LIMIT 1"_s,
               {empresa})
        .toDate();
}

void EstablecerFechaPresentada(Conexion& c, qint64 empresa, const QDate& fecha)
{
    c.Ejecutar(u"UPDATE DATOSEMP SET FECHACIERREEJER = ? WHERE EMPRESA = ? AND "_s + kPresentacion,
               {fecha.isValid() ? QVariant(fecha) : QVariant(), empresa});
}

void MarcarPresentada(Conexion& c, qint64 empresa, const QDate& fecha)
{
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
    QString filtro;
    switch (grupo) {
    case Grupo::ActivoCorriente:
        filtro = u"TIPOCUENTA = 'A' AND CORRIENTE = 'S'"_s;
        break;
    case Grupo::ActivoNoCorriente:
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
    return c.Valor(u"SELECT MAX(FECHACIERREEJER) FROM BALANCEEMP WHERE EMPRESA = ?"_s, {empresa}).toDate();
}

QMap<qint64, double> Valores(Conexion& c, Tabla tabla, qint64 empresa, const QDate& fecha)
{
    QSqlQuery q = c.Consulta(u"SELECT CUENTA, SALDOHISTORICO FROM "_s + tablaValores(tabla) +
                                 u" WHERE EMPRESA = ? AND FECHAFINEJER = ? ORDER BY CUENTA"_s,
                             {empresa, fecha});
    QMap<qint64, double> valores;
    while (q.next())
        valores.insert(q.value(u"CUENTA"_s).toLongLong(), q.value(u"SALDOHISTORICO"_s).toDouble());
    return valores;
}

std::optional<double> BienesUso(Conexion& c, qint64 empresa, const QDate& fecha)
{
    QSqlQuery q = c.Consulta(
        u"SELECT SALDOHISTORICO FROM ESTPATRIMONIAL WHERE EMPRESA = ? AND CUENTA = 9 AND FECHAFINEJER = ?"_s,
        {empresa, fecha});
    if (!q.next())
        return std::nullopt;
    return q.value(u"SALDOHISTORICO"_s).toDouble();
}

namespace {

const QString kDeEquipo = u" FROM EQUIPOEMP AS EE INNER JOIN TIPOEQUIPOEMP AS TE ON EE.EQUIPO = TE.ID "
                          u"WHERE EE.EMPRESA = ?"_s;
const QString kDeInmuebles =
    u" FROM BIENESRAICESEMP AS BE INNER JOIN BIENESRAICES AS BR ON BE.IDBIEN = BR.ID "
    u"WHERE BE.EMPRESA = ?"_s;

} // namespace

QVariant NetoEquipoFueraBalance(Conexion& c, qint64 empresa)
{
    return c.Valor(u"SELECT SUM(CENTAVOS(EE.VALORNETOAMORT))"_s + kDeEquipo + u" AND EE.ENBALANCE = 'N'"_s,
                   {empresa});
}

SumasBienes CalcularSumas(Conexion& c, qint64 empresa)
{
    SumasBienes s;
    const QString neto = u"SELECT SUM(CENTAVOS(EE.VALORNETOAMORT))"_s + kDeEquipo;
    s.netoEquipoAfec = suma(c, neto + u" AND TE.AFECTADOACT = 'S' AND EE.ENBALANCE = 'S'"_s, empresa);
    s.netoEquipoNoAfec = suma(c, neto + u" AND TE.AFECTADOACT = 'N' AND EE.ENBALANCE = 'S'"_s, empresa);
    const QString costo = u"SELECT SUM(CENTAVOS(TE.COSTOADQUISICION))"_s + kDeEquipo;
    s.costoEquipoAfec = suma(c, costo + u" AND TE.AFECTADOACT = 'S'"_s, empresa);
    s.costoEquipoNoAfec = suma(c, costo + u" AND TE.AFECTADOACT = 'N'"_s, empresa);
    const QString netoInm = u"SELECT SUM(CENTAVOS(BE.VALORNETOAMORT))"_s + kDeInmuebles;
    s.netoInmAfec = suma(c, netoInm + u" AND BR.AFECTADOACT = 'S'"_s, empresa);
    s.netoInmNoAfec = suma(c, netoInm + u" AND BR.AFECTADOACT = 'N'"_s, empresa);
    const QString costoInm = u"SELECT SUM(CENTAVOS(BR.VALORCOSTO))"_s + kDeInmuebles;
    s.costoInmAfec = suma(c, costoInm + u" AND BR.AFECTADOACT = 'S'"_s, empresa);
    s.costoInmNoAfec = suma(c, costoInm + u" AND BR.AFECTADOACT = 'N'"_s, empresa);
    return s;
}

void GuardarSumas(Conexion& c, qint64 empresa, const QDate& fecha, const SumasBienes& s)
{
    c.Ejecutar(
        u"UPDATE BALANCEEMP SET COSTOADQEQUIPOAFEC = ?, COSTOADQEQUIPONAFECT = ?, COSTOADQINMAFEC = ?, "
        u"COSTOADQINMNAFEC = ?, NETOAMORTEQUIPOAFEC = ?, NETOAMORTEQUIPONAFECT = ?, NETOAMORTINMAFEC = ?, "
        u"NETOAMORTINMNAFEC = ? WHERE EMPRESA = ? AND FECHACIERREEJER = ?"_s,
        {Centavos::Importe(s.costoEquipoAfec), Centavos::Importe(s.costoEquipoNoAfec),
         Centavos::Importe(s.costoInmAfec), Centavos::Importe(s.costoInmNoAfec),
         Centavos::Importe(s.netoEquipoAfec), Centavos::Importe(s.netoEquipoNoAfec),
         Centavos::Importe(s.netoInmAfec), Centavos::Importe(s.netoInmNoAfec), empresa, fecha});
}

QVariant Capital(Conexion& c, qint64 empresa, const QDate& fecha)
{
    return c.Valor(u"SELECT CAPITALSOCIAL FROM BALANCEEMP WHERE EMPRESA = ? AND FECHACIERREEJER = ?"_s,
                   {empresa, fecha});
}

void GuardarCabecera(Conexion& c, qint64 empresa, const QDate& fechaGuardada, const QDate& fechaNueva,
                     double capital)
{
    c.Ejecutar(
        u"UPDATE BALANCEEMP SET FECHACIERREEJER = ?, CAPITALSOCIAL = ? WHERE EMPRESA = ? AND FECHACIERREEJER = ?"_s,
        {fechaNueva, capital, empresa, fechaGuardada});
    if (fechaNueva == fechaGuardada)
        return;
    // Values left at the new date by a balance deleted long ago belong to no balance: they give way.
    for (Tabla t : {Tabla::Patrimonial, Tabla::Resultado}) {
        c.Ejecutar(u"DELETE FROM "_s + tablaValores(t) + u" WHERE EMPRESA = ? AND FECHAFINEJER = ?"_s,
                   {empresa, fechaNueva});
        c.Ejecutar(u"UPDATE "_s + tablaValores(t) +
                       u" SET FECHAFINEJER = ? WHERE EMPRESA = ? AND FECHAFINEJER = ?"_s,
                   {fechaNueva, empresa, fechaGuardada});
    }
}

void GuardarCuenta(Conexion& c, Tabla tabla, qint64 empresa, qint64 cuenta, const QDate& fecha,
                   std::optional<double> valor)
{
    const QString t = tablaValores(tabla);
    if (!valor) {
        c.Ejecutar(u"DELETE FROM "_s + t + u" WHERE EMPRESA = ? AND CUENTA = ? AND FECHAFINEJER = ?"_s,
                   {empresa, cuenta, fecha});
        return;
    }
    if (c.Ejecutar(u"UPDATE "_s + t +
                       u" SET SALDOHISTORICO = ? WHERE EMPRESA = ? AND CUENTA = ? AND FECHAFINEJER = ?"_s,
                   {*valor, empresa, cuenta, fecha}) == 0)
        c.Ejecutar(u"INSERT INTO "_s + t +
                       u" (EMPRESA, CUENTA, FECHAFINEJER, SALDOHISTORICO) VALUES (?, ?, ?, ?)"_s,
                   {empresa, cuenta, fecha, *valor});
}

void GuardarValorCuenta(Conexion& c, qint64 empresa, qint64 cuenta, const QDate& fecha, double valor)
{
    GuardarCuenta(c, Tabla::Patrimonial, empresa, cuenta, fecha, valor);
}

} // namespace BalanceRepo
