#pragma once

#include "common/base/Dialogos.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <optional>

// The rules of a work's monthly certified amounts and invoices: the twelve months of a production
// period and the checks of a row before it is stored.
namespace ReglasCertificacion {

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

// An invoice row as typed (date, number, amount) against the work's contract date; the message of the
// first check that fails.
std::optional<Dialogos::Mensaje> ComprobarFactura(const QString& fecha, const QString& numero,
                                                  const QString& monto, const QDate& contrato);

// A monthly amount as typed (year, month, amount) against the work's contract date.
std::optional<Dialogos::Mensaje> ComprobarCertificacion(const QString& anio, const QString& mes,
                                                        const QString& monto, const QDate& contrato);

} // namespace ReglasCertificacion
