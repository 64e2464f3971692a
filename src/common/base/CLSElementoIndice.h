#pragma once

#include <QString>

// One line of the index of the documents handed in with a presentation: its text and the folder page on
// which the document begins. MDLTipos::InsertarPorFolio keeps a list of them in folio order.
struct CLSElementoIndice
{
    QString texto;
    int Folio = 0;
};
