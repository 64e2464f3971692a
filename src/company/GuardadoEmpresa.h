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
    bool modificado = false;
    FilaEmpresa fila;
    ReglasEmpresa::DuenoConyuge dueno;
    // In the order of the save: legal, real, in the province.
    std::array<Domicilio, 3> domicilios{Domicilio{u'L'}, Domicilio{u'R'}, Domicilio{u'N'}};
};

// The writing of "Guardar": checks the name of a new company, writes the company record, the owner and
// spouse of a sole owner and the three addresses (each a whole step), and marks the presentation data as
// changed when something changed. A check or a database failure shows its message and returns false;
// what the earlier steps wrote stays in the open transaction for a later "Guardar" or "Salir".
bool EscribirEmpresa(Conexion& conexion, EdicionEmpresa& edicion);

// "Guardar" whole: EscribirEmpresa, then the commit; a new company passes to edit mode and the changed
// mark is cleared. Returns true when everything was committed.
bool GuardarEmpresa(Conexion& conexion, EdicionEmpresa& edicion);
