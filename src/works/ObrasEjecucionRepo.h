#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Consulta.h"
#include "common/base/Decimal.h"

#include <QString>
#include <QVariant>
#include <optional>

class Conexion;

// The works in execution of a company (its works without end date, one line per speciality) and the
// total certification to date of each (OBRAEJECUCION: one row per work in ordinary use), inside the
// window's transaction. Every value bound.
//
//     grilla->Consultar(conexion, ObrasEjecucionRepo::Lista(empresa));
//     if (auto c = ObrasEjecucionRepo::Certificacion(conexion, obra)) ... c->montoCertificado ...
namespace ObrasEjecucionRepo {

// ESPECIALIDAD, ID, DESIGNACION, FECHAINICIO, FECHALICITACION, MONTOCONTRACTUALORIGN, PLAZOSCONTRATO,
// FECHAMONTOCONT; by speciality name. A work without speciality is not listed.
Consulta Lista(qint64 empresa);

// The extensions of a work as its grid shows them: IDAMPL, FECHAAMPL, MONTOAMPL, PLAZOAMPL, TIPOAMPL.
Consulta Ampliaciones(const QString& obra);

struct FilaCertificacion
{
    int id = 0;
    Decimal montoCertificado = 0;
    Decimal plazoCertificado = 0;
    Decimal montoRestante = 0;
    Decimal tiempoRestante = 0;
    // A remainder stored that is no figure within its range, as stored (its figure above is then 0): the
    // window shows it until the remainder is worked out again.
    QString montoRestanteGuardado;
    QString tiempoRestanteGuardado;
    // The remainders as read: nothing for a Null or a value refused.
    std::optional<Decimal> montoRestanteLeido;
    std::optional<Decimal> tiempoRestanteLeido;
    // The certified figures as read for editing (CifraGuardada::LeerParaEditar): one refused is kept as
    // stored, with why, for the window to show and the certification's dialog to refuse until retyped.
    CifraGuardada::ParaEditar montoCertificadoLeido;
    CifraGuardada::ParaEditar plazoCertificadoLeido;
};

// The contract amount and term of each work the list shows, read as figures: a stored value that is no
// number within its column's range throws ErrorBaseDatos naming it and the work.
void ComprobarObras(Conexion& conexion, qint64 empresa);

// A work's contract as stored: its amount and term read as ComprobarObras reads them (a Null counts 0),
// and its designation. Reads the connection's pending writes, so that an edited work gives its new figures.
struct Contrato
{
    Decimal monto = 0;
    Decimal plazo = 0;
    QString designacion;
};
Contrato LeerContrato(Conexion& conexion, const QString& obra);

// The work's first certification row, when it has one. Its certified figures are read as ComprobarObras
// reads, or for editing (a value refused then kept in montoCertificadoLeido and plazoCertificadoLeido);
// the remainders are always read for editing.
std::optional<FilaCertificacion>
Certificacion(Conexion& conexion, const QString& obra,
              CifraGuardada::Lectura lectura = CifraGuardada::Lectura::Estricta);
// Adds a row numbered one past the work's largest; returns the row as stored.
FilaCertificacion InsertarCertificacion(Conexion& conexion, const QString& obra, FilaCertificacion fila);
// Writes the four figures of the row.
void ModificarCertificacion(Conexion& conexion, const QString& obra, const FilaCertificacion& fila);
// Writes the remaining amount and time of the row given; one not given keeps what its column holds.
void ModificarRestante(Conexion& conexion, const QString& obra, int id, const std::optional<Decimal>& monto,
                       const std::optional<Decimal>& tiempo);
void EliminarCertificacion(Conexion& conexion, const QString& obra, int id);

// The statement's file: whether the company has a started unfinished work with a designation, and an
// unfinished work with a designation whose total certification is missing.
bool HayObrasIniciadas(Conexion& conexion, qint64 empresa);
bool HayObrasSinCertificacion(Conexion& conexion, qint64 empresa);

} // namespace ObrasEjecucionRepo
