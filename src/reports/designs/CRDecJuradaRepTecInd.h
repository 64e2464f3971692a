#pragma once

#include "reports/designs/DeclaracionDePersonas.h"

// "Declaración Jurada del Representante Técnico de la Empresa": the statement of one technical
// representative of the company, previewed from the technical representatives' window. Parameters:
// Empresa, NroDoc and TipoDoc (the representative's document number and type, plain texts). The preview
// calls NoMostrarBorradorYFolio after NoMostrarFolio: it shows neither the folio nor the draft mark.
class CRDecJuradaRepTecInd : public DeclaracionDePersonas
{
public:
    CRDecJuradaRepTecInd();
};
