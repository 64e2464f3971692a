#pragma once

#include "common/documentos/ReemplazoMarcas.h"

#include <QString>
#include <QStringList>
#include <memory>

// A word-processor document (DOCX) made from a template: opened in memory, filled, and saved as a new
// file; the template is never changed. Use:
//
//     DocumentoDocx documento;
//     if (!documento.Abrir(plantilla)) { ... documento.Error() ... }
//     documento.Reemplazar({{u"%QERN"_s, codigo}, {u"%CUIT"_s, cuit}},
//     DocumentoDocx::Partes::EncabezadosPrincipales); documento.EscribirEnMarcador(u"Posicion"_s, lineas);
//     documento.ProtegerFormularios(clave);
//     if (!documento.Guardar(ruta)) { ... documento.Error() ... }
//
// Placeholders are replaced as whole words, without regard to case, in one pass (see ReemplazoMarcas).
// Every failure leaves a Spanish sentence for the user in Error().
class DocumentoDocx
{
public:
    using Reemplazo = ReemplazoMarcas::Reemplazo;

    // The parts a replacement searches: the main text (body, with its tables and text boxes), or the
    // primary (default) header of every section; first-page and even-page headers and the footers never.
    enum class Partes
    {
        Cuerpo,
        EncabezadosPrincipales
    };
    enum class Vista
    {
        Normal,   // draft
        Impresion // page layout
    };

    DocumentoDocx();
    ~DocumentoDocx();
    DocumentoDocx(const DocumentoDocx&) = delete;
    DocumentoDocx& operator=(const DocumentoDocx&) = delete;

    bool Abrir(const QString& plantilla);
    const QString& Error() const;

    // Returns the number of placeholders replaced (0 when none, or on failure with Error() set).
    int Reemplazar(const QList<Reemplazo>& reemplazos, Partes partes);

    bool TieneMarcador(const QString& nombre);
    // Lines typed at a bookmark of the main text (see ParrafosEnMarcador). False when it does not exist.
    bool EscribirEnMarcador(const QString& nombre, const QStringList& lineas);

    // Only the template's form fields stay editable; the password is needed to lift the protection.
    bool ProtegerFormularios(const QString& clave);
    bool EstablecerVista(Vista vista);

    // Writes the document to a temporary file beside ruta and renames it: nothing half-written is left.
    bool Guardar(const QString& ruta);

private:
    struct Datos;
    std::unique_ptr<Datos> d;
};
