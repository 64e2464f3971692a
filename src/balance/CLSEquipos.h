#pragma once

#include "common/base/Decimal.h"

#include <QMap>
#include <QString>
#include <QVariantMap>
#include <optional>

class GrillaConsulta;

// One equipment item of the company, as the equipment window and its dialog hand it to each other. Its
// figures are Decimals, read once from the list (a stored value that is no number is read as none and
// noted with its message, for the dialog to refuse its box until corrected) or from the dialog's boxes. The
// values read from the list are also kept as stored: a column whose box the user did not change is written
// back exactly as it was. Use:
//
//     CLSEquipos e;
//     e.CargarDatos(*pestana->Grilla());   // the item selected in the tab's list
//     conexion.Ejecutar(sql, {e.Valor(u"MARCA"_s, e.Marca), ...});
class CLSEquipos
{
public:
    QString Designacion; // set by the dialog only for a designation added there
    QString PotenciaHP;
    QString capacidad;
    qint64 IDTipoequipo = 0; // TIPOEQUIPO.ID
    QString Marca;
    std::optional<Decimal> Modelo; // a number, none when not typed
    std::optional<Decimal> AnioAdq;
    QString Afectado;  // 'S' used in the activity, 'N' not
    QString Estadouso; // "EX", "MB", "BN" or "RG"
    QString Ubicacion;
    std::optional<Decimal> CostoBal;
    QString Tipo;
    std::optional<Decimal> Cantidad;
    std::optional<Decimal> Valorneto;
    QString Prendado;   // 'S' pledged, 'N' not
    bool Nuevo = false; // the designation was added in the dialog and is not in the catalogue yet
    QString EnBalance;  // 'S' in the balance presented, 'N' incorporated after its closing date
    QString codigo;

    // The stored value of each column read from the list, by column name, while its box is unchanged.
    QVariantMap Guardados;
    // The columns whose stored value is no figure within its range, with the message that names it and
    // the item ("... Corríjalo antes de continuar.").
    QMap<QString, QString> Rechazadas;

    // Copies the current row of the equipment list (EquiposRepo::Lista); a Null leaves the field empty.
    // A stored figure that is no number leaves its field empty too, noted in Rechazadas.
    void CargarDatos(const GrillaConsulta& datos);

    // The value to write in a column: the stored one while it is kept, else the record's.
    QVariant Valor(const QString& columna, const QVariant& nuevo) const;
};
