#pragma once

#include "common/base/Decimal.h"

#include <QVariant>
#include <optional>

class Conexion;

// The SQL of the checks that a presentation runs before its file: the fixed assets declared against
// account 9 ("Bienes de Uso") of the balance presented, the CUIT and registry code of the company, and
// whether it has works at all, works chosen for the technical capacity and works of the production
// period. Every value is bound; figures are read as stored figures (CifraGuardada) and summed exactly,
// nothing when no row matched.
//
//     const std::optional<Decimal> equipos = CaminoPresentacionRepo::SumaEquiposEnBalance(conexion, empresa);
namespace CaminoPresentacionRepo {

// Net values of the equipment in the balance (ENBALANCE 'S') and of the real estate. The corrections
// request compares the same sums.
std::optional<Decimal> SumaEquiposEnBalance(Conexion& conexion, qint64 empresa);
std::optional<Decimal> SumaInmuebles(Conexion& conexion, qint64 empresa);

// Whether account 9 has a row at the closing date of the presentation row (FECHACIERREEJER of the
// DATOSEMP row whose TIPOTRAMITE is not 'L'), and its SALDOHISTORICO: nothing outside when there is no
// such row (also when the presentation row has no closing date), nothing inside when the balance is Null.
std::optional<std::optional<Decimal>> CuentaBienesDeUso(Conexion& conexion, qint64 empresa);

// CUIT and CODIGOQERN of EMPRESAIND: Null when missing.
QVariant Cuit(Conexion& conexion, qint64 empresa);
QVariant CodigoQern(Conexion& conexion, qint64 empresa);
// The closing month of EMPRESAIND as Form 2A reads it (MesCierre::Guardado, the company named by its
// name): nothing when Null or empty; a text that is no month throws ErrorBaseDatos.
std::optional<int> MesCierre(Conexion& conexion, qint64 empresa);

bool TieneObras(Conexion& conexion, qint64 empresa);
bool TieneObrasTecnicas(Conexion& conexion, qint64 empresa);
bool TieneObrasProduccion(Conexion& conexion, qint64 empresa);

} // namespace CaminoPresentacionRepo
