#pragma once

#include "common/base/SentenciaSqlite.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class Conexion;

// The persons of PERSONA, shared by every role a person plays (legal representative, owner and spouse,
// member, attorney, accountant, presenter): one row per document (TIPODOC, NUMERODOC), never deleted, so
// the names written last in any role are the person's names everywhere. Each role's table repeats the
// document. What every role does with a person lives here:
//
//     const PersonasRepo::Documento doc{u"DNI"_s, u"20123456"_s};
//     if (const auto p = PersonasRepo::Buscar(conexion, doc)) ... p->nombre, p->apellido
//     // adding a role: the person is added when new; an existing one keeps its names (members, attorneys,
//     // accountants) or takes the typed ones (legal representatives, owner and spouse), and takes the
//     // address a member's dialog asks
//     PersonasRepo::Agregar(conexion, {doc, nombre, apellido}, PersonasRepo::Existente::Renombrar);
//     // correcting a role's document: see CambiarDocumento and ReemplazarPresentador
//
// Every value is bound. Functions throw ErrorBaseDatos; the caller runs a change of several statements
// inside one Paso.
namespace PersonasRepo {

// The entries of every document-type list that leads to PERSONA.
QStringList TiposDocumento();

struct Documento
{
    QString tipo;
    QString numero; // without dots

    bool Completo() const { return !tipo.isEmpty() && !numero.isEmpty(); }
    bool operator==(const Documento&) const = default;
};

struct Persona
{
    QString nombre;
    QString apellido;
    QVariant domicilio;     // Null when never given
    QVariant cuil;          // Null when never given
    bool conNombres = true; // false: only rows of roles or links name the document, no names are stored
};

// A person as a role's dialog gives it.
struct DatosPersona
{
    Documento documento;
    QString nombre;
    QString apellido;
    std::optional<QString> domicilio; // given only by the roles that ask it (members); always written
    bool inscribeSoc = true;          // INSCRIBESOC 'N' on insert (every role but the accountants)
};

// Who holds a document: the one answer of every look-up, check and correction. A person is one document
// across every table that names one: its PERSONA row, else a technical representative's names
// (DIRTECNICO), else a person with no names stored when any other table names the document (a role, a
// presenter, a tender); nothing when no table does.
std::optional<Persona> Buscar(Conexion& conexion, const Documento& documento);
bool Existe(Conexion& conexion, const Documento& documento);
// A person's document changed from `anterior` to `nuevo` names another person: someone holds `nuevo`,
// and it is not `anterior` stored without its dots (the same person).
bool DeOtraPersona(Conexion& conexion, const Documento& anterior, const Documento& nuevo);

// What adding a role does with a person already stored.
enum class Existente
{
    Conservar, // the stored names stay as they are
    Renombrar  // the typed names replace the stored ones
    // Either way a given address replaces the stored one; the other columns stay.
};
// Adds the person when its document is new. Returns true when it was added.
bool Agregar(Conexion& conexion, const DatosPersona& datos, Existente existente);

// The address and the CUIL (the spouse of a sole owner), as typed.
void EscribirDomicilioYCuil(Conexion& conexion, const Documento& documento, const QString& domicilio,
                            const QString& cuil);

// A role's person corrected in its dialog: `anterior` is the document the role had. The same document
// rewrites the person's names (and the address when given). A document that no person has is a
// correction: the person takes it in every table (CorregirDocumento), then the names and the address. The
// document of another stored person is that person: with Existente::Renombrar its names (and the address
// when given) take the typed ones and both rows stay; with Conservar nothing is written. Returns what the
// new document was.
enum class Cambio
{
    MismoDocumento,
    DocumentoNuevo,
    OtraPersona
};
Cambio CambiarDocumento(Conexion& conexion, const Documento& anterior, const DatosPersona& datos,
                        Existente otraPersona);

// A person's document corrected, in whatever role: every row that names `anterior`, in every role and
// every company, takes `nuevo`. The person's rows (PERSONA, DIRTECNICO, REPLEGAL), the roles (members,
// attorneys, accountants, legal representatives and their companies, technical representatives with
// their companies, specialities, address and tenders), the owner and spouse of a sole owner, and who
// presents a company or its bank account. Another person's `nuevo` (DeOtraPersona) throws
// ErrorBaseDatos (ClaveDuplicada) and nothing moves; `anterior` without its dots takes the rows along
// (a person row under both throws the same).
void CorregirDocumento(Conexion& conexion, const Documento& anterior, const Documento& nuevo);

// A role's person replaced by another stored person in one company, the role's own row moved by the
// caller: the company's presentation rows (DATOSEMP) where `anterior` presents it in the role's capacity
// (`caracter`: "APODERADO", "REPRESENTANTE LEGAL", a member's own character) name `nuevo`. A row where the
// person presents it in another capacity stays, as every other row of either person does, in this company
// and in others; nothing of the former person goes. An empty capacity moves nothing.
void ReemplazarPresentador(Conexion& conexion, qint64 empresa, const QString& caracter,
                           const Documento& anterior, const Documento& nuevo);

// The person writes of the company data file: many rows, so the statements are prepared once. A new
// person takes every value given; a stored one takes each of NOMBRE, APELLIDO, DOMICILIO and INSCRIBESOC
// only where its stored value is not Null, and the CUIL; an empty (Null) value never blanks a stored one.
class Importacion
{
public:
    struct Fila
    {
        QVariant tipo;
        QVariant numero;
        QVariant nombre;
        QVariant apellido;
        QVariant domicilio;
        QVariant inscribeSoc;
        QVariant cuil;
    };

    explicit Importacion(Conexion& conexion);
    void Escribir(const Fila& fila);

private:
    SentenciaSqlite escribir_;
};

} // namespace PersonasRepo
