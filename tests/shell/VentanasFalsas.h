#pragma once

#include "common/registros/CLSLicitacion.h"
#include "shell/inicio/VentanasRegistradas.h"

#include <QStringList>
#include <functional>

// Stands in for every window that the main window opens: each call is recorded with its arguments,
// in order, as "Ventana(arg, arg, ...)". What the company window and the tender picker hand back is
// set beforehand.
struct VentanasFalsas
{
    QStringList llamadas;

    // The company window: what it does while open (rows it saves) and what it hands back.
    std::function<void()> alMostrarEmpresa;
    ResultadoDatosSociales resultadoEmpresa;

    // The tender picker: what it sees when it opens, its answer (nothing: cancelled), and the record
    // the tender window received.
    std::function<void()> alElegirLicitacion;
    std::optional<LicitacionElegida> licitacion;
    CLSLicitacion licitacionRecibida;

    // Every slot filled.
    VentanasRegistradas Todas();
};
