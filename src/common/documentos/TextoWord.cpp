/*
 * Text comes out of pugixml as UTF-8 and goes back into w:t elements. AgregarTexto shows the order
 * the steps need: ParaXml first leaves LF as the one line break, then the text is set whole, and
 * ExpandirControles, which looks for tab and LF alone, splits it in place.
 */
#include "common/documentos/TextoWord.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace TextoWord {

QString Texto(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

void EstablecerTexto(pugi::xml_node t, const QString& texto)
{
    t.text().set(texto.toUtf8().constData());
    pugi::xml_attribute espacio = t.attribute("xml:space");
    if (!espacio)
        espacio = t.append_attribute("xml:space");
    espacio.set_value("preserve");
}

QString ParaXml(const QString& texto)
{
    QString limpio;
    limpio.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'\r') {
            limpio += u'\n';
            if (i + 1 < texto.size() && texto.at(i + 1) == u'\n')
                ++i;
        } else if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            // Both halves go in together and the index moves past the low one; on its own in the
            // next turn it would be dropped as a lone surrogate.
            limpio += c;
            limpio += texto.at(++i);
        } else if ((c.unicode() >= 0x20 || c == u'\t' || c == u'\n') && !c.isSurrogate() &&
                   c.unicode() != 0xFFFE && c.unicode() != 0xFFFF) {
            limpio += c;
        }
    }
    return limpio;
}

void ExpandirControles(pugi::xml_node t)
{
    const QString texto = Texto(t.text().get());
    if (!texto.contains(u'\t') && !texto.contains(u'\n'))
        return;
    pugi::xml_node run = t.parent();
    pugi::xml_node despues = t;
    QString trozo;
    bool primero = true;
    auto cerrarTrozo = [&] {
        // The first piece stays in t itself, even when empty: "\tA" gives an empty w:t, a w:tab
        // and a w:t with "A". A later empty piece adds no element.
        if (primero) {
            EstablecerTexto(t, trozo);
            primero = false;
        } else if (!trozo.isEmpty()) {
            despues = run.insert_child_after("w:t", despues);
            EstablecerTexto(despues, trozo);
        }
        trozo.clear();
    };
    for (const QChar c : texto) {
        if (c == u'\t' || c == u'\n') {
            cerrarTrozo();
            despues = run.insert_child_after(c == u'\t' ? "w:tab" : "w:br", despues);
        } else {
            trozo += c;
        }
    }
    // The text after the last tab or break has no control character to close it.
    cerrarTrozo();
}

void AgregarTexto(pugi::xml_node run, const QString& texto)
{
    pugi::xml_node t = run.append_child("w:t");
    EstablecerTexto(t, ParaXml(texto));
    ExpandirControles(t);
}

pugi::xml_node ParrafoDe(pugi::xml_node nodo)
{
    // The search starts at the parent, so a w:p passed in gives the paragraph around it, if there
    // is one.
    for (pugi::xml_node n = nodo.parent(); n; n = n.parent()) {
        if (std::strcmp(n.name(), "w:p") == 0)
            return n;
    }
    return {};
}

} // namespace TextoWord
