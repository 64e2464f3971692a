#pragma once

#include "presentation/LectorContenedor.h"

#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

// The shape of a written container, record by record, to compare with a golden map: "" for an unwritten
// (empty) record, "<START>" and "<FIN>" for the markers, "fila" for a row (a text holding "/*/"), and any
// other text (a block name) unscrambled.
inline QStringList MapaRegistros(const QString& ruta, quint32 desde, quint32 hasta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {u"(no se puede leer el archivo)"_s};
    const QByteArray datos = archivo.readAll();
    const LectorRegistros registros(datos);
    QStringList mapa;
    for (quint32 r = desde; r <= hasta; ++r) {
        const QString texto = registros.Texto(r);
        mapa << (texto.contains(u"/*/") ? u"fila"_s : texto);
    }
    return mapa;
}
