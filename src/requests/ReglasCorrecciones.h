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
//     if (!ReglasCamino::BienesDeUsoCoinciden(cuentaNueve, suma)) ... // the presentation road's rule
namespace ReglasCorrecciones {

// A sum of net values as the rule takes it: its text cut after the third decimal, nothing rounded
// (600,1239 gives 600,123; -0,0049 gives -0,004).
double SinCuartoDecimal(double valor);

// The corrections file's name: CUIT, "_", the stored presentation date as ddmmyyyy, "_", the kind of the
// presentation corrected ("I" or "A") and "_Reimp.txt".
QString NombreArchivo(const QString& cuit, const QDate& fechaPresentacion, const QString& tipoTramite);

} // namespace ReglasCorrecciones
