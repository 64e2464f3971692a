#pragma once

#include <QVariant>

// The columns of the company's EMPRESAIND row that the registrations window edits: the first inscription
// in the public commerce registry, AFIP, gross income, IERIC and the professional council. The boxes
// write into it when the user leaves them; "Guardar" writes it back. A NULL column is an invalid
// QVariant; dates are ISO text.
struct FilaInscripciones
{
    QVariant regPubComercio; // REGPUBCOMERCIO, province code
    QVariant fechaInsRpCom;  // FECHAINSRPCOM
    QVariant numInsRpCom;    // NUMINSRPCOM
    QVariant numFolioRpCom;  // NUMFOLIORPCOM
    QVariant numLibroRpCom;  // NUMLIBRORPCOM
    QVariant agenciaAfip;    // AGENCIAAFIP
    QVariant cuit;           // CUIT
    QVariant codActPcpal;    // CODACTPCPALAFIP
    QVariant ingBrutos;      // INGBRUTOS
    QVariant fechaInscIb;    // FECHAINSCIB
    QVariant ieric;          // IERIC
    QVariant fechaInscIeric; // FECHAINSCIERIC
    QVariant nroInscConsejo; // NROINSCCONSEJO
};
