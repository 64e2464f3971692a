#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// An answer typed into an input box and written at once: a secondary activity's code, a registration
// date, the name of a new tax. When the write fails (the database busy with another program, an equal
// key), the caller has told why; the box then asks again showing the text the user typed, until the
// answer is written or the user gives it up, so that nothing typed is lost. Use:
//
//     const auto codigo = EntradaEscrita::Preguntar(
//         this, {u"Código:"_s, u"Código de la actividad secundaria..."_s}, [&](const QString& c) {
//             if (c.trimmed().isEmpty())
//                 return EntradaEscrita::Resultado::Descartada;
//             return EntradaEscrita::Segun(EscribirEnMarco(this, conexion, [&] { ... }, u"No pudo..."_s));
//         });
//     if (codigo) ... written: show it ...
namespace EntradaEscrita {

// What became of one answer.
enum class Resultado
{
    Escrita,
    Descartada, // refused by its own checks (which told why, when they had to), or empty: nothing more
    Fallida     // the write failed and was told: asked again
};

// The input box: its prompt, its title and the text it first shows; a box for a figure takes a typed "."
// as the decimal comma (Dialogos::EntradaCifra).
struct Pregunta
{
    QString texto;
    QString titulo;
    QString inicial;
    bool cifra = false;
};

// Escrita for a write that went through, Fallida for one that failed.
inline Resultado Segun(bool escrita)
{
    return escrita ? Resultado::Escrita : Resultado::Fallida;
}

// The answer written; nothing when the user cancelled, the answer was discarded, or the failure closed
// the window of desde (a lost transaction).
std::optional<QString> Preguntar(QWidget* desde, const Pregunta& pregunta,
                                 const std::function<Resultado(const QString&)>& escribir);

} // namespace EntradaEscrita
