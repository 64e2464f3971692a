#pragma once

#include "common/personas/PersonasRepo.h"

#include <QString>
#include <QVariant>

class GrillaConsulta;

// One attorney of the company, as the attorneys' list and its dialog hand it to each other: the person,
// the scope of the power, Representa 'S' or 'N' and the expiry date "dd/mm/yyyy" (empty when the power
// has none), whatever shape it was stored in. Use:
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
    // FECHAVENC as stored, written back while the date is not edited; Null for a date typed, written from
    // FechaVenc.
    QVariant FechaGuardada;

    // Copies the current row of the attorneys' list (ApoderadosRepo::Lista); a Null leaves the field empty.
    void CargarDatos(const GrillaConsulta& datos);

    PersonasRepo::Documento Documento() const { return {TipoDoc, NroDoc}; }
};
