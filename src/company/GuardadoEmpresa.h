#pragma once

#include "company/DatosEmpresaRepo.h"
#include "company/DomiciliosRepo.h"
#include "company/ReglasEmpresa.h"

#include <array>

class Conexion;

// What the company window's "Guardar" writes, gathered from its boxes. Every address tab that the save
// writes is reloaded into it, so that each phone carries its key and a second save writes nothing twice.
struct EdicionEmpresa
{
    bool modoNueva = false;
    FilaEmpresa fila;
    ReglasEmpresa::DuenoConyuge dueno;
    // In the order of the save: legal, real, in the province.
    std::array<Domicilio, 3> domicilios{Domicilio{u'L'}, Domicilio{u'R'}, Domicilio{u'N'}};
};

// The writing of "Guardar": checks the name of a new company and the owner and spouse of a sole owner
// (a refusal writes nothing), then writes the company record, the owner and spouse and the three
// addresses (each a whole step). A check or a database failure shows its message and returns false; what
// the earlier steps wrote stays in the open transaction for a later "Guardar" or "Salir". The window's
// base marks the presentation data and commits.
bool EscribirEmpresa(Conexion& conexion, EdicionEmpresa& edicion);
