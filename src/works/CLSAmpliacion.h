#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"

#include <QString>
#include <QVariant>

class QSqlRecord;

// An extension (or deduction) of a work's contract from a date on: its term in months ("P"), its amount
// with the month and year the amount refers to ("M"), or both ("A").
struct CLSAmpliacion
{
    QString Fecha; // dd/mm/yyyy
    // FECHAAMPL as stored ('2022-02-10T00:00:00.000' too), written back while the date is not edited; Null
    // for a date typed, written from Fecha.
    QVariant FechaGuardada;
    Decimal plazo = 0;
    Decimal Monto = 0;
    QString Tipo;      // "P", "M" or "A"
    QString FechaBase; // mm/yyyy
    // The term and the amount as read for editing: a value refused is kept as stored, with why (its figure
    // above is then 0), for the extension's dialog to show and refuse until a figure is typed.
    CifraGuardada::ParaEditar plazoLeido;
    CifraGuardada::ParaEditar montoLeido;

    // From an AMPLIACION row; empty columns leave their fields as they are. A stored figure that is no
    // number within its column's range throws ErrorBaseDatos (CifraGuardada), or, read for editing, is kept
    // in plazoLeido or montoLeido.
    void CargarDatos(const QSqlRecord& fila,
                     CifraGuardada::Lectura lectura = CifraGuardada::Lectura::Estricta);
};
