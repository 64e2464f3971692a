#pragma once

#include <QString>

class QSqlRecord;

// An extension (or deduction) of a work's contract from a date on: its term in months ("P"), its amount
// with the month and year the amount refers to ("M"), or both ("A").
struct CLSAmpliacion
{
    QString Fecha; // dd/mm/yyyy
    double plazo = 0;
    double Monto = 0;
    QString Tipo;      // "P", "M" or "A"
    QString FechaBase; // mm/yyyy

    // From an AMPLIACION row; empty columns leave their fields as they are.
    void CargarDatos(const QSqlRecord& fila);
};
