#pragma once

#include "common/base/Consulta.h"
#include "company/CLSModifReg.h"
#include "company/FilaInscripciones.h"

#include <QList>
#include <optional>

class Conexion;

// The SQL of the registrations window on its connection: the registration columns of EMPRESAIND, the
// modifications of the registry inscription (MODIFREGPUBCOM), the enabled specialities
// (ESPECHABILITADASEMP) and the other registrations (INSCREMP). The list tables have no key of their own:
// a row is found again by SQLite's row id, so two rows with the same values stay apart.
namespace InscripcionesRepo {

std::optional<FilaInscripciones> CargarFila(Conexion& conexion, qint64 empresa);
void EscribirFila(Conexion& conexion, qint64 empresa, const FilaInscripciones& fila);

// One modification and the row that holds it.
struct Modificacion
{
    qint64 fila = 0;
    CLSModifReg datos;
};
// The company's modifications, newest first.
QList<Modificacion> Modificaciones(Conexion& conexion, qint64 empresa);
// Returns the new row's id.
qint64 AgregarModificacion(Conexion& conexion, qint64 empresa, const CLSModifReg& datos);
void ModificarModificacion(Conexion& conexion, qint64 fila, const CLSModifReg& datos);
void EliminarModificacion(Conexion& conexion, qint64 fila);

// The specialities in force, by name, fields ID and NOMBRE.
Consulta Especialidades();
// The specialities in which the company is enabled, in code order.
QList<qint64> EspecialidadesHabilitadas(Conexion& conexion, qint64 empresa);
void HabilitarEspecialidad(Conexion& conexion, qint64 empresa, qint64 especialidad);
// Deletes one row of the speciality; false when the company has none.
bool DeshabilitarEspecialidad(Conexion& conexion, qint64 empresa, qint64 especialidad);

// Another registration, as the dialog's four boxes hold it.
struct OtraInscripcion
{
    QString organismo;
    QString fecha; // "dd/mm/yyyy"
    QString impuesto;
    QString numero;
};
// The company's other registrations with their row id (FILA) and the table's columns.
Consulta OtrasInscripciones(qint64 empresa);
// Returns the new row's id.
qint64 AgregarOtraInscripcion(Conexion& conexion, qint64 empresa, const OtraInscripcion& datos);
void ModificarOtraInscripcion(Conexion& conexion, qint64 fila, const OtraInscripcion& datos);
void EliminarOtraInscripcion(Conexion& conexion, qint64 fila);

} // namespace InscripcionesRepo
