#pragma once

#include "common/personas/PersonasRepo.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class Conexion;

// The writes every role of a person in a company shares (members, attorneys, accountants): a role table
// whose rows repeat the person's document (TIPODOC, NUMERODOC) beside EMPRESA, one row per person and
// company. A role row is always addressed with its company. Use:
//
//     const RolesRepo::Rol rol{u"APODERADOS"_s, u"APODERADO"_s, {}};
//     if (RolesRepo::Agregar(conexion, rol, empresa, persona, {{u"TIPOPODER"_s, poder}, ...}) ==
//         RolesRepo::Alta::Duplicada) ... the person already holds the role in the company
//     RolesRepo::Modificar(conexion, rol, empresa, documentoAnterior, persona, campos);
//     RolesRepo::Eliminar(conexion, rol, empresa, documento);
//
// Each write is one step: a failure throws ErrorBaseDatos and leaves nothing of it.
namespace RolesRepo {

struct Rol
{
    QString tabla; // the role table
    // The capacity in which the role's person presents the company (DATOSEMP.CARACTER), whose presentation
    // rows follow the role row to another stored person's document in that company only
    // (PersonasRepo::ReemplazarPresentador): a fixed one ("APODERADO"), or the one the role row keeps in
    // a column of its own (a member's CARACTER); neither for a role that never presents (accountants). A
    // document no one holds moves every table (PersonasRepo::CorregirDocumento).
    QString caracter;
    QString columnaCaracter;
};

// The role row's own columns (the program's names, in the table's order) and their values.
using Campos = QList<QPair<QString, QVariant>>;

enum class Alta
{
    Agregada,
    Duplicada // the person already holds the role in the company: nothing written
};

// Adds the person when the document is new (a stored person keeps its names and takes a given address) and
// the company's role row.
Alta Agregar(Conexion& conexion, const Rol& rol, qint64 empresa, const PersonasRepo::DatosPersona& persona,
             const Campos& campos);

// The company's role row of document `anterior` takes the dialog's document and data; the person follows
// PersonasRepo::CambiarDocumento with the typed names written over another stored person's. A document no
// one holds is the person's corrected one: every role and company naming the old one takes it. Another
// stored person's document replaces the person in this company's role: the role row, and the company's
// presentation rows where the former presented it in the role's capacity (as the row stood before the
// change), take that person; every other row of either person stays theirs. A person who already holds
// the role in the company is refused (ErrorBaseDatos, ClaveDuplicada) and nothing is written.
PersonasRepo::Cambio Modificar(Conexion& conexion, const Rol& rol, qint64 empresa,
                               const PersonasRepo::Documento& anterior,
                               const PersonasRepo::DatosPersona& persona, const Campos& campos);

// Deletes the company's role row; the person stays.
void Eliminar(Conexion& conexion, const Rol& rol, qint64 empresa, const PersonasRepo::Documento& documento);

// The given columns of the person's first role row in any company (by company code), or nothing when
// the person holds the role nowhere: what a dialog proposes for a person it finds.
std::optional<QVariantList> DatosEnOtraEmpresa(Conexion& conexion, const Rol& rol,
                                               const PersonasRepo::Documento& documento,
                                               const QStringList& columnas);

} // namespace RolesRepo
