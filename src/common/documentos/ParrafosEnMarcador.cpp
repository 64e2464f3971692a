#include "common/documentos/ParrafosEnMarcador.h"

#include "common/documentos/TextoWord.h"

#include <cstring>

namespace ParrafosEnMarcador {
namespace {

bool Es(const pugi::xml_node& n, const char* nombre)
{
    return std::strcmp(n.name(), nombre) == 0;
}

pugi::xml_node Inicio(pugi::xml_node raiz, const QString& marcador)
{
    return raiz.find_node([&](pugi::xml_node n) {
        return Es(n, "w:bookmarkStart") &&
               TextoWord::Texto(n.attribute("w:name").value()).compare(marcador, Qt::CaseInsensitive) == 0;
    });
}

// The formatting of the typed text: that of the nearest run before the insertion point, else that of
// the paragraph mark (without its revision marks).
pugi::xml_node FormatoDelTexto(pugi::xml_node parrafo, pugi::xml_node despues)
{
    for (pugi::xml_node n = despues; n; n = n.previous_sibling()) {
        if (Es(n, "w:r") && n.child("w:rPr"))
            return n.child("w:rPr");
    }
    return parrafo.child("w:pPr").child("w:rPr");
}

pugi::xml_node NuevoRun(pugi::xml_node run, pugi::xml_node formato, const QString& linea)
{
    if (formato) {
        pugi::xml_node rPr = run.append_copy(formato);
        rPr.set_name("w:rPr");
        for (const char* revision : {"w:ins", "w:del", "w:moveFrom", "w:moveTo", "w:rPrChange"})
            rPr.remove_child(revision);
    }
    TextoWord::AgregarTexto(run, linea);
    return run;
}

} // namespace

bool Existe(pugi::xml_node raiz, const QString& marcador)
{
    return bool(Inicio(raiz, marcador));
}

bool Escribir(pugi::xml_node raiz, const QString& marcador, const QStringList& lineas)
{
    const pugi::xml_node inicio = Inicio(raiz, marcador);
    if (!inicio)
        return false;
    if (lineas.isEmpty())
        return true;
    const pugi::xml_attribute id = inicio.attribute("w:id");
    pugi::xml_node ancla = raiz.find_node([&](pugi::xml_node n) {
        return Es(n, "w:bookmarkEnd") && std::strcmp(n.attribute("w:id").value(), id.value()) == 0;
    });
    if (!ancla)
        ancla = inicio;

    // The insertion point: after the paragraph's child that holds the bookmark's end. A bookmark that
    // ends between paragraphs ends with the paragraph before it.
    pugi::xml_node parrafo = TextoWord::ParrafoDe(ancla);
    pugi::xml_node despues;
    if (parrafo) {
        despues = ancla;
        while (despues.parent() != parrafo)
            despues = despues.parent();
    } else if ((parrafo = ancla.previous_sibling("w:p"))) {
        despues = parrafo.last_child();
    } else if ((parrafo = ancla.next_sibling("w:p"))) {
        despues = parrafo.child("w:pPr");
    } else {
        return false;
    }

    const pugi::xml_node formato = FormatoDelTexto(parrafo, despues);
    pugi::xml_node primero =
        despues ? parrafo.insert_child_after("w:r", despues) : parrafo.prepend_child("w:r");
    NuevoRun(primero, formato, lineas.first());
    if (lineas.size() == 1)
        return true;

    const pugi::xml_node propiedades = parrafo.child("w:pPr");
    pugi::xml_node ultimo = parrafo;
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        pugi::xml_node nuevo = parrafo.parent().insert_child_after("w:p", ultimo);
        if (propiedades)
            nuevo.append_copy(propiedades).remove_child("w:sectPr");
        NuevoRun(nuevo.append_child("w:r"), formato, lineas.at(i));
        ultimo = nuevo;
    }
    // What followed the bookmark, and the section break the paragraph may end, go with the last line.
    while (pugi::xml_node siguiente = primero.next_sibling())
        ultimo.append_move(siguiente);
    if (pugi::xml_node seccion = propiedades.child("w:sectPr")) {
        pugi::xml_node destino = ultimo.child("w:pPr");
        if (pugi::xml_node cambio = destino.child("w:pPrChange"))
            destino.insert_move_before(seccion, cambio);
        else
            destino.append_move(seccion);
    }
    return true;
}

} // namespace ParrafosEnMarcador
