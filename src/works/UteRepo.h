#pragma once

#include "common/base/Decimal.h"

#include <QList>
#include <QString>

class Conexion;

// The partners of joint-venture works: EMPRESAUTE (one row per business name, shared by every work,
// never deleted) and OBRAUTE (a work's share per partner). Written at once on the caller's connection,
// inside its transaction; a new partner takes the table's highest id plus 1.
namespace UteRepo {

struct Participacion
{
    qint32 empresa = 0; // EMPRESAUTE.ID
    QString razonSocial;
    Decimal porcentaje = 0;
    QString guardado; // a share refused, as stored (porcentaje is then 0)
    QString rechazo;  // why it was refused; empty for a share read
};

// The company's business name (EMPRESAIND).
QString RazonSocialEmpresa(Conexion& conexion, qint64 empresa);
// The partner of that exact name, 0 when there is none.
qint32 BuscarEmpresaUte(Conexion& conexion, const QString& razonSocial);
// Adds the partner company and returns its new id.
qint32 InsertarEmpresaUte(Conexion& conexion, const QString& razonSocial);
void RenombrarEmpresaUte(Conexion& conexion, qint32 empresa, const QString& razonSocial);

// The work's shares with their partners' names, as the database returns them. A stored share that is no
// number within its column's range is kept as stored, for the window to show and refuse until a figure is
// typed; in Asignado it throws ErrorBaseDatos (CifraGuardada).
QList<Participacion> Participaciones(Conexion& conexion, const QString& obra);
// The sum of the work's shares (0 without any).
Decimal Asignado(Conexion& conexion, const QString& obra);
// Whether the work has a share of the partner named so.
bool TieneParticipacion(Conexion& conexion, const QString& obra, const QString& razonSocial);

// Adds the partner's share; a partner that already has one in the work gets the sum of both.
void InsertarPorcentaje(Conexion& conexion, const QString& obra, qint32 empresa, const Decimal& porcentaje);
void ModificarPorcentaje(Conexion& conexion, const QString& obra, qint32 empresa, const Decimal& porcentaje);
void EliminarPorcentaje(Conexion& conexion, const QString& obra, qint32 empresa);
// Gives the work the shares of the works of that designation, for the partners it has no share of yet
// (so copying twice adds nothing).
void CopiarParticipaciones(Conexion& conexion, const QString& obra, const QString& designacion);

} // namespace UteRepo
