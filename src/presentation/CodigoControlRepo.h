#pragma once

#include <QVariant>
#include <optional>

class Conexion;

// The SQL behind the control code: the sums that make up the control totals of the presentations and
// the code stored in the company's presentation row of DATOSEMP (the row whose TIPOTRAMITE is not
// 'L'; the first one when there are more). Each sum is Null when no row matched; CodigoControl::Termino
// turns it into a term.
//
//     const double t = CodigoControlRepo::TotalPresentacion(conexion, empresa);
namespace CodigoControlRepo {

// Each sum is of whole cents (SUM(CENTAVOS(x))): exact, and Null when no row matched.

// The contractual amounts of the company's works chosen for the technical capacity.
QVariant SumaObrasTecnicas(Conexion& conexion, qint64 empresa);
// The amounts of every extension of those works, whatever its kind.
QVariant SumaAmpliacionesTecnicas(Conexion& conexion, qint64 empresa);
// The contractual amounts of the works of the company's production period.
QVariant SumaObrasProduccion(Conexion& conexion, qint64 empresa);
// Every monthly certification of those works.
QVariant SumaCertificacionesProduccion(Conexion& conexion, qint64 empresa);
// Every account of the balance sheet (ESTPATRIMONIAL) or the income statement (ESTRESULTADO) at the
// closing date of the balance presented (FECHACIERREEJER of the presentation row); Null without one.
QVariant SumaBalance(Conexion& conexion, qint64 empresa);
QVariant SumaResultados(Conexion& conexion, qint64 empresa);
// The contractual amounts of the company's works in execution (one per OBRAEJECUCION row).
QVariant SumaObrasEnEjecucion(Conexion& conexion, qint64 empresa);

// Control totals: the sum of their rounded terms.
double TotalPresentacion(Conexion& conexion, qint64 empresa); // the six terms of a registration or update
double TotalLicitacion(Conexion& conexion, qint64 empresa);   // works in execution
double TotalCorrecciones(Conexion& conexion, qint64 empresa); // technical works and production works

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
