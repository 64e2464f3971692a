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
// brought, keeps its amount. On a work stored as invoiced, an invoice stored or deleted brings the months it
// left and entered up to date in the same call, so that a commit before the window's save (a place added in
// the works editor) never keeps an invoice without the months it makes; on one stored as own account
// ('C') the months are typed, and an invoice's write leaves them as they are. The type is the one stored
// when the call writes, never one a window shows.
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

// Whether the work as stored is invoiced: any type but own account ('C').
bool Facturada(Conexion& conexion, const QString& obra);

// Stores the invoice: the one of that id when it exists (id > 0), else a new one with the work's next id;
// on an invoiced work the month it was stored in and the month it falls in are then made again (RehacerMes).
// Returns the id it is stored under.
qint32 GuardarFactura(Conexion& conexion, const QString& obra, qint32 id, const Factura& factura);
// Deletes the work's invoice of that id, when there is one, and returns the month it was stored in ((0, 0)
// for an invoice with no date); on an invoiced work that month is made again (RehacerMes).
std::optional<QPair<int, int>> EliminarFactura(Conexion& conexion, const QString& obra, qint32 id);
// The month (month, year) made again from the work's stored invoices that fall in it: their sum, or no
// month once none is left. A month is made from the stored invoices only, never from what a grid shows of
// them; it stays as stored while one of its invoices holds an amount that is no figure, or while their sum
// is no amount a month holds (the save's check tells either).
void RehacerMes(Conexion& conexion, const QString& obra, const QPair<int, int>& mes);

// Sets a month's amount; true when the month had no row.
bool GuardarMes(Conexion& conexion, const QString& obra, const Mes& mes);
void EliminarMes(Conexion& conexion, const QString& obra, int mes, int anio);
// The month of that key as stored (Mes::mesGuardado, anioGuardado), whatever it holds.
void EliminarMesGuardado(Conexion& conexion, const QString& obra, const QVariant& mes, const QVariant& anio);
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
