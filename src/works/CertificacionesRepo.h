#pragma once

#include "common/base/CifraGuardada.h"
#include "works/ReglasCertificacion.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Conexion;

// A work's invoices (FACTURASOBRA, numbered within the work) and monthly certified amounts
// (CERTIFICACIONOBRA, one row per month). For an invoiced work the monthly amounts are always the sums of
// its invoices (ReglasCertificacion::SumasMensuales).
namespace CertificacionesRepo {

using Factura = ReglasCertificacion::Factura;
using Mes = ReglasCertificacion::Mes;

// By date and number; of the period only when given. A stored amount that is no number within its column's
// range throws ErrorBaseDatos (CifraGuardada), here and in Certificaciones; read for editing, it is kept in
// the invoice's montoGuardado and rechazo.
QList<Factura> Facturas(Conexion& conexion, const QString& obra,
                        const std::optional<ReglasCertificacion::Periodo>& periodo = std::nullopt,
                        CifraGuardada::Lectura lectura = CifraGuardada::Lectura::Estricta);
// By year and month; of the period only when given. Read for editing, a month, year or amount refused is
// kept in the month's mesLeido, anioLeido or montoLeido.
QList<Mes> Certificaciones(Conexion& conexion, const QString& obra,
                           const std::optional<ReglasCertificacion::Periodo>& periodo = std::nullopt,
                           CifraGuardada::Lectura lectura = CifraGuardada::Lectura::Estricta);

// Stores the invoice: the one of that id when it exists (id > 0), else a new one with the work's next id.
// Returns the id it is stored under.
qint32 GuardarFactura(Conexion& conexion, const QString& obra, qint32 id, const Factura& factura);
// False when the work has no invoice of that id.
bool EliminarFactura(Conexion& conexion, const QString& obra, qint32 id);

// Sets a month's amount; true when the month had no row.
bool GuardarMes(Conexion& conexion, const QString& obra, const Mes& mes);
void EliminarMes(Conexion& conexion, const QString& obra, int mes, int anio);
void EliminarMeses(Conexion& conexion, const QString& obra);
// Deletes every month of the work that is not one of these (month, year), a month or year stored that is
// no whole number in its range with them.
void ConservarMeses(Conexion& conexion, const QString& obra, const QList<QPair<int, int>>& meses);
// The work's months become exactly these: a month stored with the same amount is left as it is (MONTO
// with it), another one takes its new amount, a missing one is added, and every other month is deleted.
void GuardarMeses(Conexion& conexion, const QString& obra, const QList<Mes>& meses);
// Deletes the month's amount only when it is this one (to the cent): the month held one invoice only.
void EliminarMesDeMonto(Conexion& conexion, const QString& obra, int mes, int anio, const Decimal& monto);

} // namespace CertificacionesRepo
