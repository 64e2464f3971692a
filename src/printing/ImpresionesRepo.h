#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <optional>

class Conexion;

// What the print procedures read of the company, through the caller's connection and read-only, to
// choose a form's design or to decide whether a form is printed at all.
namespace ImpresionesRepo {

// SOCIEDAD of the company's EMPRESAIND row: "S" a legal person, anything else a natural person. Throws
// ReglasVistaPrevia::ErrorDatos when the company has no row.
QString Sociedad(Conexion& conexion, qint32 empresa);

bool EnGrupo(Conexion& conexion, qint32 empresa);                 // belongs to a group
bool TieneEquipoFueraBalance(Conexion& conexion, qint32 empresa); // EQUIPOEMP with ENBALANCE 'N'
bool TieneObrasPeriodo(Conexion& conexion, qint32 empresa);       // works chosen for production
bool DuenoCasado(Conexion& conexion, qint32 empresa);             // CASADO 'S' of EMPUNIPERSONAL
bool TieneRepTecNoDueno(Conexion& conexion, qint32 empresa);      // a technical rep. not the owner
bool TieneContador(Conexion& conexion, qint32 empresa);

// The works of the covers, one per work of the production period and speciality of the work, in the
// covers' order: the speciality's name, then the work id. The cover number is the position from 1.
QStringList ObrasDeCaratulas(Conexion& conexion, qint32 empresa);

} // namespace ImpresionesRepo
