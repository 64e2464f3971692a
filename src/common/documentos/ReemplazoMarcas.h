#pragma once

#include <QList>
#include <QString>
#include <pugixml.hpp>

// Puts values in place of a template's placeholders ("%QERN", "%CUIT"...) in one XML part of a DOCX
// document, as the word processor's find-and-replace with "whole words" and without regard to case:
//
//     ReemplazoMarcas::Reemplazar(encabezado, {{u"%QERN"_s, codigo}, {u"%CUIT"_s, cuit}});
//
// - A placeholder is found inside each paragraph even when the word processor split it across runs
//   (spell-check marks, formatting, revision ids); the value takes the formatting of its first run.
// - Whole words: a placeholder that begins (ends) with a letter or digit is not found right after
//   (before) another letter or digit; "%CUITX" holds no "%CUIT".
// - One pass over the text: a value that itself holds a placeholder is written as given.
// - A tab or line break in a value becomes a tab or line break of the document.
// Returns the number of placeholders replaced.
namespace ReemplazoMarcas {

struct Reemplazo
{
    QString marca;
    QString valor;
};

int Reemplazar(pugi::xml_node raiz, const QList<Reemplazo>& reemplazos);

} // namespace ReemplazoMarcas
