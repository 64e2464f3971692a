#pragma once

#include "common/personas/PersonasRepo.h"

#include <QString>

class GrillaConsulta;

// One legal representative of the company, as the representatives' list and its dialog hand it to each
// other: the person's document and names and the representative's phone. Use:
//
//     CLSRepLegal r;
//     r.CargarDatos(*grilla);        // the representative selected in the list
class CLSRepLegal
{
public:
    QString Nombre;
    QString Apellido;
    QString Telefono;
    QString TipoDoc;
    QString NroDoc;

    // Copies the current row of the list (RepresentantesRepo::Lista); a Null phone stays empty.
    void CargarDatos(const GrillaConsulta& datos);

    PersonasRepo::Documento Documento() const { return {TipoDoc, NroDoc}; }
};
