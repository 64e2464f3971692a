#pragma once

#include "common/base/CLSElementoIndice.h"

#include <QList>
#include <QString>
#include <optional>

// The documents that may go in the paper folder handed in with a presentation, and how the ticked ones
// become the lines of the folder's index (FRMDocumentacion), without widgets. Use:
//
//     for (const FilaDocumentacion& fila : ReglasDocumentacion::Filas()) ...
//     std::optional<int> folio = ReglasDocumentacion::LeerFolio(u"12,5"_s);      // 12
//     QList<CLSElementoIndice> indice = ReglasDocumentacion::ArmarIndice(marcadas);
namespace ReglasDocumentacion {

// Where a row's index line comes from.
enum class Regla
{
    Rotulo,   // the caption up to its dots, keeping the blank before them
    Agrupado, // the caption up to "(agrupado", keeping the blank before it
    Fijo      // a text of its own
};

struct FilaDocumentacion
{
    QString casilla; // the check box's name
    QString cuadro;  // the folio box's name
    QString titulo;  // the caption before its dots
    Regla regla;
    QString fijo; // the line of a Regla::Fijo row
    bool puntos;  // the caption ends in a run of dots up to the folio column
};

// The 18 rows, from the top.
const QList<FilaDocumentacion>& Filas();

// The index line of a row whose check box shows rotulo.
QString TextoLinea(const FilaDocumentacion& fila, const QString& rotulo);

// A folio as typed: a number by the regional formats ("12,5", "1.024"), rounded half to even to a
// whole page number. Nothing when it is empty, not a number, or beyond a 32-bit page number.
std::optional<int> LeerFolio(const QString& texto);

// A ticked row: its index line and its folio as typed (already checked with LeerFolio).
struct Marcada
{
    QString texto;
    QString folio;
};

// The index lines of the ticked rows, given in row order, kept in folio order by InsertarPorFolio:
// among equal folios the later row comes first.
QList<CLSElementoIndice> ArmarIndice(const QList<Marcada>& marcadas);

} // namespace ReglasDocumentacion
