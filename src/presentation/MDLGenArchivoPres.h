#pragma once

#include "presentation/ArchivoPresentacion.h"

#include <QSqlQuery>

// Writers of the blocks of presentation files.
namespace MDLGenArchivoPres {

// Writes every row of the query as a row of the container, from `registro` on: the query's columns
// in its order, each value by FilaContenedor::TextoValor (dates recognised by the column's declared
// type), joined by "/*/" and continued past 253 characters. The query is moved to its first row and
// left at its end; a query already at its end, or with no rows, writes nothing. `registro` is left
// at the record after the last one written, which is also returned, so callers chain it. Throws
// ErrorContenedor for a value the file cannot hold (nothing of that row is written) or a failed disk,
// ErrorBaseDatos when reading a row fails; the rows before stay written.
quint32 GrabarTabla(QSqlQuery& consulta, ArchivoPresentacion& archivo, quint32& registro);

// One block chained after record `ultimo` (the last record written so far): "<START>" at ultimo + 1,
// `nombre` at ultimo + 2, the rows through GrabarTabla from ultimo + 3 on, "<FIN>" at the record after
// the rows. `ultimo` becomes the "<FIN>" record's number, the next block's starting point, and is
// returned.
quint32 GrabarBloque(QSqlQuery& consulta, const QString& nombre, ArchivoPresentacion& archivo,
                     quint32& ultimo);

// For each column of the query, whether its declared type is a date (DATE, DATETIME), read from the
// schema of the column's table. Columns that are expressions have no declared type: false.
QList<bool> ColumnasFecha(const QSqlQuery& consulta);

} // namespace MDLGenArchivoPres
