#pragma once

// The blocks of a presentation that a request of corrections hands in again, as the user ticked them in
// the corrections window. They decide the checks of the road, the groups of the corrections file and the
// corrected forms printed after the request.
struct SeleccionCorrecciones
{
    bool estadoPatrimonial = false; // "Estado de Situación Patrimonial"
    bool estadoResultado = false;   // "Estado de Resultados"
    bool equipos = false;           // "Equipos afectados y no afectados a la actividad"
    bool inmuebles = false;         // "Inmuebles afectados y no afectados a la actividad"
    bool capacidadTecnica = false;  // "Datos para determinar la capacidad técnica"
    bool produccion = false;        // "Antecedentes de Producción"
    bool obrasEjecucion = false;    // "Declaración de Obras en Ejecución"

    bool Alguna() const
    {
        return estadoPatrimonial || estadoResultado || equipos || inmuebles || capacidadTecnica ||
               produccion || obrasEjecucion;
    }
    // Either statement of the balance: the file carries the three balance blocks for either.
    bool Balance() const { return estadoPatrimonial || estadoResultado; }
    // The blocks that the goods-in-use rule covers.
    bool BienesDeUso() const { return Balance() || equipos || inmuebles; }
    // The blocks whose works the capacity rules check again.
    bool Capacidades() const { return capacidadTecnica || produccion; }
};
