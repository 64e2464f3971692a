#pragma once

#include "common/base/CifraGuardada.h"
#include "works/ReglasCertificacion.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Conexion;

// A work's invoices (FACTURASOBRA, numbered within the work) and monthly certified amounts
// (CERTIFICACIONOBRA, one row per month). For an invoiced work a month its invoices fall in holds their
// sum (ReglasCertificacion::SumasMensuales); a month no invoice makes, such as one the company data file
// brought, keeps its amount. An invoice stored or deleted brings the months it left and entered up to date
// in the same call, so that a commit before the window's save (a place added in the works editor) never
// keeps an invoice without the months it makes.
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

// Stores the invoice: the one of that id when it exists (id > 0), else a new one with the work's next id;
// the month it was stored in and the month it falls in are then made again as EliminarFactura makes one.
// Returns the id it is stored under.
qint32 GuardarFactura(Conexion& conexion, const QString& obra, qint32 id, const Factura& factura);
// Deletes the work's invoice of that id, when there is one, and makes the month it was stored in again from
// the invoices stored: the sum of those left in it, or no month once none is left. A month is made from the
// stored invoices only, never from what a grid shows of them; it stays as stored while one of its invoices
// holds an amount that is no figure, or while their sum is no amount a month holds (the save's check tells
// either).
void EliminarFactura(Conexion& conexion, const QString& obra, qint32 id);

// Sets a month's amount; true when the month had no row.
bool GuardarMes(Conexion& conexion, const QString& obra, const Mes& mes);
void EliminarMes(Conexion& conexion, const QString& obra, int mes, int anio);
void EliminarMeses(Conexion& conexion, const QString& obra);
// Deletes every month of the work that is not one of these (month, year), a month or year stored that is
// no whole number in its range with them.
void ConservarMeses(Conexion& conexion, const QString& obra, const QList<QPair<int, int>>& meses);
// The months of an invoiced work made again from the monthly sums of its invoices: a month stored with its
// sum is left as it is (MONTO with it), another one takes its sum, a missing one is added. A month no
// invoice makes is kept as stored (such as one the company data file brought); one whose invoices were
// removed or moved went with them (GuardarFactura, EliminarFactura).
void RehacerMeses(Conexion& conexion, const QString& obra, const QList<Mes>& sumas);

} // namespace CertificacionesRepo
