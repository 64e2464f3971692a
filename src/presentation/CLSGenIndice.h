#pragma once

#include "common/base/CLSElementoIndice.h"

#include <QList>
#include <QString>

using namespace Qt::StringLiterals;

// The index of the documents folder that goes with a presentation, as a word-processor document made
// from the template "TMPLIndiceDocAPresentar.docx": the registry code and the CUIT in the page headers,
// one line per document (its text, a tab and its first folio) at the bookmark "Posicion", protected so
// that only the template's form fields can be filled in. The document is written, under a name of its
// own, to the folder of indexes of the documents root and opened with the desktop's word processor; the
// user prints it or saves it from there. Use (one object per index):
//
//     CLSGenIndice indice;
//     indice.CargarDatos(lineas, codigoQern, cuit);
//     indice.GenerarIndice();
//
// A failure (no template, a damaged one, no bookmark, a folder that cannot be written, no word
// processor) is told to the user; nothing is left half-written.
class CLSGenIndice
{
public:
    static inline const QString kPlantilla = u"TMPLIndiceDocAPresentar.docx"_s;
    // The protection's password: the setting Documentos/ClaveIndice of the installation, else this one.
    static inline const QString kClaveAjuste = u"Documentos/ClaveIndice"_s;
    static inline const QString kClavePredeterminada = u"k2m9q3w6e1u7y5p"_s;

    // plantilla: the template's path (the templates folder's one unless given).
    explicit CLSGenIndice(QString plantilla = {});

    void CargarDatos(const QList<CLSElementoIndice>& lista, const QString& qern, const QString& cuit);
    void GenerarIndice();

    // Where the index of a company goes: "<documents root>/Índices de Documentación/<CUIT>_<ddmmyyyy>_Indice
    // .docx", with "_2", "_3"... when that name is taken, so that no index already given is replaced.
    static QString RutaNueva(const QString& cuit);

private:
    QString plantilla_;
    QList<CLSElementoIndice> lista_;
    QString qern_;
    QString cuit_;
};
