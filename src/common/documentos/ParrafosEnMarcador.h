#pragma once

#include <QString>
#include <QStringList>
#include <pugixml.hpp>

// Types lines at a bookmark of a DOCX document's body, as the word processor does when the user goes to
// the bookmark, collapses the selection to its end and types each line with a paragraph break between
// them:
//
//     ParrafosEnMarcador::Escribir(cuerpo, u"Posicion"_s, {u"Contrato Social \t1"_s, u"Balance \t12"_s});
//
// The first line goes into the bookmark's paragraph at the bookmark's end; each further line is a new
// paragraph with the same paragraph formatting (tab stops, indents), so a right tab with a dot leader
// aligns the folios; what stood after the bookmark follows the last line. A tab in a line is a tab of
// the document. The text takes the formatting of the run before the bookmark, else of the paragraph mark.
// No empty paragraph is added after the last line. Bookmark names are compared without regard to case.
namespace ParrafosEnMarcador {

bool Existe(pugi::xml_node raiz, const QString& marcador);
// False when the document has no such bookmark (nothing is written).
bool Escribir(pugi::xml_node raiz, const QString& marcador, const QStringList& lineas);

} // namespace ParrafosEnMarcador
