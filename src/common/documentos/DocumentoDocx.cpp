/*
 * Opens a DOCX template, edits its XML parts in memory and saves the result as a new document.
 * Abrir unzips the package and follows its relationships to the main part; it has to succeed
 * before the editing calls can find anything. Those calls work on trees that Datos::Xml parses on
 * first use and keeps, so successive edits add up. Guardar writes the kept trees over their
 * entries and zips everything, while parts never parsed keep their original bytes.
 */
#include "common/documentos/DocumentoDocx.h"

#include "common/base/ArchivoComun.h"
#include "common/documentos/ArchivoZip.h"
#include "common/documentos/ParrafosEnMarcador.h"
#include "common/documentos/ProteccionDocx.h"
#include "common/documentos/TextoWord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cstring>
#include <map>
#include <pugixml.hpp>

using namespace Qt::StringLiterals;

namespace {

// parse_ws_pcdata keeps text nodes made only of white space. Without it a run holding a single
// space would lose it, and two words would join in the saved document.
constexpr unsigned kLectura = pugi::parse_full | pugi::parse_ws_pcdata;

// Relationship types are long URIs compared only by their ending, such as "/header". The length
// check comes first so that the pointer never falls before the start of a shorter text.
bool TerminaEn(const char* texto, const char* final)
{
    const std::size_t a = std::strlen(texto), b = std::strlen(final);
    return a >= b && std::strcmp(texto + a - b, final) == 0;
}

struct EscritorXml : pugi::xml_writer
{
    QByteArray bytes;
    void write(const void* datos, std::size_t largo) override
    {
        bytes.append(static_cast<const char*>(datos), qsizetype(largo));
    }
};

// A relationship's target as a path inside the package, relative to the folder of the part it is from.
QString Resolver(const QString& carpeta, const QString& destino)
{
    // A leading "/" means the package root, and entry names carry no such slash:
    // "/word/header1.xml" becomes "word/header1.xml". Otherwise the folder goes in front and
    // cleanPath resolves any "..".
    if (destino.startsWith(u'/'))
        return destino.mid(1);
    return QDir::cleanPath(carpeta.isEmpty() ? destino : carpeta + u'/' + destino);
}

// The relationships of "word/document.xml" are in "word/_rels/document.xml.rels". For a part at
// the root, path() gives ".", which must not become part of the name.
QString RelacionesDe(const QString& parte)
{
    const QFileInfo info(parte);
    const QString carpeta = info.path() == u"."_s ? QString() : info.path() + u'/';
    return carpeta + u"_rels/"_s + info.fileName() + u".rels"_s;
}

} // namespace

struct DocumentoDocx::Datos
{
    QString plantilla;
    QString error;
    QList<ArchivoZip::Entrada> entradas;
    std::map<QString, std::unique_ptr<pugi::xml_document>> xml; // parts read so far, by name
    QString principal;                                          // word/document.xml

    qsizetype Indice(const QString& nombre) const
    {
        for (qsizetype i = 0; i < entradas.size(); ++i) {
            if (entradas.at(i).nombre == nombre)
                return i;
        }
        return -1;
    }

    // Returns false so that a caller can set the error and leave in one statement.
    bool Danada()
    {
        error = u"La plantilla \"%1\" no es un documento de Word (DOCX) válido o está dañada."_s.arg(
            QDir::toNativeSeparators(plantilla));
        return false;
    }

    // Gives null, without setting the error, when the part is absent or does not parse; each
    // caller decides what that means. The pointer stays good until Abrir replaces Datos, as the
    // map owns the tree. Only names found in entradas get into the map, which Guardar relies on.
    pugi::xml_document* Xml(const QString& nombre)
    {
        auto hallado = xml.find(nombre);
        if (hallado != xml.end())
            return hallado->second.get();
        const qsizetype i = Indice(nombre);
        if (i < 0)
            return nullptr;
        auto documento = std::make_unique<pugi::xml_document>();
        const QByteArray& bytes = entradas.at(i).datos;
        if (!documento->load_buffer(bytes.constData(), std::size_t(bytes.size()), kLectura))
            return nullptr;
        return xml.emplace(nombre, std::move(documento)).first->second.get();
    }

    // The targets of the relationships of a part whose type ends in tipo, keyed by relationship id.
    std::map<QString, QString> Relaciones(const QString& parte, const char* tipo)
    {
        std::map<QString, QString> destinos;
        pugi::xml_document* rels = Xml(RelacionesDe(parte));
        if (!rels)
            return destinos;
        const QString carpeta = QFileInfo(parte).path() == u"."_s ? QString() : QFileInfo(parte).path();
        for (pugi::xml_node r : rels->document_element().children("Relationship")) {
            // External targets are addresses outside the package, so they name no entry that Xml
            // could find.
            if (TerminaEn(r.attribute("Type").value(), tipo) &&
                std::strcmp(r.attribute("TargetMode").value(), "External") != 0)
                destinos[TextoWord::Texto(r.attribute("Id").value())] =
                    Resolver(carpeta, TextoWord::Texto(r.attribute("Target").value()));
        }
        return destinos;
    }

    QList<pugi::xml_document*> Partes(DocumentoDocx::Partes partes)
    {
        pugi::xml_document* cuerpo = Xml(principal);
        if (!cuerpo)
            return {};
        if (partes == DocumentoDocx::Partes::Cuerpo)
            return {cuerpo};
        // A section without a primary header of its own shows the previous section's: each part once.
        const auto encabezados = Relaciones(principal, "/header");
        QList<pugi::xml_document*> lista;
        QStringList vistos;
        // pugixml does not resolve namespaces: "w:" and "r:" are matched as literal text, so the
        // template has to use these usual prefixes.
        for (pugi::xpath_node ref : cuerpo->select_nodes("//w:sectPr/w:headerReference[@w:type='default']")) {
            const auto destino = encabezados.find(TextoWord::Texto(ref.node().attribute("r:id").value()));
            if (destino == encabezados.end() || vistos.contains(destino->second))
                continue;
            vistos << destino->second;
            pugi::xml_document* parte = Xml(destino->second);
            // One header that cannot be read empties the whole list and sets the error, so no
            // replacement is made in the other headers.
            if (!parte) {
                Danada();
                return {};
            }
            lista << parte;
        }
        return lista;
    }

    // An empty node means failure with the error already set; callers only test it and return.
    pugi::xml_node Ajustes()
    {
        const auto ajustes = Relaciones(principal, "/settings");
        pugi::xml_document* parte = ajustes.empty() ? nullptr : Xml(ajustes.begin()->second);
        if (!parte) {
            error = u"La plantilla \"%1\" no tiene la configuración del documento."_s.arg(
                QDir::toNativeSeparators(plantilla));
            return {};
        }
        return parte->document_element();
    }
};

DocumentoDocx::DocumentoDocx() : d(std::make_unique<Datos>()) {}

// Defaulted here and not in the class, because unique_ptr needs the complete Datos to destroy it.
DocumentoDocx::~DocumentoDocx() = default;

const QString& DocumentoDocx::Error() const
{
    return d->error;
}

bool DocumentoDocx::Abrir(const QString& plantilla)
{
    // A fresh Datos drops the previous template with its edits and error, so the same object can
    // open one document after another.
    d = std::make_unique<Datos>();
    d->plantilla = plantilla;
    ArchivoComun archivo(plantilla);
    if (!archivo.open(QIODevice::ReadOnly)) {
        d->error = QFileInfo::exists(plantilla)
                       ? u"No se pudo leer la plantilla \"%1\": %2"_s.arg(QDir::toNativeSeparators(plantilla),
                                                                          archivo.errorString())
                       : u"No se encuentra la plantilla \"%1\"."_s.arg(QDir::toNativeSeparators(plantilla));
        return false;
    }
    auto entradas = ArchivoZip::Leer(archivo.readAll());
    if (!entradas) {
        // Leer gives nothing for two reasons. A message from Falta means the library is missing;
        // an empty one means the file itself is at fault.
        d->error = ArchivoZip::Falta();
        return d->error.isEmpty() ? d->Danada() : false;
    }
    d->entradas = std::move(*entradas);

    pugi::xml_document* paquete = d->Xml(u"_rels/.rels"_s);
    if (!paquete)
        return d->Danada();
    // The package's own relationships say which part is the main one, so its name is not assumed.
    for (pugi::xml_node r : paquete->document_element().children("Relationship")) {
        if (TerminaEn(r.attribute("Type").value(), "/officeDocument"))
            d->principal = Resolver(QString(), TextoWord::Texto(r.attribute("Target").value()));
    }
    pugi::xml_document* cuerpo = d->principal.isEmpty() ? nullptr : d->Xml(d->principal);
    if (!cuerpo || !cuerpo->document_element().child("w:body"))
        return d->Danada();
    return true;
}

// Adds up the count of each part; it is also zero when Partes gives no part to search.
int DocumentoDocx::Reemplazar(const QList<Reemplazo>& reemplazos, Partes partes)
{
    int total = 0;
    for (pugi::xml_document* parte : d->Partes(partes))
        total += ReemplazoMarcas::Reemplazar(parte->document_element(), reemplazos);
    return total;
}

bool DocumentoDocx::TieneMarcador(const QString& nombre)
{
    const pugi::xml_document* cuerpo = d->Xml(d->principal);
    return cuerpo && ParrafosEnMarcador::Existe(cuerpo->document_element(), nombre);
}

bool DocumentoDocx::EscribirEnMarcador(const QString& nombre, const QStringList& lineas)
{
    // The const covers only the document object: document_element() returns a handle to the tree,
    // and the writing through it stays in the kept part for Guardar.
    const pugi::xml_document* cuerpo = d->Xml(d->principal);
    if (cuerpo && ParrafosEnMarcador::Escribir(cuerpo->document_element(), nombre, lineas))
        return true;
    d->error = u"La plantilla \"%1\" no tiene el marcador \"%2\"."_s.arg(
        QDir::toNativeSeparators(d->plantilla), nombre);
    return false;
}

bool DocumentoDocx::ProtegerFormularios(const QString& clave)
{
    const pugi::xml_node ajustes = d->Ajustes();
    if (!ajustes)
        return false;
    // Sixteen bytes filled as four 32-bit numbers from the system's generator; each call makes a
    // new salt, so the same password gives different stored values.
    QByteArray sal(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(sal.data()), 4);
    ProteccionDocx::ProtegerFormularios(ajustes, clave, sal);
    return true;
}

bool DocumentoDocx::EstablecerVista(Vista vista)
{
    const pugi::xml_node ajustes = d->Ajustes();
    if (!ajustes)
        return false;
    ProteccionDocx::EstablecerVista(ajustes, vista == Vista::Normal ? "normal" : "print");
    return true;
}

bool DocumentoDocx::Guardar(const QString& ruta)
{
    // Works on a copy of the list, so the opened entries stay as read and the document can be
    // edited further and saved again. Replacing data in place also keeps the order of the package.
    QList<ArchivoZip::Entrada> entradas = d->entradas;
    for (const auto& [nombre, documento] : d->xml) {
        EscritorXml escritor;
        // format_raw adds no indentation or line breaks, which would become extra white space
        // nodes in the text that kLectura took care to keep.
        documento->save(escritor, "", pugi::format_raw, pugi::encoding_utf8);
        entradas[d->Indice(nombre)].datos = escritor.bytes;
    }
    const QByteArray bytes = ArchivoZip::Escribir(entradas);
    // Empty bytes with a message from Falta mean that libzip is missing; empty bytes without one
    // go on to the general error below.
    if (bytes.isEmpty() && !ArchivoZip::Falta().isEmpty()) {
        d->error = ArchivoZip::Falta();
        return false;
    }
    QSaveFile archivo(ruta);
    // QSaveFile writes to a temporary file and only commit puts it in place, so a failure at any
    // of these steps leaves an existing document at ruta untouched. Empty bytes are tested first,
    // before anything is opened.
    if (bytes.isEmpty() || !archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size() ||
        !archivo.commit()) {
        d->error = u"No se pudo guardar el documento \"%1\": %2"_s.arg(QDir::toNativeSeparators(ruta),
                                                                       archivo.errorString());
        return false;
    }
    return true;
}
