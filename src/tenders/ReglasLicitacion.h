#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

// The figures and small rules of a tender: the technical and free capacity of each speciality, the
// term as the figures count it, the opening time that "Guardar" stores and the kinds of tender.
// Pure functions: the tender window reads its boxes and rows and shows the messages. Use:
//
//     const auto c = ReglasLicitacion::Capacidades(monto, porcentaje, plazo, UnidadPlazo::Meses, false);
//     query.bindValue(u":cap"_s, c.tecnica);              // c.libre likewise
//     if (ReglasLicitacion::SuperaRestante(p, restante)) ... "El porcentaje ingresado supera al que resta"
namespace ReglasLicitacion {

enum class UnidadPlazo
{
    Dias,
    Meses
};

struct Capacidad
{
    double tecnica = 0; // C = B × p / 100
    double libre = 0;   // L, per year of the work's term
};

// The term as the figures count it: the typed term rounded to a whole number, halves to the even one;
// 0 (no free capacity) for a term that no int holds.
int PlazoEntero(double plazo);

// C and L of one speciality, computed exactly from the budget in cents and the share as typed. Days: a
// term of 365 counts as 360 and L = C / T × 30 × 12; months: L = C / T × 12. `redondear` rounds L once to
// 2 decimals, halves to even (the recomputation of all rows); otherwise L, like C always, is the exact
// figure to the 15 significant digits its column holds (the cent at 13 integer digits). A zero term
// gives a zero free capacity rather than an infinite one. A figure past 128 bits throws ErrorBaseDatos.
Capacidad Capacidades(double presupuesto, double porcentaje, double plazo, UnidadPlazo unidad,
                      bool redondear);

// The value that reaches the table: the number's text with at most 15 significant digits, read back.
double ValorGuardado(double valor);

// A new or changed percentage above what the other specialities leave, compared as decimals.
bool SuperaRestante(double porcentaje, double restante);

// The stored opening time from the hour and minute boxes: hour ":" minutes, hour ":00" when only the
// hour is typed, ":" minutes when only the minutes are; nothing (keep the stored time) when both are empty.
std::optional<QString> HoraApertura(const QString& hora, const QString& minutos);

// The hour and the (at most two) minute characters of a stored time such as "9:05".
std::pair<QString, QString> PartesHora(const QString& hora);

// Kinds of tender: the label of a code (P, R, C, L, I, N), empty for an unknown code; the labels the
// kind list offers, in order; the code of an offered label, or a null QChar.
QString EtiquetaTipo(QChar codigo);
QStringList EtiquetasOfrecidas();
QChar CodigoTipo(const QString& etiqueta);

// A tender's year or number as typed: a whole number that the tender record's 16-bit integer holds, or
// nothing.
std::optional<int> ClaveValida(const QString& texto);

// A joint-venture share as typed ("40", "33,5", "150", "-10"): its value, or the message that refuses a
// text that is not a number.
struct PorcentajeUte
{
    std::optional<double> valor;
    QString error;
};
PorcentajeUte LeerPorcentajeUte(const QString& texto);

// The shares of a joint venture are compared as the decimals they are (their sums and the remainder are
// exact: 100 - 66,66 is 33,34): a share above what remains; nothing left (the remainder 0 or below); the
// joint venture complete for its presentation (nothing left either).
bool SuperaRestanteUte(double porcentaje, double restante);
bool SinRestanteUte(double restante);
bool UteCompleta(double restante);

} // namespace ReglasLicitacion
