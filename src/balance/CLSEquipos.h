#pragma once

#include <QString>

class GrillaConsulta;

// One equipment item of the company, as the equipment window and its dialog hand it to each other.
// Read from the list (CargarDatos), the amounts are texts in the regional format ("1234,5"); built by
// the dialog's "Aceptar", CostoBal and Valorneto are in SQL form ("1234.5"). Use:
//
//     CLSEquipos e;
//     e.CargarDatos(*pestana->Grilla());   // the item selected in the tab's list
class CLSEquipos
{
public:
    QString Designacion; // set by the dialog only for a designation added there
    QString PotenciaHP;
    QString capacidad;
    qint64 IDTipoequipo = 0; // TIPOEQUIPO.ID
    QString Marca;
    QString Modelo;    // a number as typed, empty for none
    int AnioAdq = 0;   // 0 for none
    QString Afectado;  // 'S' used in the activity, 'N' not
    QString Estadouso; // "EX", "MB", "BN" or "RG"
    QString Ubicacion;
    QString CostoBal;
    QString Tipo;
    QString Cantidad; // empty for none
    QString Valorneto;
    QString Prendado;   // 'S' pledged, 'N' not
    bool Nuevo = false; // the designation was added in the dialog and is not in the catalogue yet
    QString EnBalance;  // 'S' in the balance presented, 'N' incorporated after its closing date
    QString codigo;

    // Copies the current row of the equipment list (EquiposRepo::Lista); a Null leaves the field empty
    // (the year 0).
    void CargarDatos(const GrillaConsulta& datos);
};
