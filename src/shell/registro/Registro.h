#pragma once

#include "shell/inicio/VentanasRegistradas.h"

// Each subsystem fills the slots of its own windows in its own file of this folder, one line per
// window, and adds its area library to the shell's DEPS.
void RegistrarEmpresa(VentanasRegistradas& v);      // src/company
void RegistrarImpresion(VentanasRegistradas& v);    // src/printing
void RegistrarPresentacion(VentanasRegistradas& v); // src/presentation
void RegistrarBalance(VentanasRegistradas& v);      // src/balance
void RegistrarObras(VentanasRegistradas& v);        // src/works
void RegistrarCapacidades(VentanasRegistradas& v);  // src/capacities
void RegistrarLicitaciones(VentanasRegistradas& v); // src/tenders
void RegistrarSolicitudes(VentanasRegistradas& v);  // src/requests
void RegistrarHerramientas(VentanasRegistradas& v); // src/shell: backup, restore, copy, import
