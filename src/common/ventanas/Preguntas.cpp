#include "common/ventanas/Preguntas.h"

namespace Preguntas {

Dialogos::Mensaje GuardarAntesDeSalir()
{
    return {QString::fromUtf16(kGuardarAntesDeSalir), QStringLiteral("Advertencia!"),
            Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, std::nullopt};
}

Dialogos::Mensaje Eliminacion(const QString& texto, Forma forma)
{
    if (forma == Forma::Confirmacion)
        return {texto, QStringLiteral("Confirmación!"), Dialogos::Icono::Ninguno,
                Dialogos::Botones::AceptarCancelar, std::nullopt};
    return {texto, QStringLiteral("Advertencia!"), Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo,
            std::nullopt};
}

bool Afirmativa(const Dialogos::Mensaje& pregunta)
{
    const Dialogos::Respuesta r = dialogos().Mostrar(pregunta);
    return r == Dialogos::Respuesta::Aceptar || r == Dialogos::Respuesta::Si;
}

} // namespace Preguntas
