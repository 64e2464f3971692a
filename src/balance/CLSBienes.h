#pragma once

#include "common/base/Decimal.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <optional>

class GrillaConsulta;

// One property of the company, as the real estate window and its dialog hand it to each other. Its
// figures are Decimals, read once from the list (a stored value that is no number is read as none and
// noted with its message, for the dialog to refuse its box until corrected) or from the dialog's boxes. The
// values read from the list are also kept as stored: a column whose box the user did not change is written
// back exactly as it was. Use:
//
//     CLSBienes b;
//     b.CargarDatos(*Grilla());   // the property selected in the list
//     conexion.Ejecutar(sql, {b.Valor(u"DESTINO"_s, b.Destino), ...});
class CLSBienes
{
public:
    qint64 id = 0;
    qint64 Provincia = 0; // PROVINCIA.CODIGOPROV
    QString nroInsc;
    QString Destino;
    std::optional<Decimal> ValorCosto;
    QString Afectado; // 'S' used in the activity, 'N' not
    std::optional<Decimal> AnioAdq;
    std::optional<Decimal> AnioConst;
    std::optional<Decimal> Superficie;
    std::optional<Decimal> SuperCub;
    QString Nomenclatura;
    QDate FechaPres;
    QDate FechaBAl;
    std::optional<Decimal> ValorAmort;
    QString Gravamen; // 'S' pledged, 'N' not
    QString observacion;

    // The stored value of each column read from the list, by column name, while its box is unchanged.
    QVariantMap Guardados;
    // The columns whose stored value is no figure within its range, with the message that names it and
    // the property ("... Corríjalo antes de continuar.").
    QMap<QString, QString> Rechazadas;

    // Copies the current row of the real estate list (InmueblesRepo::Lista); a Null leaves the field
    // empty, and so does a stored figure that is no number (noted in Rechazadas).
    void CargarDatos(const GrillaConsulta& datos);

    // The value to write in a column: the stored one while it is kept, else the record's.
    QVariant Valor(const QString& columna, const QVariant& nuevo) const;
};
