#pragma once

#include "common/base/Decimal.h"
#include "common/base/FechaDelCodigo.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

class Conexion;

// The control code that a presentation carries on every printed form (as a barcode) and as the first
// record of its file: "*" + CUIT + presentation date as ddmmyyyy + a number + "*". The number is the
// company's control total T (whole amounts of its works and balance) plus a random part R.
//
// One implementation serves the three presentations that carry a code; they differ only in what they
// do with R and the number (Variante):
//
//     const Decimal t = CodigoControlRepo::TotalPresentacion(conexion, empresa);
//     const auto codigo = CalcularCodigoControl(
//         conexion, {CodigoControl::Variante::Presentacion, empresa, t, cuit, fechaPresentacion});
//     if (!codigo)
//         return; // the user has been told why
//
// The random part comes from Reloj's random source, which tests replace (Reloj::FijarAleatorio).
namespace CodigoControl {

enum class Variante
{
    // Registration and updates: R cut to 7 characters, the number is the whole part of T + R; the code
    // and R are stored in DATOSEMP, and the stored R is used again while it reproduces the stored number.
    Presentacion,
    // Certificate to bid: R as drawn, the number is the whole part of T + R; nothing stored.
    Licitacion,
    // Corrections: R as drawn, the number is T + R written whole, decimals included; nothing stored.
    Correcciones
};

// One term of a control total: the exact sum of stored figures rounded once to a whole number, halves
// to the even neighbour (2,5 gives 2, 3,5 gives 4, -5,5 gives -6). No sum (no row matched) counts 0.
Decimal Termino(const std::optional<Decimal>& suma);

// A fresh fraction r in [0, 1), single precision, from the program's random source.
float Fraccion();

// R0 = 10^(L - 1) * r + 1, where L is the number of characters of the total's text (its sign too).
Decimal ParteAleatoria(const Decimal& total, double r);
// The sworn statement's random part, the same rule kept whole: the whole number nearest to 10^(L - 1) * r
// (halves to even), plus 1.
Decimal ParteAleatoriaEntera(const Decimal& total, double r);

// The random part a registration keeps: R0's text cut to its first 7 characters and read back
// (4567,8912 gives 4567,89; 123456,78 gives 123456; 123456789 gives 1234567).
Decimal CortarParteAleatoria(const Decimal& r0);

// The number inside the code for total + parte. Presentacion and Licitacion: the sum's text up to its
// decimal comma ("-" kept when negative). Correcciones: the sum's whole text. The sum is written as the
// file writes a figure (FilaContenedor::TextoNumero: 15 significant digits).
QString Numero(const Decimal& total, const Decimal& parte, Variante variante);

// "*" + cuit + fecha as ddmmyyyy + numero + "*".
QString Codigo(const QString& cuit, const QDate& fecha, const QString& numero);

// The stored random part, when together with this total it gives again the number of the stored code
// (plain text, after the 20 characters of mark, CUIT and date). Nothing when the stored code or part
// is damaged or the number differs: a fresh part is then drawn.
std::optional<Decimal> ParteReutilizable(const QString& codigoGuardado, const QString& parteGuardada,
                                         const Decimal& total);

} // namespace CodigoControl

// What a presentation hands to CalcularCodigoControl.
struct DatosCodigoControl
{
    CodigoControl::Variante variante = CodigoControl::Variante::Presentacion;
    qint64 empresa = 0;
    Decimal total; // T, a whole number (CodigoControlRepo's totals)
    QString cuit;
    QDate fechaPresentacion;
};

// Draws R and builds the code. For a registration or update it also stores the code (scrambled) in
// CODIGOB, R in VALIDEZIERIC and 'N' in MODIFICADO of the company's presentation row, pending in the
// connection's write transaction: the presentation commits it once it goes on to write its file, with
// what it wrote before, or undoes it with them. Returns the code read back from the row. Nothing when
// the database failed or the company has no presentation row; the user has then been told, and the
// connection's whole transaction is undone.
std::optional<QString> CalcularCodigoControl(Conexion& conexion, const DatosCodigoControl& datos);
