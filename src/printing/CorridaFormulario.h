#pragma once

#include "printing/DestinoImpresion.h"
#include "reports/designs/Formulario.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>
#include <optional>

class Conexion;

// The steps that every print procedure of MDLImpresiones shares: a new instance of the design per print,
// logged on to the database, its parameter fields set by position, the whole form paginated so that every
// page footer numbers its page, the pages put out on the run's destination, the folio after the last
// handed back. Nothing is caught: a failure reaches the procedure's caller.
namespace Corrida {

// The company code of the procedures' arguments as the designs take it. Throws
// ReglasVistaPrevia::ErrorDatos when the text is not a whole number.
qint32 Empresa(const QString& codigo);

// The presentation date "dd/mm/yyyy" as a date value; throws ReglasVistaPrevia::ErrorDatos when it is none.
QDate Fecha(const QString& fecha);
// The same as the text "#mm/dd/yyyy#" that Forms 1 and 11 take; a text that is no date goes as it is.
QString FechaEntreNumerales(const QString& fecha);

// A new instance of the named design, logged on to the program's database.
std::unique_ptr<Formulario> Diseno(const QString& nombre);

// Parameter field posicion (from 1) of the main report gets the value, in place of what it held.
void Parametro(Formulario& diseno, int posicion, const QVariant& valor);

// The company's presentation made (PresentacionHechaRepo), whose kind and date the design prints; none
// for a company that has made none through the program, whose presentation row's are printed.
void PresentacionHecha(Formulario& diseno, Conexion& conexion, const QString& empresa);

// Prints the whole form, its first page numbered inicio (nothing: the design's own numero), and returns
// the folio after its last. Throws ReglasVistaPrevia::ErrorDatos when folios pass 32767.
qint16 Imprimir(Formulario& diseno, DestinoImpresion& destino, std::optional<qint16> inicio);

// Prints the form from inicio and records its range as form id: the common case of a numbered form.
qint16 ImprimirYRegistrar(Formulario& diseno, DestinoImpresion& destino, qint16 inicio, Conexion& conexion,
                          int formulario);

// A reprint: folios a to b (b -1: to the end) of a form recorded from folio f, each page with its first
// print's folio. A reversed range prints nothing and the user is told.
void Reimprimir(Formulario& diseno, DestinoImpresion& destino, qint16 f, qint16 a, qint16 b);

} // namespace Corrida
