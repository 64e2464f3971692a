#pragma once

#include "common/base/Dialogos.h"

// The questions every data window asks, with their exact shapes.
namespace Preguntas {

// "Salir" with unsaved changes: Yes/No, no icon, title "Advertencia!".
inline constexpr char16_t kGuardarAntesDeSalir[] =
    u"Se han modificado datos. ¿Desea guardarlos antes de salir?";
Dialogos::Mensaje GuardarAntesDeSalir();

// The two usual delete questions: "¿Está seguro de la eliminación…" with OK/Cancel and the title
// "Confirmación!", and "¿Confirma la eliminación…" with Yes/No and the title "Advertencia!"; no icon.
// Cancel or No is the default button.
// Windows whose question has another title build their own Mensaje.
enum class Forma
{
    Confirmacion,
    Advertencia
};
Dialogos::Mensaje Eliminacion(const QString& texto, Forma forma);

// Asks and returns true on OK or Yes.
bool Afirmativa(const Dialogos::Mensaje& pregunta);

} // namespace Preguntas
