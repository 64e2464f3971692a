#pragma once

#include "common/base/Decimal.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// A row of the container: its values as texts joined by "/*/", with no quoting and no escape.
namespace FilaContenedor {

// A figure as the file writes it: "," as the decimal separator, no thousands separator, no trailing
// zeros, rounded half to even to 15 significant digits and never an exponent (1500,5 gives "1500,5", 2
// gives "2", 9999999999999,975 gives "9999999999999,98"). "" for an invalid figure.
QString TextoNumero(const Decimal& valor);

// A date stored as ISO text ("yyyy-MM-dd", optionally followed by a time after a blank or "T") as
// "dd/MM/yyyy", followed by a blank and "HH:mm:ss" when the time is not midnight. Nothing when the
// text is not such a date.
std::optional<QString> TextoFecha(const QString& iso);

// The text of a value: Null and empty give the empty text; text as stored; whole numbers in digits;
// fractions by TextoNumero (a figure column's value is checked first: see MDLGenArchivoPres). In a date
// column (esFecha) a stored date by TextoFecha, and any other value by its own type.
QString TextoValor(const QVariant& valor, bool esFecha = false);

// The same text appended to a row being built, with no text of its own.
void AgregarValor(QString& fila, const QVariant& valor, bool esFecha = false);

// Refuses, before anything is written, a value that the file cannot hold: one that contains "/*/" or
// ends in "/*" (either would split the row in the wrong place) or a character that Windows-1252
// cannot hold. `dato` names the value for the message ("EMPRESAS.RAZONSOCIAL"). Throws
// ErrorContenedor.
void ComprobarDato(QStringView valor, const QString& dato);

// The row of the given values, each checked by ComprobarDato; `datos` names them (by position).
QString Unir(const QStringList& valores, const QStringList& datos = {});

// The fields of a row, split at each "/*/": a row of n fields always gives n parts.
QStringList Separar(const QString& fila);

} // namespace FilaContenedor
