#pragma once

#include <QString>

class QSqlRecord;

// One partner of a joint-venture work: its business name and its share of the work, in percent.
struct CLSUte
{
    QString Nombre;
    double Porcentaje = 0;

    // From a row with the columns RAZONSOCIAL and PORCENTAJE.
    void CargarDatos(const QSqlRecord& fila);
};
