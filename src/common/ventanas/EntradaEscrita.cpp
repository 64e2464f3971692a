/*
 * Asks for a text and hands it to the caller's write, looping for as long as the write reports
 * Fallida and the window of the question stays open.
 */
#include "common/ventanas/EntradaEscrita.h"

#include "common/base/Dialogos.h"
#include "common/base/Modal.h"

namespace EntradaEscrita {

std::optional<QString> Preguntar(QWidget* desde, const Pregunta& pregunta,
                                 const std::function<Resultado(const QString&)>& escribir)
{
    QString inicial = pregunta.inicial;
    for (;;) {
        const auto respuesta = pregunta.cifra
                                   ? dialogos().EntradaCifra(pregunta.texto, pregunta.titulo, inicial)
                                   : dialogos().Entrada(pregunta.texto, pregunta.titulo, inicial);
        if (!respuesta)
            return std::nullopt;
        switch (escribir(*respuesta)) {
        case Resultado::Escrita:
            return respuesta;
        case Resultado::Descartada:
            return std::nullopt;
        case Resultado::Fallida:
            // A failure can have closed the window, and asking again would then have no window to
            // return to.
            if (VentanaCerrada(desde))
                return std::nullopt;
            // If "A12" fails, the next box opens showing "A12" instead of the first text.
            inicial = *respuesta;
            break;
        }
    }
}

} // namespace EntradaEscrita
