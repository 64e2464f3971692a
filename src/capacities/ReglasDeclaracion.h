#pragma once

#include "common/base/Decimal.h"

#include <QDate>
#include <QString>
#include <optional>

// The sworn statement of works in execution: its control code and its file name. The code's number is
// B + R: B the sum of the contractual amounts of the works chosen for the technical capacity, rounded
// half to even (0 without works); R a random part of as many digits as B has, drawn again on every
// statement.
//
//     const qint64 n = ReglasDeclaracion::NumeroControl(CodigoControlRepo::ObrasTecnicas(cx, empresa),
//                                                       CodigoControl::Fraccion());
//     const QString codigo = CodigoControl::Codigo(cuit, fecha, QString::number(n));
//     const QString nombre = ReglasDeclaracion::NombreArchivo(cuit, fecha);   // 3071..._05032024_IF.txt
namespace ReglasDeclaracion {

// B: the exact sum rounded once to units, half to even; 0 without works (or past what 64 bits hold).
qint64 Base(const std::optional<Decimal>& suma);
// N = B + R, R the random part of the control codes kept whole (CodigoControl::ParteAleatoriaEntera:
// round(r * 10^(L - 1)) + 1, L the number of digits of B, halves to even); r in [0, 1).
qint64 NumeroControl(const std::optional<Decimal>& suma, double r);

// CUIT + "_" + ddmmyyyy + "_IF.txt".
QString NombreArchivo(const QString& cuit, const QDate& fecha);

} // namespace ReglasDeclaracion
