#pragma once

#include "common/base/CLSElementoIndice.h"

#include <QDate>
#include <QList>
#include <QString>

// Small conversions used by every window: typed text to stored values, date texts, words of titles,
// the ordering of index elements and the character scrambler of the registry's files.
// Pure functions: no state, no database, no messages.
namespace MDLTipos {

// Filters: each walks the text from its first character to its last and builds a new text.
QString EscaparComillas(const QString& texto);
QString NumeroASql(const QString& numero);
QString QuitarPuntos(const QString& texto);
QString QuitarPuntosDocumento(const QString& documento);
QString PuntoAComa(const QString& texto);
QString LimpiarFecha(const QString& fecha);
QString ExtraerMayusculas(const QString& texto);

// Dates read with the program's regional formats (day first, "/"). A text that is not a date gives an
// empty text (FormatearFecha, FechaAAAAMMDD) or an invalid date (FechaDesdeDDMMAAAA): callers check.
QString FormatearFecha(const QString& fecha);
QString FechaSql(const QString& fecha);
QString FechaAAAAMMDD(const QString& fecha);
QDate FechaDesdeDDMMAAAA(const QString& texto);

// Words of a title, separated by blanks or dots. Both trim the caller's text in place.
int ContarPalabras(QString& texto);
QString ObtenerPalabra(QString& texto, int n);

// Inserts an index line before the first one whose folio is equal or greater (so, among equal folios,
// the line inserted last comes first), or at the end.
void InsertarPorFolio(const CLSElementoIndice& elemento, QList<CLSElementoIndice>& coleccion);

// The keyless scrambler: code * factor mod 256 on the Windows-1252 code of each character.
// A character outside Windows-1252 is returned unchanged (writers refuse such texts beforehand).
QChar CodificarCaracter(QChar c);
QChar DecodificarCaracter(QChar c);
QString CodificarTexto(const QString& texto);
QString DecodificarTexto(const QString& texto);

// The same map on raw bytes, for readers and writers that work on Windows-1252 bytes.
unsigned char CodificarByte(unsigned char b);
unsigned char DecodificarByte(unsigned char b);

} // namespace MDLTipos
