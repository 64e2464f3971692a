#pragma once

#include "company/DatosEmpresaRepo.h"
#include "company/DomiciliosRepo.h"
#include "company/ReglasEmpresa.h"

#include <array>

class Conexion;

// What the company window's "Guardar" writes, gathered from its boxes. The save updates it: a new
// company passes to edit mode, the changed mark is cleared, and every address tab it wrote is
// reloaded, so that each phone carries its key and a second save writes nothing twice.
struct EdicionEmpresa
{
    bool modoNueva = false;
    bool modificado = false;
    FilaEmpresa fila;
    ReglasEmpresa::DuenoConyuge dueno;
    // In the order of the save: legal, real, in the province.
    std::array<Domicilio, 3> domicilios{Domicilio{u'L'}, Domicilio{u'R'}, Domicilio{u'N'}};
};

// "Guardar": checks the name of a new company, writes the company record, the owner and spouse of a sole
// owner and the three addresses, marks the presentation data as changed when something changed, and
// commits. A check or a database failure shows its message and stops: nothing is committed, and what
// the earlier steps wrote stays in the open transaction for a later "Guardar" or "Salir".
// Returns true when everything was committed.
bool GuardarEmpresa(Conexion& conexion, EdicionEmpresa& edicion);
