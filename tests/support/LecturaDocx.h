#pragma once

#include "common/documentos/ArchivoZip.h"

#include <QFile>
#include <QMap>
#include <QStringList>
#include <pugixml.hpp>

// Reading back a DOCX document the program wrote, for tests that link vorane_documentos: its parts by
// name, and each paragraph of a part as a reader sees it (a tab as "\t", a line break as "\n").
namespace LecturaDocx {

inline QMap<QString, QByteArray> Partes(const QString& ruta)
{
    QFile archivo(ruta);
    QMap<QString, QByteArray> partes;
    if (archivo.open(QIODevice::ReadOnly)) {
        for (const auto& e : ArchivoZip::Leer(archivo.readAll()).value_or(QList<ArchivoZip::Entrada>{}))
            partes[e.nombre] = e.datos;
    }
    return partes;
}

inline void LeerTexto(const pugi::xml_node& nodo, QString& texto)
{
    for (pugi::xml_node n : nodo.children()) {
        const QByteArray nombre = n.name();
        if (nombre == "w:t")
            texto += QString::fromUtf8(n.text().get());
        else if (nombre == "w:tab")
            texto += u'\t';
        else if (nombre == "w:br")
            texto += u'\n';
        else if (nombre != "w:pPr")
            LeerTexto(n, texto);
    }
}

inline QStringList Parrafos(const pugi::xml_node& raiz)
{
    QStringList parrafos;
    for (pugi::xpath_node p : raiz.select_nodes("//w:p")) {
        QString texto;
        LeerTexto(p.node(), texto);
        parrafos << texto;
    }
    return parrafos;
}

inline QStringList Parrafos(const QByteArray& xml)
{
    pugi::xml_document doc;
    doc.load_buffer(xml.constData(), std::size_t(xml.size()), pugi::parse_default | pugi::parse_ws_pcdata);
    return Parrafos(doc);
}

} // namespace LecturaDocx
