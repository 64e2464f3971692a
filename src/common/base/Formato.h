#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

class Decimal;

// The Spanish (Argentina) formats that the program imposes inside its own process: short date
// "dd/MM/yyyy", long date "dddd, d' de 'MMMM' de 'yyyy", time "HH:mm:ss", decimal ",", thousands ".",
// currency "$". The desktop's own settings are never read nor changed.
namespace Formato {

inline constexpr QChar kDecimal = u',';
inline constexpr QChar kMiles = u'.';
inline constexpr char16_t kMoneda[] = u"$";

// Makes the formats the process default (QLocale, used by Qt's own widgets). Idempotent.
void ImponerFormatos();

// The locale with Spanish names of days and months.
QLocale Regional();

QString FechaCorta(const QDate& fecha);      // 05/03/2006
QString FechaLarga(const QDate& fecha);      // domingo, 5 de marzo de 2006
QString Hora(const QTime& hora);             // 14:03:09
QString FechaHora(const QDateTime& momento); // 05/03/2006 14:03:09

// The years of the dates the program takes, in its date boxes and from the company data file alike: those
// written with four digits (two-digit years are 1930 to 2029).
inline constexpr int kPrimerAnio = 1;
inline constexpr int kUltimoAnio = 9999;

// A date typed or stored as day/month/year (one or two digits for day and month, two or four for the
// year; "/", "-" or "." between them). An invalid date when the text is not a date, or not one of a year
// from kPrimerAnio to kUltimoAnio.
QDate LeerFecha(const QString& texto);

// Figures are shown from their Decimal, rounded once, half to even, where they are written; a stored
// double comes to them through CifraGuardada or Decimal::DeDouble, never by itself.

// Number text with "," decimals and, when miles is true, "." between thousands. Rounded half to even.
QString Numero(const Decimal& valor, int decimales, bool miles = true);

// The plain text of a number: its digits without thousands grouping, a decimal comma and only the
// decimals it has (1500, 2,5, 0,5, 19999999999999,97).
QString NumeroPlano(const Decimal& valor);

// A number through a number pattern of the forms ("###,###.00", "###.###,##"): in the pattern the first
// "." is the decimal point, a "," anywhere groups thousands, "0" is a digit always printed and "#" one
// printed only when significant. The text uses the regional marks: ",5" for 0.5 with "###.###,##",
// "1.234.567,50" for 1234567.5 with "###,###,###,###.00". No decimal mark when no decimal is printed.
QString ConPatron(const Decimal& valor, QStringView patron);

// A number by a pattern of the registry's forms ("###,###0.00", "###,###,###.00"): a '0' is a digit
// always printed, a '#' one printed only when it counts; a ',' among the integer digits groups thousands
// with "."; the '.' stands for the decimal ",". Rounded half to even; a negative value leads with "-".
// So "###,###0.00" prints 1234567.5 as 1.234.567,50, -1234.5 as -1.234,50 and 0 as 0,00.
QString SegunPatron(const Decimal& valor, QStringView patron);

// The figures of the forms (capacities, amounts, a work's rating): two decimals, rounded to hundredths,
// when the value has a fraction; none otherwise. 7 → "7", 7.456 → "7,46", 7.5 → "7,50".
QString EnteroODosDecimales(const Decimal& valor);

// The pattern "###,###,###.00": thousands separated and always two decimals, with no digit before the
// decimal comma when the whole part is zero: 1125.25 → "1.125,25", 0.5 → ",50", 0 → ",00".
QString NumeroSinCeroEntero(const Decimal& valor);

} // namespace Formato
