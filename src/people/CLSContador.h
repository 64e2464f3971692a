#pragma once

#include "common/personas/PersonasRepo.h"

#include <QString>

class GrillaConsulta;

// One accountant of the company, as the accountants' list and its dialog hand it to each other: the person
// and what the accountant signs, FirmaBalance and FirmaFormularios 'S' or 'N'. Use:
//
//     CLSContador c;
//     c.CargarDatos(*Grilla());      // the accountant selected in the list
class CLSContador
{
public:
    QString Nombre;
    QString Apellido;
    QString TipoDoc;
    QString NroDoc;
    QString FirmaBalance;
    QString FirmaFormularios;

    // Copies the current row of the accountants' list (ContadoresRepo::Lista); a Null flag stays empty.
    void CargarDatos(const GrillaConsulta& datos);

    PersonasRepo::Documento Documento() const { return {TipoDoc, NroDoc}; }
};
