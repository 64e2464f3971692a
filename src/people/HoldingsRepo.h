#pragma once

#include "common/base/Consulta.h"
#include "people/MiembroGrupo.h"

#include <QString>
#include <QVariant>

class Conexion;

// The economic groups of a company (HOLDING), their members (EMPRESASHOLDING, the share of each) and the
// members' data (DATOSEMPHOLDING). The registered company is itself a member of each of its groups; an
// outside member is a company of its own (EMPRESAS kind 'U', EMPRESAIND), made anew for each group.
// Every write runs inside the window's transaction as one step.
//
//     grupos->Consultar(conexion(), HoldingsRepo::Grupos(empresa));
//     const qint64 id = HoldingsRepo::CrearGrupo(conexion(), empresa, {u"GRUPO NORTE"_s, Decimal(40), ...});
namespace HoldingsRepo {

// ID, EMPCONTROLANTE, NOMBRE and RAZONSOCIAL (the controlling member's, empty without one) of every group
// of the company.
Consulta Grupos(qint64 empresa);
// RAZONSOCIAL, PARTICIPACION, CAPITAL, CUIT, ACTPCPAL, PAIS, PROVINCIA, LOCALIDAD (names), ID, DIRECCION,
// TELEFONO and CODIGOQERN of the group's members.
Consulta Miembros(qint64 grupo);

// The registered company's name (RAZONSOCIAL of EMPRESAIND), empty without a row.
QString RazonSocial(Conexion& conexion, qint64 empresa);

struct NuevoGrupo
{
    QString Nombre;
    std::optional<Decimal> Participacion; // the company's own share
    std::optional<Decimal> Capital;
    bool Controla = false;
};

// Creates the group under the next ID, the company's membership and its member row, filled (or refreshed)
// from its name, CUIT, main activity and legal address. Returns the group's ID.
qint64 CrearGrupo(Conexion& conexion, qint64 empresa, const NuevoGrupo& grupo);
void Renombrar(Conexion& conexion, qint64 grupo, const QString& nombre);
// Deletes the group and its memberships. A group another registered company belongs to stays for it: the
// company only leaves it (and its control, if it held it).
void EliminarGrupo(Conexion& conexion, qint64 empresa, qint64 grupo);

// Adds an outside company to the group under the next company code; returns the code.
qint64 AgregarMiembro(Conexion& conexion, qint64 grupo, const MiembroGrupo& miembro);
// The share and capital of the member of the groups' list (Miembros) read for editing: a stored value
// that is no number is kept as stored, with the message that names the figure and the member.
CifraGuardada::ParaEditar Participacion(const QVariant& guardada, const QString& miembro);
CifraGuardada::ParaEditar Capital(const QVariant& guardado, const QString& miembro);

// Writes the member's data and share. The registry code is written only when the stored one is Null or
// empty; control moves to the member when ticked and is dropped when it controlled and is not ticked.
void ModificarMiembro(Conexion& conexion, qint64 grupo, qint64 id, const MiembroGrupo& miembro,
                      const QVariant& codigoQERNGuardado, bool controlaba);
// Deletes the member's membership of the group, which is left without a controller if it was the one; the
// member's row goes when no other group keeps it.
void EliminarMiembro(Conexion& conexion, qint64 grupo, qint64 id);

} // namespace HoldingsRepo
