#pragma once

#include <QDate>
#include <QString>

class GrillaConsulta;

// One property of the company, as the real estate window and its dialog hand it to each other. Amounts
// and areas stay texts in the user's notation (decimal comma, maybe thousands dots); the window reads
// them as numbers when it writes. Use:
//
//     CLSBienes b;
//     b.CargarDatos(*Grilla());   // the property selected in the list
class CLSBienes
{
public:
    qint64 id = 0;
    qint64 Provincia = 0; // PROVINCIA.CODIGOPROV
    QString nroInsc;
    QString Destino;
    QString ValorCosto;
    QString Afectado; // 'S' used in the activity, 'N' not
    int AnioAdq = 0;  // 0 for none
    int AnioConst = 0;
    QString Superficie; // empty for none
    QString SuperCub;
    QString CostoAdq;
    QString Nomenclatura;
    QDate FechaPres;
    QDate FechaBAl;
    QString ValorAmort;
    QString Gravamen; // 'S' pledged, 'N' not
    QString observacion;

    // Copies the current row of the real estate list (InmueblesRepo::Lista); a Null leaves the field at
    // its start value.
    void CargarDatos(const GrillaConsulta& datos);
};
