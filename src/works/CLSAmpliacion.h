#pragma once

#include "common/base/Decimal.h"

#include <QString>

class QSqlRecord;

// An extension (or deduction) of a work's contract from a date on: its term in months ("P"), its amount
// with the month and year the amount refers to ("M"), or both ("A").
struct CLSAmpliacion
{
    QString Fecha; // dd/mm/yyyy
    Decimal plazo = 0;
    Decimal Monto = 0;
    QString Tipo;      // "P", "M" or "A"
    QString FechaBase; // mm/yyyy

    // From an AMPLIACION row; empty columns leave their fields as they are. A stored figure that is no
    // number within its column's range throws ErrorBaseDatos (CifraGuardada).
    void CargarDatos(const QSqlRecord& fila);
};
