#pragma once

#include <QDate>
#include <QString>

// The rules of a request of corrections that need no database (the goods-in-use comparison is the
// presentation road's, ReglasCamino). Pure functions:
//
//     const QString nombre = ReglasCorrecciones::NombreArchivo(cuit, fecha, u"A"_s);
namespace ReglasCorrecciones {

// The corrections file's name: CUIT, "_", the stored presentation date as ddmmyyyy, "_", the kind of the
// presentation corrected ("I" or "A") and "_Reimp.txt".
QString NombreArchivo(const QString& cuit, const QDate& fechaPresentacion, const QString& tipoTramite);

} // namespace ReglasCorrecciones
