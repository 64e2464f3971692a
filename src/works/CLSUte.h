#pragma once

#include "common/base/Decimal.h"

#include <QString>

class QSqlRecord;

// One partner of a joint-venture work: its business name and its share of the work, in percent.
struct CLSUte
{
    QString Nombre;
    Decimal Porcentaje = 0;
    // A share refused, as stored, and why: the dialog shows it and refuses it until a figure is typed.
    QString Guardado;
    QString Rechazo;

    // From a row with the columns RAZONSOCIAL and PORCENTAJE; a share that is no number throws
    // ErrorBaseDatos (CifraGuardada).
    void CargarDatos(const QSqlRecord& fila);
};
