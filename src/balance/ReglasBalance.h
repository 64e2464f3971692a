#pragma once

#include "common/base/Decimal.h"
#include "common/base/RangosColumnas.h"

#include <QDate>
#include <QString>
#include <optional>

// The rules of the company's balances that need no window: the closing date of a new balance against the
// closing month of the company's fiscal year, the reading of typed amounts and the totals' texts.
//
//     const FechaNueva f = ReglasBalance::LeerFechaNueva(texto, Reloj::Hoy());
//     DatosMesCierre d{mesCierre, f.fecha, inscripcion, anterior, bienesUsoAnterior};
//     if (ReglasBalance::ComprobarMesCierre(d) == MesCierre::Rechazada) ...
namespace ReglasBalance {

// What the closing date typed for a new balance is.
enum class EstadoFecha
{
    Cancelada, // empty, or the placeholder left as it was: nothing is told
    NoValida,
    Futura, // later than today
    Valida
};
struct FechaNueva
{
    EstadoFecha estado;
    QDate fecha;
};
FechaNueva LeerFechaNueva(const QString& texto, const QDate& hoy);

// The last day of the closing month in the inscription's year, or in the next year when that day falls
// before the inscription.
QDate PrimerCierreRegular(int mesCierre, const QDate& inscripcion);

// What the closing-month rule needs to know of the company.
struct DatosMesCierre
{
    std::optional<int> mesCierre;             // CIERREEJER read (BalanceRepo::MesCierre); nothing if none
    QDate fecha;                              // the new closing date
    QDate inscripcion;                        // FECHAINSRPCOM; invalid when not entered
    std::optional<QDate> anterior;            // the newest balance closing before fecha
    std::optional<Decimal> bienesUsoAnterior; // account 9 of that balance, when stored
};
enum class MesCierre
{
    Aceptada,
    SinInscripcion, // the month differs and the inscription date is missing
    Rechazada
};
MesCierre ComprobarMesCierre(const DatosMesCierre& datos);

// A value cell or box read as an amount under the regional formats (Formato::LeerCifra), within the
// range of the cell or box (a line of the balance's statements unless told), rounded half to even, once,
// to the cents it is shown and stored with; the empty text is not one.
std::optional<Decimal> LeerImporte(const QString& texto,
                                   const Formato::Rango& rango = RangosColumnas::kSaldoPatrimonial.rango);

// The accounts of the balance sheet that the program works out from the equipment and real estate when
// the newest balance is saved (47 to 50): no grid shows them.
bool CuentaCalculada(qint64 cuenta);

// The message that refuses a sum of the goods in use past what the balance keeps
// (RangosColumnas::kBienesCalculados), naming the sum ("los costos de adquisición de los equipos afectados
// a la actividad") and the goods to correct ("los equipos"); empty for a sum within it.
QString SumaExcedida(const QString& suma, const QString& bienes, qint64 centavos);

// Amounts as the balance grids show them: "1.234,50", "0,00", "-300,00".
QString Importe(const Decimal& valor);

} // namespace ReglasBalance
