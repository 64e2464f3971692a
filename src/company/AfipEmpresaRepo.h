#pragma once

#include "common/base/Consulta.h"

#include <QStringList>

class Conexion;

// The SQL of the company's AFIP registration lists, on the registrations window's connection: its
// secondary activities (ACTIVIDADESEMP) and the taxes or regimes it is registered in (INSC_AFIP). Both
// tables are unique per company and code: a second equal pair is refused by the database
// (ErrorBaseDatos::ClaveDuplicada). Codes are bound as typed, apostrophes included.
namespace AfipEmpresaRepo {

// The company's secondary activity codes, in the table's order.
QStringList Actividades(Conexion& conexion, qint64 empresa);
void AgregarActividad(Conexion& conexion, qint64 empresa, const QString& actividad);
void ModificarActividad(Conexion& conexion, qint64 empresa, const QString& anterior, const QString& nueva);
void EliminarActividad(Conexion& conexion, qint64 empresa, const QString& actividad);

// The company's taxes with a known name: fields IMPUESTO, FECHAINSC and CODIGOAFIP.
Consulta Impuestos(qint64 empresa);
void AgregarImpuesto(Conexion& conexion, qint64 empresa, const QString& codigo, const QString& fecha);
void CambiarFechaImpuesto(Conexion& conexion, qint64 empresa, const QString& codigo, const QString& fecha);
void EliminarImpuesto(Conexion& conexion, qint64 empresa, const QString& codigo);

} // namespace AfipEmpresaRepo
