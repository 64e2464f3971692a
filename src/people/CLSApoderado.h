#pragma once

#include "common/personas/PersonasRepo.h"

#include <QString>

class GrillaConsulta;

// One attorney of the company, as the attorneys' list and its dialog hand it to each other: the person,
// the scope of the power, Representa 'S' or 'N' and the expiry date "dd/mm/yyyy" (empty when the power
// has none). Use:
//
//     CLSApoderado a;
//     a.CargarDatos(*Grilla());      // the attorney selected in the list
class CLSApoderado
{
public:
    QString NroDoc;
    QString TipoDoc;
    QString Nombre;
    QString Apellido;
    QString TipoPoder;
    QString Representa;
    QString FechaVenc;

    // Copies the current row of the attorneys' list (ApoderadosRepo::Lista); a Null leaves the field empty.
    void CargarDatos(const GrillaConsulta& datos);

    PersonasRepo::Documento Documento() const { return {TipoDoc, NroDoc}; }
};
