#pragma once

#include "common/base/Consulta.h"
#include "works/ReglasCertificacion.h"

#include <QDate>
#include <optional>

class Conexion;

// The company's production period (PERIODOPRODUCCION, one row with ID 1) and the works it counts
// (OBRAPERPRODUCCION), inside the window's transaction. Dates are compared on their day (ISO text).
//
//     grilla->Consultar(conexion, ProduccionRepo::ObrasCincoAnios(empresa, desde));
//     if (ProduccionRepo::TieneCertificacion(conexion, obra, periodo)) ...
namespace ProduccionRepo {

inline constexpr int kIdPeriodo = 1;

// The stored period, when the company has one with its start.
std::optional<ReglasCertificacion::Periodo> LeerPeriodo(Conexion& conexion, qint64 empresa);
// The stored period's start and end months and years as another tool would show them ("2023,6", "abc"),
// for the boxes when LeerPeriodo refuses them; empty texts when there is no row.
QStringList TextosPeriodo(Conexion& conexion, qint64 empresa);
// Writes the period row (a new one or over the stored one).
void GuardarPeriodo(Conexion& conexion, qint64 empresa, const ReglasCertificacion::Periodo& periodo);

// The company's works started after desde, unfinished, finished on or after it, or with a monthly
// certification in its month or later; earliest start first. ID, DESIGNACION, FECHAINICIO,
// FECHAFINALIZACION, MONTOCONTRACTUALORIGN, FECHACONTRATO.
Consulta ObrasCincoAnios(qint64 empresa, const QDate& desde);

// The works stored for the period, by name (the columns above and TIPOOBRA).
Consulta ObrasGuardadas(qint64 empresa);
// The company's works that overlap the period: started within it, finished within it, running through
// it, or with a monthly certification inside it.
Consulta ObrasCandidatas(qint64 empresa, const ReglasCertificacion::Periodo& periodo);

// Whether the work has a monthly certification inside the period.
bool TieneCertificacion(Conexion& conexion, const QString& obra, const ReglasCertificacion::Periodo& periodo);

// A work already in the period stays there once.
void AgregarObra(Conexion& conexion, qint64 empresa, const QString& obra);
void QuitarObra(Conexion& conexion, qint64 empresa, const QString& obra);
void QuitarObras(Conexion& conexion, qint64 empresa);

} // namespace ProduccionRepo
