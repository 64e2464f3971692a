#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// The rules of a request of corrections that need no database: the goods-in-use comparison of the
// balance against the net values declared, and the corrections file's name. Pure functions:
//
//     double suma = ReglasCorrecciones::SinCuartoDecimal(sumaEquipos);
//     suma += ReglasCorrecciones::SinCuartoDecimal(sumaInmuebles);
//     if (!ReglasCorrecciones::BienesDeUsoCoinciden(cuentaNueve, suma)) ... // the rule fails
namespace ReglasCorrecciones {

// A sum of net values as the rule takes it: its text cut after the third decimal, nothing rounded
// (600,1239 gives 600,123; -0,0049 gives -0,004).
double SinCuartoDecimal(double valor);

// Account 9 of the balance ("Bienes de Uso") against the sum of the net values: equal when both round to
// the same cents (halves to the even cent). A balance value without decimals that differs fails at once;
// one with decimals also passes when it differs from the sum by less than 0,0001 (a difference that the
// number format would write with an exponent: float noise at the half cent, never a real amount); the
// presentation road's rule (ReglasCamino::BienesDeUsoCoinciden).
bool BienesDeUsoCoinciden(double cuentaBienesDeUso, double sumaValoresNetos);

// The corrections file's name: CUIT, "_", the stored presentation date as ddmmyyyy, "_", the kind of the
// presentation corrected ("I" or "A") and "_Reimp.txt".
QString NombreArchivo(const QString& cuit, const QDate& fechaPresentacion, const QString& tipoTramite);

} // namespace ReglasCorrecciones
