#pragma once

#include "common/personas/PersonasRepo.h"

#include <QString>

class GrillaConsulta;

// One member of the company (partner, director, authority), as the members' list and its dialog hand it
// to each other: the person and the member's office. Texts as the dialog shows them: the start date
// "dd/mm/yyyy", the term with the decimal comma, Representa 'S' or 'N'. Use:
//
//     CLSIntegranteSoc i;
//     i.CargarDatos(*Grilla());      // the member selected in the list
class CLSIntegranteSoc
{
public:
    QString NroDoc;
    QString TipoDoc;
    QString Nombre;
    QString Apellido;
    QString Nacionalidad;
    QString Caracter;
    QString fechainicio;
    QString plazo;
    QString Representa;
    QString Domicilio;

    // Copies the current row of the members' list (IntegrantesRepo::Lista); a Null leaves the field empty.
    void CargarDatos(const GrillaConsulta& datos);

    PersonasRepo::Documento Documento() const { return {TipoDoc, NroDoc}; }
};
