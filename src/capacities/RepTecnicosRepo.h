#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"
#include "common/personas/PersonasRepo.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>

class Conexion;

// The technical representatives of a company: the person (DIRTECNICO, one row per document, shared by
// every company it serves), its link with the company (DIRTECNICOEMP, with the agreement), the
// specialities in which the company enables it (DIRTECNICOEMPESPEC) and its address (DOMICILIOREPTEC
// with its DOMICILIO row). Every value bound; functions throw ErrorBaseDatos; the window runs each
// representative's save inside one Paso.
namespace RepTecnicosRepo {

using Documento = PersonasRepo::Documento;

// What the window needs to compute the validity of the capacities, read when it opens.
struct DatosEmpresa
{
    bool hayFila = false;            // the company's presentation row joined with its record
    QVariant cierre;                 // FECHACIERREEJER of the presentation row
    QVariant inscripcion;            // FECHAINSRPCOM
    QVariant mesCierre;              // CIERREEJER
    QString sociedad;                // SOCIEDAD: 'S' legal person, 'N' natural person
    QVariant vencimiento;            // FECHAVENCSOC
    std::optional<Decimal> prorroga; // PRORROGAVENCSOC, years
    QString empresa;                 // the company as messages name it: "la empresa " and RAZONSOCIAL
};
DatosEmpresa LeerDatosEmpresa(Conexion& conexion, qint64 empresa);

// A representative of the company as stored.
struct Representante
{
    Documento documento; // NUMERODOC as stored (it may still hold dots)
    QString nombre;
    QString apellido;
    QString titulo;
    QString matricula; // a NULL is a null text, as in every text here
    QString universidad;
    QString representa;
    QVariant dueno;
    QVariant fechaInicio;
    CifraGuardada::ParaEditar plazo; // months; one refused shows as stored
};
// The company's representatives, by surname and first name.
QList<Representante> Representantes(Conexion& conexion, qint64 empresa);

// Gives a person a new document in DIRTECNICO and in every table that links it (the companies' links,
// their specialities, its address and the tenders it is named in), so that nothing is left under the
// old one. Throws ErrorBaseDatos (ClaveDuplicada) when another representative holds the new document.
void CambiarDocumento(Conexion& conexion, const Documento& anterior, const Documento& nuevo);

// The company's specialities of the representative, by speciality.
QList<qint64> Especialidades(Conexion& conexion, qint64 empresa, const Documento& documento);
// The professional council enables the company in that speciality.
bool Habilitada(Conexion& conexion, qint64 empresa, qint64 especialidad);
void AgregarEspecialidad(Conexion& conexion, qint64 empresa, const Documento& documento, qint64 especialidad);
void QuitarEspecialidad(Conexion& conexion, qint64 empresa, const Documento& documento, qint64 especialidad);

// The specialities in force offered to every representative, by name: id and name.
QList<QPair<qint64, QString>> EspecialidadesVigentes(Conexion& conexion);

struct Domicilio
{
    qint64 id = -1;
    QString direccion;
    QString telefono;
    QString provincia; // names, for the place picker
    QString localidad;
};
std::optional<Domicilio> DomicilioDe(Conexion& conexion, const Documento& documento);

// The person's DIRTECNICO row as stored, the values every company shows of it.
struct Tecnico
{
    QString nombre;
    QString apellido;
    QString titulo;
    QString matricula;
    QString universidad;
};
std::optional<Tecnico> TecnicoDe(Conexion& conexion, const Documento& documento);

// The person is a technical representative of the company (it has the company's link).
bool Representa(Conexion& conexion, qint64 empresa, const Documento& documento);

// The person of a natural-person company (its owner) or a member of the company.
bool EsDueno(Conexion& conexion, qint64 empresa, const Documento& documento);
bool EsIntegrante(Conexion& conexion, qint64 empresa, const Documento& documento);

// What a tab saves: a null text is written NULL.
struct Datos
{
    Documento documento;
    QString nombre;
    QString apellido;
    QString titulo;
    QString matricula;
    QString universidad;
    QString representa;           // 'S', 'N', or as stored (ValorIntacto::Marca)
    QString dueno;                // 'S', 'N' or empty (NULL)
    QVariant fechaInicio;         // a QDate, NULL, or the value stored
    std::optional<Decimal> plazo; // months, or NULL
    bool actaEnLink = true;       // the update writes the agreement (owner flag 'N')
    QString direccion;
    QString telefono;
    std::optional<qint64> provincia;
    std::optional<qint64> localidad;
};

// A person has one address row, whichever companies it serves. The rows a save writes are found from the
// documents at the save, never from what a window remembers: the address goes into the row the saved
// document has, else (a corrected document) into the representative's own row, which moves with it, else,
// with a place chosen, into a new row.

// A new representative of the company. A person already stored under the document is that person: its
// one DIRTECNICO row takes the data given (which are its stored values where the tab left them as shown).
// Returns the address id written (or -1).
qint64 Insertar(Conexion& conexion, qint64 empresa, const Datos& datos, const QList<qint64>& especialidades);

// A stored representative, under `anterior`, saved from its tab. The same document, or one nobody holds
// (a correction), is the same person: its rows follow the document everywhere, its address row with it;
// corrected to a document that has an address row of its own, the person keeps that row (the one a
// look-up shows) and the one it brought goes. Another person's document replaces the representative in
// this company only (its link, specialities, tenders and presentation rows as representative), the tab's
// data and address going to that person's own rows; the former person keeps every row of its own. Throws
// ErrorBaseDatos (ClaveDuplicada), writing nothing, when that person already represents the company.
// Returns the address id written (or -1).
qint64 Modificar(Conexion& conexion, qint64 empresa, const Documento& anterior, const Datos& datos);

// Takes the representative out of the company ("Eliminar Rep. Tec."): its link and its specialities with
// the company, and the company's presenter when it is this person. The person, its address and its links
// with other companies stay while some company keeps it; with the last link the person and its address go
// too.
void Eliminar(Conexion& conexion, qint64 empresa, const Documento& documento);

} // namespace RepTecnicosRepo
