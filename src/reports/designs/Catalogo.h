#pragma once

#include "reports/designs/Formulario.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The catalogue of the 45 designs, by name. A design is in the catalogue as soon as its class exists as
// src/reports/designs/<Name>.h (class <Name> deriving from Formulario, with a default constructor): this
// file never needs editing, so designs written side by side never collide here.

// A new design object of that name; nothing for a name outside the catalogue or not yet built.
std::unique_ptr<Formulario> CrearFormulario(const QString& nombre);

// Registers a design made elsewhere (or replaces one) under a name; tests use it for stand-in designs.
void RegistrarFormulario(const QString& nombre, std::function<std::unique_ptr<Formulario>()> fabrica);

// Every design name of the catalogue, in its order.
QStringList NombresFormularios();
