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
// brought, keeps its amount.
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

// A month as (month, year); (0, 0) is the month of an invoice with no date.
using MesAnio = QPair<int, int>;

struct FacturaGuardada
{
    qint32 id = 0;                    // the id the invoice is stored under
    std::optional<MesAnio> mesDejado; // the month a stored invoice left for another
};
// Stores the invoice: the one of that id when it exists (id > 0), else a new one with the work's next id.
FacturaGuardada GuardarFactura(Conexion& conexion, const QString& obra, qint32 id, const Factura& factura);
// The month of the invoice deleted; nothing when the work has no invoice of that id.
std::optional<MesAnio> EliminarFactura(Conexion& conexion, const QString& obra, qint32 id);

// Sets a month's amount; true when the month had no row.
bool GuardarMes(Conexion& conexion, const QString& obra, const Mes& mes);
void EliminarMes(Conexion& conexion, const QString& obra, int mes, int anio);
void EliminarMeses(Conexion& conexion, const QString& obra);
// Deletes every month of the work that is not one of these (month, year), a month or year stored that is
// no whole number in its range with them.
void ConservarMeses(Conexion& conexion, const QString& obra, const QList<QPair<int, int>>& meses);
// The months of an invoiced work made again from the monthly sums of its invoices: a month stored with its
// sum is left as it is (MONTO with it), another one takes its sum, a missing one is added. A month no
// invoice makes any more is deleted when it is one of `quitados`, the months whose invoices the user
// removed or moved; every other month is kept as stored (such as one the company data file brought).
void RehacerMeses(Conexion& conexion, const QString& obra, const QList<Mes>& sumas,
                  const QList<MesAnio>& quitados);
// Deletes the month's amount only when it is this one (to the cent): the month held one invoice only.
void EliminarMesDeMonto(Conexion& conexion, const QString& obra, int mes, int anio, const Decimal& monto);

} // namespace CertificacionesRepo
