#pragma once

#include "common/base/Consulta.h"
#include "common/base/Decimal.h"
#include "common/registros/CLSList.h"

#include <QDate>
#include <QSqlRecord>
#include <optional>

class CLSObra;
class Conexion;

// The works of a company (OBRA, its link OBRAEMP and its speciality ESPECOBRA), inside the caller's
// transaction. Work ids are texts: the company code, "_", a 7-digit sequence, the contract date ddmmyyyy.
//
//     Grilla()->Consultar(conexion(), ObrasRepo::Lista(CodigoEmpresa()));
//     const QString id = ObrasRepo::CrearObra(conexion, empresa, contrato);   // OBRA and OBRAEMP rows
namespace ObrasRepo {

// The company's works by name, as the works list shows them: ID, DESIGNACION, the dates, amount, type and
// term of OBRA, the client's name and address (COMITENTE, DOMICILIO) and the locality's province
// (NOMBREPROV).
Consulta Lista(qint64 empresa);

// One work with the names of its country, province and locality (NOMBREPAIS, NOMBREPROV, NOMBRELOC);
// an empty record when it does not exist.
QSqlRecord LeerObra(Conexion& conexion, const QString& id);
// Whether the work has joint-venture partners.
bool EnUte(Conexion& conexion, const QString& id);

// The next sequence of the company's work ids (1 for its first work). Throws ErrorBaseDatos when the
// company already holds the last sequence an id can carry.
int SiguienteSecuencia(Conexion& conexion, qint64 empresa);
// Inserts a new work with only its id and contract date, and its link to the company; returns the id.
QString CrearObra(Conexion& conexion, qint64 empresa, const QDate& contrato);

// The name of another stored work (of any company) with that contract amount, if any.
std::optional<QString> ObraConMonto(Conexion& conexion, const Decimal& monto, const QString& excepto);

// Writes the editor's record (codes of country, province and locality as text, "-1" for none). A
// province, locality or client of -1 leaves the stored one; a rating of -1 is written as Null.
void ActualizarObra(Conexion& conexion, const CLSObra& obra);

// The specialities in force, by name (a list of CLsInfoEspec).
CLSList Especialidades(Conexion& conexion);
// The speciality of the work's first ESPECOBRA row.
std::optional<qint64> EspecialidadObra(Conexion& conexion, const QString& id);
// Sets the speciality of the work's first ESPECOBRA row, or adds the row at 100 %.
void GuardarEspecialidadObra(Conexion& conexion, const QString& id, qint64 especialidad);

} // namespace ObrasRepo
