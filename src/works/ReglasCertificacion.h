#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"
#include "common/base/Dialogos.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QVariant>
#include <optional>

// The rules of a work's monthly certified amounts and invoices: the twelve months of a production
// period, the checks of a row before it is stored, and the monthly amounts of an invoiced work, which are
// the sums of its invoices. A window checks the sums its rows would give before it writes any of them:
//
//     const auto despues = ReglasCertificacion::TrasGuardar(CertificacionesRepo::Facturas(c, obra), filas);
//     if (const auto error = ComprobarSumas(SumasMensuales(despues), contrato)) ... nothing written
namespace ReglasCertificacion {

// An invoice of a work (FACTURASOBRA); id -1 or 0 in a row not stored yet.
struct Factura
{
    qint32 id = 0;
    QString numero;
    QDate fecha;
    Decimal monto = 0;
    // A stored amount that is no figure within its range, read for editing: as stored, and why it was
    // refused (monto is then 0).
    QString montoGuardado;
    QString rechazo;
};

// A month's certified amount (CERTIFICACIONOBRA).
struct Mes
{
    int mes = 0;
    int anio = 0;
    Decimal monto = 0;
    // Read for editing: a month, year or amount stored that is no figure within its range, kept as stored
    // with why (its field above is then 0); a Null month or year stays an empty text.
    CifraGuardada::ParaEditar mesLeido;
    CifraGuardada::ParaEditar anioLeido;
    CifraGuardada::ParaEditar montoLeido;
    // Read from the database: MES and ANIO exactly as stored, the row's key.
    QVariant mesGuardado;
    QVariant anioGuardado;
};

// Twelve consecutive months: from month `minic` of `ainic` to month `mfin` of `afin` (January to
// December of one year, or from a month of one year to the month before it of the next).
struct Periodo
{
    int minic = 1;
    int mfin = 12;
    int ainic = 0;
    int afin = 0;

    bool Contiene(int mes, int anio) const;
    // (month, year) of each month, in order.
    QList<QPair<int, int>> Meses() const;
};

// An amount typed in a row, as it is stored: read once and rounded half to even to cents; nothing for a
// text that is no amount.
std::optional<Decimal> MontoTecleado(const QString& texto);

// A month typed in a row, read as every month is (Formato::LeerMes, as the import takes it): "3,0" and
// "03" are 3; nothing for "+3", "3,5", "abc" or 13.
std::optional<int> MesTecleado(const QString& texto);
// A year typed in a row: digits only, a year of four digits (RangosColumnas::kAnioCertificacion); nothing
// for "+2024", "2024,0", "abc" or 13.
std::optional<int> AnioTecleado(const QString& texto);

// An invoice row as typed (date, number, amount) against the work's contract date; the message of the
// first check that fails.
std::optional<Dialogos::Mensaje> ComprobarFactura(const QString& fecha, const QString& numero,
                                                  const QString& monto, const QDate& contrato);

// A monthly amount as typed (year, month, amount) against the work's contract date.
std::optional<Dialogos::Mensaje> ComprobarCertificacion(const QString& anio, const QString& mes,
                                                        const QString& monto, const QDate& contrato);

// The work's invoices once the rows are stored over the stored ones: a row takes the place of the stored
// invoice of its id, a row of no stored invoice is added.
QList<Factura> TrasGuardar(const QList<Factura>& guardadas, const QList<Factura>& filas);

// The monthly amounts of an invoiced work, in year and month order: each month the exact sum of its
// invoices, the same in whatever order they come.
QList<Mes> SumasMensuales(const QList<Factura>& facturas);

// The first month of the work (its designation `obra`) whose sum is no certified amount that can be
// stored: a sum out of a month's range is told as a presentation tells it (SumaMensualFacturas), the
// rest as the month is written (ComprobarCertificacion). An invalid contract date checks no month
// against it.
std::optional<Dialogos::Mensaje> ComprobarSumas(const QList<Mes>& meses, const QString& obra,
                                                const QDate& contrato);

} // namespace ReglasCertificacion
