#pragma once

#include <QString>

class GrillaConsulta;

// One bank or commercial reference of the company, as the references window and its dialog hand it to
// each other. Read from the window's list, Tipo holds the list's word ("BANCARIA", "COMERCIAL"); built by
// the dialog it holds the stored letter ('B', 'C'). Use:
//
//     CLSReferencia r;
//     r.CargarDatos(*Grilla());      // the reference selected in the list
class CLSReferencia
{
public:
    qint64 id = 0;
    QString Tipo;
    QString Nombre;
    QString Domicilio;
    qint64 Localidad = 0;
    qint64 Provincia = 0;
    QString CodigoPostal;
    QString Telefono;
    QString Email;

    // Copies the current row of the references list (ReferenciasRepo::Lista); a Null text stays null.
    void CargarDatos(const GrillaConsulta& datos);
};
