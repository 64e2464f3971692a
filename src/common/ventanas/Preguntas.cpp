/*
 * Builds the fixed questions as Mensaje values without showing them; Afirmativa shows one and
 * reduces its answer to true or false.
 */
#include "common/ventanas/Preguntas.h"

using namespace Qt::StringLiterals;

namespace Preguntas {

Dialogos::Mensaje GuardarAntesDeSalir()
{
    // No default button is named here, unlike in the delete questions.
    return {QString::fromUtf16(kGuardarAntesDeSalir), u"Advertencia!"_s, Dialogos::Icono::Ninguno,
            Dialogos::Botones::SiNo, std::nullopt};
}

Dialogos::Mensaje Eliminacion(const QString& texto, Forma forma)
{
    // A stray Enter must not delete: the button that keeps the row is the default.
    if (forma == Forma::Confirmacion)
        return {texto, u"Confirmación!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
                Dialogos::Respuesta::Cancelar};
    return {texto, u"Advertencia!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo,
            Dialogos::Respuesta::No};
}

bool Afirmativa(const Dialogos::Mensaje& pregunta)
{
    const Dialogos::Respuesta r = dialogos().Mostrar(pregunta);
    // Every other answer, No and Cancel included, counts as a refusal.
    return r == Dialogos::Respuesta::Aceptar || r == Dialogos::Respuesta::Si;
}

} // namespace Preguntas
