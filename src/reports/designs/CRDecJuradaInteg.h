#pragma once

#include "reports/designs/DeclaracionDePersonas.h"

// "Declaración Jurada de los Integrantes de la Sociedad.": the members of a legal person declare and
// sign, one signer's block each (name, document, CUIL, office). Parameter: Empresa.
class CRDecJuradaInteg : public DeclaracionDePersonas
{
public:
    CRDecJuradaInteg();
};
