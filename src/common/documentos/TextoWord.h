#pragma once

#include <QString>
#include <pugixml.hpp>

// Small pieces shared by the operations on the XML parts of a DOCX document (WordprocessingML, prefix
// "w:"): texts in and out of pugixml, and runs of typed text.
namespace TextoWord {

QString Texto(const char* utf8);
// Sets a w:t element's text, keeping its blanks (xml:space="preserve").
void EstablecerTexto(pugi::xml_node t, const QString& texto);

// Drops what XML 1.0 cannot hold (control characters other than tab and line breaks, lone surrogates,
// U+FFFE and U+FFFF), and turns CR LF and CR into LF.
QString ParaXml(const QString& texto);

// A w:t holding tabs or line breaks becomes, in its run, w:t, w:tab and w:br elements in that order.
void ExpandirControles(pugi::xml_node t);

// Appends to a run a text in which a tab is a w:tab and a line break a w:br.
void AgregarTexto(pugi::xml_node run, const QString& texto);

// The nearest enclosing paragraph (w:p) of a node, or an empty node.
pugi::xml_node ParrafoDe(pugi::xml_node nodo);

} // namespace TextoWord
