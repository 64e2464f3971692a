#pragma once

#include "common/base/Decimal.h"

#include <QVariant>
#include <optional>

class Conexion;

// The SQL behind the control code: the sums that make up the control totals of the presentations and
// the code stored in the company's presentation row of DATOSEMP (the row whose TIPOTRAMITE is not
// 'L'; the first one when there are more). Each sum is the exact sum of the stored figures, each read as
// a stored figure (CifraGuardada), so that a balance line that ends in half a cent counts as it is; a
// figure that is no number throws ErrorBaseDatos naming it and its record. Nothing when no row matched;
// CodigoControl::Termino rounds a sum once to a term.
//
//     const Decimal t = CodigoControlRepo::TotalPresentacion(conexion, empresa);
namespace CodigoControlRepo {

// The contractual amounts of the company's works chosen for the technical capacity.
std::optional<Decimal> ObrasTecnicas(Conexion& conexion, qint64 empresa);
// The amounts of every extension of those works, whatever its kind.
std::optional<Decimal> AmpliacionesTecnicas(Conexion& conexion, qint64 empresa);
// The contractual amounts of the works of the company's production period.
std::optional<Decimal> ObrasProduccion(Conexion& conexion, qint64 empresa);
// Every monthly certification of those works.
std::optional<Decimal> CertificacionesProduccion(Conexion& conexion, qint64 empresa);
// Every account of the balance sheet (ESTPATRIMONIAL) or the income statement (ESTRESULTADO) at the
// closing date of the balance presented (FECHACIERREEJER of the presentation row); nothing without one.
std::optional<Decimal> Balance(Conexion& conexion, qint64 empresa);
std::optional<Decimal> Resultados(Conexion& conexion, qint64 empresa);
// The contractual amounts of the company's works in execution (one per OBRAEJECUCION row).
std::optional<Decimal> ObrasEnEjecucion(Conexion& conexion, qint64 empresa);

// Control totals: the sum of their rounded terms.
Decimal TotalPresentacion(Conexion& conexion, qint64 empresa); // the six terms of a registration or update
Decimal TotalLicitacion(Conexion& conexion, qint64 empresa);   // works in execution
// The code stored in the presentation row.
struct CodigoGuardado
{
    qint64 fila = 0;  // the row's rowid
    QVariant codigoB; // CODIGOB, scrambled
    QVariant validez; // VALIDEZIERIC, R as text
};
std::optional<CodigoGuardado> LeerCodigo(Conexion& conexion, qint64 empresa);
// Stores a new code: CODIGOB, MODIFICADO 'N' and VALIDEZIERIC, in the connection's write transaction.
void GuardarCodigo(Conexion& conexion, qint64 fila, const QString& codigoB, const QString& validez);

} // namespace CodigoControlRepo
