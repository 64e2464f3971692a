#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The sworn statement of works in execution: its control code and its file name. The code's number is
// B + R: B the sum of the contractual amounts of the works chosen for the technical capacity, rounded
// half to even (0 without works); R a random part of as many digits as B has, drawn again on every
// statement.
//
//     const qint64 n = ReglasDeclaracion::NumeroControl(suma, CodigoControl::Fraccion());
//     const QString codigo = CodigoControl::Codigo(cuit, fecha, QString::number(n));
//     const QString nombre = ReglasDeclaracion::NombreArchivo(cuit, fecha);   // 3071..._05032024_IF.txt
namespace ReglasDeclaracion {

// B: the sum of cents (or a stored amount) rounded once to units, half to even; 0 for a Null sum.
qint64 Base(const QVariant& suma);
// R = round(r * 10^(L - 1)) + 1, L the number of digits of B (B = 0 has one), halves to even; r in [0, 1).
qint64 ParteAleatoria(qint64 base, double r);
// N = B + R.
qint64 NumeroControl(const QVariant& suma, double r);

// CUIT + "_" + ddmmyyyy + "_IF.txt".
QString NombreArchivo(const QString& cuit, const QDate& fecha);

} // namespace ReglasDeclaracion
