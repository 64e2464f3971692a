#pragma once

#include "common/base/Decimal.h"
#include "common/base/RangoNumerico.h"

#include <QString>
#include <QVariant>
#include <optional>

struct sqlite3_context;
struct sqlite3_value;

using namespace Qt::StringLiterals;

// The one way in of a figure read from the database: an integer, or a real through Decimal::DeDouble. A
// database edited with another tool can hold a text ("1234,12" typed with the decimal comma is kept as
// text), a blob or a value out of its column's range: such a value is never taken for 0 nor for its
// leading digits. It throws ErrorBaseDatos with a message that names the figure and the record, so the
// operation stops and nothing is written over the stored value. Use:
//
//     const Decimal monto = CifraGuardada::Leer(q.value(u"MONTOCONTRACTUALORIGN"_s),
//                                               {u"el monto contractual"_s, u"la obra " + nombre},
//                                               RangosColumnas::kMontoObra.rango)
//                               .value_or(Decimal(0));
namespace CifraGuardada {

// What a figure is and whose it is, for the message, each with its article: "el porcentaje", "la
// especialidad VIALES".
struct Nombre
{
    QString cifra;
    QString registro;
};

// The stored figure; nothing for a NULL. Throws ErrorBaseDatos (Tipo::CifraInvalida) for any value that
// is not a finite number within the range.
std::optional<Decimal> Leer(const QVariant& valor, const Nombre& nombre,
                            const Formato::Rango& rango = Formato::kFinito);

// The same, a NULL counting as 0 (a sum over no row, an amount never entered).
Decimal LeerOCero(const QVariant& valor, const Nombre& nombre,
                  const Formato::Rango& rango = Formato::kFinito);

// The message for such a value: "El valor del monto contractual guardado para la obra 12 no es un número
// válido: «abc». Corríjalo antes de continuar." A number outside the range is said to be so, with the
// range: "… está fuera de rango: «100000000000000000000». Debe ser un número de -9.999.999.999.999,99 a
// 9.999.999.999.999,99. Corríjalo antes de continuar.", and a fraction where a whole number goes to be no
// whole number: "… no es un número entero: «3,5». Debe ser un número entero de 1 a 12. …"
QString Mensaje(const QVariant& valor, const Nombre& nombre, const Formato::Rango& rango = Formato::kFinito);

// A stored figure that a window edits, read as Leer reads it, except that a value refused is kept for the
// window to show: the window opens, its box or cell shows the value as stored, and the box's own check
// refuses that text until a figure is typed. Use:
//
//     const auto plazo = CifraGuardada::LeerParaEditar(q.value(u"PLAZO"_s), {u"el plazo"_s, registro},
//                                                      RangosColumnas::kPlazoIntegrante.rango);
//     TXTPlazo->setText(plazo.Texto());
// How a repository takes a stored figure that its column refuses: as an error (Leer), or kept as stored
// for the window that edits it to show and correct (LeerParaEditar).
enum class Lectura
{
    Estricta,
    ParaEditar
};

struct ParaEditar
{
    std::optional<Decimal> cifra; // nothing for a Null or a value refused
    QString guardado;             // a value refused, as stored (ComoSeGuardo); empty otherwise
    QString mensaje;              // why it was refused (Mensaje); empty otherwise

    bool Rechazado() const { return !mensaje.isEmpty(); }
    // What the box shows: the figure with its own decimals and no thousands (Formato::NumeroPlano), or
    // with the given ones, the value refused as stored, or nothing for a Null.
    QString Texto(std::optional<int> decimales = std::nullopt) const;
};
ParaEditar LeerParaEditar(const QVariant& valor, const Nombre& nombre,
                          const Formato::Rango& rango = Formato::kFinito);
// As the repository is told: Leer (a value refused throws) or LeerParaEditar.
ParaEditar LeerSegun(Lectura lectura, const QVariant& valor, const Nombre& nombre,
                     const Formato::Rango& rango = Formato::kFinito);

// The stored value as the message quotes it and a box that edits it shows it, one way everywhere: a number
// the program can hold with every digit it has ("1234,567", "100000000000000000000"), one past it with an
// exponent ("1e+300"), any other value as stored ("abc", "inf", "datos binarios").
QString ComoSeGuardo(const QVariant& valor);

// The same, "" for NULL.
QString EnCaja(const QVariant& valor);

// A company as the messages name it, by the name the windows show: "la empresa CONSTRUCTORA DEL SUR S.A.";
// by its code when it has none.
QString Empresa(const QVariant& razonSocial, qint64 codigo);

// "de" before a figure's name, "de el" contracted as Spanish writes it: "del monto contractual", "de la
// capacidad técnica".
QString De(const QString& cifra);

// For the program's SQL functions: the figure an argument holds, as Leer reads it; nothing for a NULL.
// A text, a blob or a value not held exactly sets the call's error (SQLITE_MISMATCH, a Spanish message
// naming the value) and gives an invalid Decimal.
std::optional<Decimal> DeArgumento(sqlite3_context* contexto, sqlite3_value* valor);
// Sets the call's error for a result past what the program calculates.
void FueraDeAlcance(sqlite3_context* contexto);

} // namespace CifraGuardada
