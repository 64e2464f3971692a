#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Consulta.h"
#include "common/base/Decimal.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

class Conexion;

// The company's balances (BALANCEEMP), their account values (ESTPATRIMONIAL, ESTRESULTADO), the chart of
// accounts (CUENTA) and the balance to present (FECHACIERREEJER of the presentation row of DATOSEMP),
// inside the window's transaction. Dates are bound as dates.
//
//     Grilla()->Consultar(conexion(), BalanceRepo::Lista(CodigoEmpresa(), eliminadas));
//     BalanceRepo::Agregar(conexion(), CodigoEmpresa(), fecha);
namespace BalanceRepo {

// --- The list of balances -------------------------------------------------------------------------

// CIERREEJER of EMPRESAIND: nothing until entered; a stored text that is no month throws ErrorBaseDatos
// naming the month and the company.
std::optional<int> MesCierre(Conexion& c, qint64 empresa);
// FECHAINSRPCOM: invalid when not entered.
QDate FechaInscripcion(Conexion& c, qint64 empresa);
// The company's balances, newest first, leaving out those of the given dates.
Consulta Lista(qint64 empresa, const QList<QDate>& excluidas = {});
// The newest balance closing before fecha, leaving out the given dates.
std::optional<QDate> BalanceAnterior(Conexion& c, qint64 empresa, const QDate& fecha,
                                     const QList<QDate>& excluidas);
bool Existe(Conexion& c, qint64 empresa, const QDate& fecha);
void Agregar(Conexion& c, qint64 empresa, const QDate& fecha);
// Removes the balance with its account values.
void Eliminar(Conexion& c, qint64 empresa, const QDate& fecha);

// --- The balance to present ------------------------------------------------------------------------

// FECHACIERREEJER of the company's presentation row; invalid when Null or without a row.
QDate FechaPresentada(Conexion& c, qint64 empresa);
// Sets it (an invalid date sets Null) on the presentation row; a row that holds that date already, or no
// date when none is given, keeps its text as stored.
void EstablecerFechaPresentada(Conexion& c, qint64 empresa, const QDate& fecha);
// Sets it, creating the row of an ordinary update ('A', 'O') when the company has none.
void MarcarPresentada(Conexion& c, qint64 empresa, const QDate& fecha);

// --- One balance ------------------------------------------------------------------------------------

enum class Tabla
{
    Patrimonial, // ESTPATRIMONIAL
    Resultado    // ESTRESULTADO
};

struct Cuenta
{
    qint64 id = 0;
    QString nombre;
};

// The accounts of each grid, in ID order.
enum class Grupo
{
    ActivoCorriente,
    ActivoNoCorriente,
    PasivoCorriente,
    PasivoNoCorriente,
    Ingresos,
    Egresos
};
QList<Cuenta> Cuentas(Conexion& c, Grupo grupo);

QDate UltimaFecha(Conexion& c, qint64 empresa);
// The stored values of a balance that its grids show, by account (a Null counts 0): the lines worked out
// from the goods in use are left out, the newest balance writing them anew on saving. A value that is no
// figure within its range is kept as stored, for its cell to show and the window to refuse.
QMap<qint64, CifraGuardada::ParaEditar> Valores(Conexion& c, Tabla tabla, qint64 empresa, const QDate& fecha);
// Account 9 ("BIENES DE USO") at that date.
std::optional<Decimal> BienesUso(Conexion& c, qint64 empresa, const QDate& fecha);

// The eight sums of equipment and real estate kept in the balance's header row, in whole cents.
struct SumasBienes
{
    qint64 netoEquipoAfec = 0;
    qint64 netoEquipoNoAfec = 0;
    qint64 costoEquipoAfec = 0;
    qint64 costoEquipoNoAfec = 0;
    qint64 netoInmAfec = 0;
    qint64 netoInmNoAfec = 0;
    qint64 costoInmAfec = 0;
    qint64 costoInmNoAfec = 0;
};
// Nothing when the company records no equipment outside the balance (no row, or only Null values).
std::optional<Decimal> NetoEquipoFueraBalance(Conexion& c, qint64 empresa);
// Each value read through CifraGuardada: one that is no number throws ErrorBaseDatos naming it and its
// item, and no sum is made.
SumasBienes CalcularSumas(Conexion& c, qint64 empresa);
void GuardarSumas(Conexion& c, qint64 empresa, const QDate& fecha, const SumasBienes& s);

// CAPITALSOCIAL (nothing when not entered); one that is no figure is kept as stored, for its box.
CifraGuardada::ParaEditar Capital(Conexion& c, qint64 empresa, const QDate& fecha);
// Writes the header: its closing date (moving the account values with it) and its capital (NULL for
// none).
void GuardarCabecera(Conexion& c, qint64 empresa, const QDate& fechaGuardada, const QDate& fechaNueva,
                     const std::optional<Decimal>& capital);

// One grid value: nothing (the text "0") removes the account's row (or adds none); any other amount is
// stored.
void GuardarCuenta(Conexion& c, Tabla tabla, qint64 empresa, qint64 cuenta, const QDate& fecha,
                   const std::optional<Decimal>& valor);
// Accounts 47 to 50: stored, 0 included; with agregar false only a row already stored takes the value. The
// row is found as the presentation file finds it, by the first 10 characters of its date.
void GuardarValorCuenta(Conexion& c, qint64 empresa, qint64 cuenta, const QDate& fecha, const Decimal& valor,
                        bool agregar);

} // namespace BalanceRepo
