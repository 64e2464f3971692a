#pragma once

#include <QString>

class QSqlRecord;

// A client (comitente) as the client dialog builds it and the work editor writes it. 0 in Provincia and
// Localidad means none chosen; id is set only when the record is read from a row.
class CLSComitente
{
public:
    QString Nombre;
    QString Domicilio;
    qint32 Provincia = 0;
    qint32 Localidad = 0;
    QString Telefono;
    qint32 id = 0;
    QString Email;

    // Fills the record from a row with the columns of COMITENTE; Null leaves a text null, a code 0.
    void CargarDatos(const QSqlRecord& fila);
};
