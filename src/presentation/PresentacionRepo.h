#pragma once

#include "presentation/ReglasPresentacion.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class Conexion;

// The SQL of the presentation window: the company's presentation row of DATOSEMP (the first row whose
// TIPOTRAMITE is not 'L'), the person who files it, the communication of the bank account, and the
// specialities applied for. Every function works on the window's connection and never commits.
namespace PresentacionRepo {

// The presentation row, pinned by its rowid.
struct FilaPresentacion
{
    qint64 fila = 0;
    QString tipoTramite;
    QString tipoAct;
    QVariant tipoDoc;
    QVariant numeroDoc;
    QVariant caracter;
    QDate fechaPres;       // invalid when Null
    QDate fechaCierreEjer; // invalid when Null
};

std::optional<FilaPresentacion> LeerFila(Conexion& conexion, qint64 empresa);
// Adds the company's row with its kind only.
FilaPresentacion CrearFila(Conexion& conexion, qint64 empresa, const QString& tipoTramite,
                           const QString& tipoAct);
void GuardarCierreEjercicio(Conexion& conexion, qint64 fila, const QDate& cierre);
// "Guardar": kind, date and presenter columns.
void GuardarFila(Conexion& conexion, const FilaPresentacion& f);

// A row of PRESENTADORES.
struct Presentador
{
    QString tipoDoc;
    QString numeroDoc;
    QString apellido;
    QString nombre;
    QString caracter;
    QString tabla; // "I", "A", "R" or "T"
};
// The company's row for the document: the one acting with the capacity given, else the first.
std::optional<Presentador> LeerPresentador(Conexion& conexion, qint64 empresa, const QString& tipoDoc,
                                           const QString& numeroDoc, const QString& caracter);
// The presenter's edited name: DIRTECNICO for a technical representative (table "T"), PERSONA otherwise.
// An empty name (or one of spaces only) writes nothing: the stored one stays.
void ActualizarPresentador(Conexion& conexion, const QString& tabla, const QString& tipoDoc,
                           const QString& numeroDoc, const QString& nombre, const QString& apellido);

// The company's communication of its current bank account: its rowid, or nothing.
std::optional<qint64> ComunicacionCuenta(Conexion& conexion, qint64 empresa);
QVariant CuentaActual(Conexion& conexion, qint64 empresa); // IDCUENTA of EMPRESAIND, Null when none
struct Comunicacion
{
    QDate fecha;
    QString tipoDoc;
    QString numeroDoc;
    QString caracter;
};
void InsertarComunicacion(Conexion& conexion, qint64 cuenta, qint64 empresa, const Comunicacion& c);
void ActualizarComunicacion(Conexion& conexion, qint64 fila, const Comunicacion& c);

// What the capacity expiry date needs of the company.
struct DatosVencimiento
{
    bool sociedad = false;
    QDate vencimientoSociedad; // invalid when Null
    Decimal prorroga;          // years, maybe with a part of one; Null reads 0
    QVariant cierreEjer;
};
DatosVencimiento LeerDatosVencimiento(Conexion& conexion, qint64 empresa);
QDate UltimoBalance(Conexion& conexion, qint64 empresa); // invalid when there is none

// Whether the company has any item of equipment, whatever its class or use.
bool TieneEquipo(Conexion& conexion, qint64 empresa);

// The specialities in force, by name: ID and trimmed NOMBRE.
struct Especialidad
{
    int id;
    QString nombre;
};
QList<Especialidad> EspecialidadesVigentes(Conexion& conexion);
ReglasPresentacion::Especialidades EspecialidadesEmpresa(Conexion& conexion, qint64 empresa);
void AplicarCambios(Conexion& conexion, qint64 empresa, const ReglasPresentacion::CambiosEspecialidades& c);

// The eligibility of a speciality: rows of the council's enablement, of technical representatives who
// cover it, and the required equipment classes (all, and those the company lacks among its items
// assigned to the activity).
bool HayHabilitacion(Conexion& conexion, qint64 empresa, int especialidad);
bool HayRepTecnico(Conexion& conexion, qint64 empresa, int especialidad);
bool RequiereEquipo(Conexion& conexion, int especialidad);
bool FaltaEquipo(Conexion& conexion, qint64 empresa, int especialidad);

} // namespace PresentacionRepo
