#pragma once

// The groups of corrected data that an extraordinary update carries, as the user ticks them in its
// window. They choose the blocks of the file, whether the works rules run and which forms are printed;
// at least one must be ticked for the presentation to start.
//
//     DatosCorregidos d;
//     d.produccion = true;
//     if (d.Obras()) ... // the works blocks and the works rules
struct DatosCorregidos
{
    bool datosSociales = false;    // "Datos Sociales y Fiscales de la Empresa"
    bool decJuradaRepTec = false;  // "Declaración Jurada Representante Técnico"
    bool equipos = false;          // "Equipos incorporados después del cierre de balance"
    bool capacidadTecnica = false; // "Datos para determinar la capacidad técnica"
    bool produccion = false;       // "Antecedentes de Producción"

    bool Alguno() const
    {
        return datosSociales || decJuradaRepTec || equipos || capacidadTecnica || produccion;
    }
    // The works chosen for either capacity go in the file, and the works rules run.
    bool Obras() const { return capacidadTecnica || produccion; }
};
