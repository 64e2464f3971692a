#pragma once

#include <QVariant>
#include <optional>

class Conexion;

// The SQL of the checks that a presentation runs before its file: the fixed assets declared against
// account 9 ("Bienes de Uso") of the balance presented, the CUIT and registry code of the company, and
// whether it has works at all, works chosen for the technical capacity and works of the production
// period. Every value is bound; sums are Null when no row matched.
//
//     const QVariant equipos = CaminoPresentacionRepo::SumaEquiposEnBalance(conexion, empresa);
namespace CaminoPresentacionRepo {

// Net values of the equipment in the balance (ENBALANCE 'S') and of the real estate.
QVariant SumaEquiposEnBalance(Conexion& conexion, qint64 empresa);
QVariant SumaInmuebles(Conexion& conexion, qint64 empresa);

// SALDOHISTORICO of account 9 at the closing date of the presentation row (FECHACIERREEJER of the
// DATOSEMP row whose TIPOTRAMITE is not 'L'). Nothing when there is no such account row, also when the
// presentation row has no closing date.
std::optional<QVariant> CuentaBienesDeUso(Conexion& conexion, qint64 empresa);

// CUIT and CODIGOQERN of EMPRESAIND: Null when missing.
QVariant Cuit(Conexion& conexion, qint64 empresa);
QVariant CodigoQern(Conexion& conexion, qint64 empresa);

bool TieneObras(Conexion& conexion, qint64 empresa);
bool TieneObrasTecnicas(Conexion& conexion, qint64 empresa);
bool TieneObrasProduccion(Conexion& conexion, qint64 empresa);

} // namespace CaminoPresentacionRepo
