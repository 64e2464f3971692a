#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"
#include "common/personas/PersonasRepo.h"

#include <QString>
#include <QVariant>
#include <optional>

class GrillaConsulta;

// One member of the company (partner, director, authority), as the members' list and its dialog hand it
// to each other: the person and the member's office. A Null column is a null text, so that a member
// written back unedited keeps every column as stored. The start date is shown "dd/mm/yyyy" and kept as
// stored (fechaGuardada) until it is edited; the term is its figure of years. Use:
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
    QString fechainicio;                  // dd/mm/yyyy, or as stored when it is no date
    QVariant fechaGuardada;               // FECHAINICIO as written
    std::optional<Decimal> plazo;         // PLAZO, years; nothing for Null or a value refused
    CifraGuardada::ParaEditar plazoLeido; // PLAZO as read, for the dialog's box
    QString Representa;
    QString Domicilio;

    // Copies the current row of the members' list (IntegrantesRepo::Lista). A term stored that is no
    // figure within its range is kept as stored, for the dialog to show and refuse until one is typed.
    void CargarDatos(const GrillaConsulta& datos);

    PersonasRepo::Documento Documento() const { return {TipoDoc, NroDoc}; }
};
