#pragma once

#include "shell/inicio/EmpresaLista.h"

#include <QString>
#include <optional>

// The checks that the main window's entries run before they open a window: the company guard and the
// company data that each presentation or request cannot do without. Each returns the message of the
// first check that fails, or nothing when the entry may go on.
namespace ChequeosEntradas {

// The company guard: the list must have a current row.
std::optional<QString> Guarda(int filas, bool hayActual);

// Menu and toolbar reach the presentations by roads that check in different orders and words.
enum class Camino
{
    Menu,
    Barra
};

enum class Tramite
{
    Inscripcion,
    ActualizacionOrdinaria,
    ActualizacionExtraordinaria
};

std::optional<QString> ChequearTramite(Tramite tramite, Camino camino, const EmpresaLista& empresa);

// Corrections, notes: "Debe ingresar el número de CUIT de la empresa."
std::optional<QString> ChequearCuit(const EmpresaLista& empresa);

// Sworn statement of works in execution: "Debe ingresar el número de CUIT."
std::optional<QString> ChequearCuitDeclaracion(const EmpresaLista& empresa);

} // namespace ChequeosEntradas
