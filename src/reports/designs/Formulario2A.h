#pragma once

#include "reports/designs/Formulario.h"

#include <QtGlobal>

// The layout both Form 2A designs share, "Datos Sociales y Fiscales de la Empresa": the company's record,
// its registration in the public commerce registry and the changes since, its AFIP registration with
// taxes and numbered secondary activities, other registrations, its three addresses with their phones,
// e-mail addresses and bank account; a natural person adds the owner and the spouse.
//
// Parameter field: 1 Empresa. Subreports: DirLegal, DirReal, DirVLD, TelLegal, TelReal, TelVLD,
// ModifRegistro, ImpAFIP, ActSecAfip, OtrasInsc, CuentaBancaria, Titulares, Correos (and Dueño, Conyuge
// for a natural person).
class Formulario2A : public Formulario
{
protected:
    Formulario2A(const QString& nombre, bool sociedad);

    // Shows the provincial-company text only for a company of the province (TIPOLOC "Q").
    void MarcarEmpresaProvincia();
    void ActSecAfip_DetailSection1_Format();

    // The real-address and in-province companion texts (legal person only).
    static constexpr char16_t kCompaneroReal[] = u"DeclaradoReal";
    static constexpr char16_t kCompaneroProvincia[] = u"DeclaradoProvincia";

private:
    qint16 contadorActividades_ = 1;
};
