#pragma once

#include <QString>

// A tender, handed between the main window, the tender windows, the preview and Form 9.
class CLSLicitacion
{
public:
    QString TipoLic;         // the tender kind: "P", "R", "C", "L", "I" or "N"
    int NroLic = 0;          // the tender number
    int AnioLic = 0;         // the tender year
    QString Comitente;       // the client's ID as text
    QString FechaApertura;   // the opening date, dd/mm/yyyy
    QString TipoPres;        // how the company bids: "I", "U" or "N"
    QString NombreComitente; // the client's name
};
