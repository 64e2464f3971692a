#pragma once

#include "common/base/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The dates of the technical representatives' window: how long the capacities that the registry grants
// stay valid, how long an agreement with a representative lasts, and the matching of a stored title
// with the titles file. Pure functions: the window reads the inputs and shows the messages. Use:
//
//     QDate v = ReglasCapacidades::FinValidez(cierre, inscripcion, mesCierre, Reloj::Hoy());
//     v = ReglasCapacidades::TopeSociedad(v, vencimiento, prorroga);      // legal persons only
//     if (auto e = ReglasCapacidades::FinActa(inicio, meses); e && *e < v) ... warn
namespace ReglasCapacidades {

using namespace Qt::StringLiterals;

// The last day of the month of that year: days 31, 30, 29 and 28 tried in turn. Day below 28: kept.
QDate DiaValido(int dia, int mes, int anio);

// The validity end of the capacities: 18 months after the closing date of the presentation's balance,
// or, for a company inscribed in the public commerce registry this year, six months after the close
// of the current fiscal year (mesCierre 1 to 12). The year comes from a count of days (540 or 180), the
// month is six months on; a day from the 28th on is carried as the end of the month.
QDate FinValidez(const QDate& cierreEjercicio, const QDate& inscripcion, int mesCierre, const QDate& hoy);

// A legal person's validity cannot outlast the society: a V later than its expiry becomes the expiry,
// or, with a prorogation of P years, the expiry plus P × 365 days when that is earlier than V.
// prorroga: nothing or 0 for none.
QDate TopeSociedad(const QDate& fin, const QDate& vencimiento, const std::optional<Decimal>& prorroga);

// The end of an agreement started on `inicio` for `meses` months (the year from the whole days of
// meses × 30, counted exactly: 4,1 months are 123 days; the month rounded half to even). Nothing when
// the term leaves no valid month (a negative term).
std::optional<QDate> FinActa(const QDate& inicio, const Decimal& meses);

// The message that refuses the agreement's term as its box shows it: a text that is no figure within the
// term's range, or a term that leaves no month to end in; nothing for an empty box or a term taken.
std::optional<QString> RechazoPlazoActa(const QString& texto);

// The agreement leaves part of the validity uncovered: it ends strictly before V.
bool ActaNoCubre(const QDate& finActa, const QDate& finValidez);

inline const QString kAvisoActa =
    u"Con la duración del acta acuerdo no se cubre el período de validez de las capacidades."_s;

// For a stored title not found in the titles file: a title of an engineer ("IN...", two words or more)
// is matched by its second word, and by its third when it has one. Returns the position of the entry
// in `lista` (in list order), or -1.
int TituloParecido(const QStringList& lista, const QString& titulo);

// The message that refuses a title a technical representative may not hold (n: tab number 1 to 5), or
// nothing for an accepted title.
std::optional<QString> RechazoTitulo(const QString& titulo, int n);

// The new-title dialog's rule: a title that is not a university degree.
bool TituloNoEsDeGrado(const QString& titulo);

} // namespace ReglasCapacidades
