#pragma once

#include <QLineEdit>
#include <QString>
#include <any>
#include <functional>
#include <optional>

class QCheckBox;
class QPlainTextEdit;
class QWidget;

// "Aceptar" with no edit changes nothing: a control that still shows exactly what it was loaded with writes
// back the value it was loaded with, exactly as stored (NULL, '', a date text in any shape), never its text
// read again; a control that shows anything else writes what it shows, whether the user typed it or the
// window put it there after loading (a look-up, a picker, a copy, a figure worked out again).
//
// The box carries the pair: the text it was loaded with and the stored value that text stands for. The kit
// notes the text once the window has loaded (VentanaDatos::Abrir, before a DialogoRegistro is first shown:
// Tomar); the value is the window's own the first time a box is read (Valor, Texto, Marca), and from then on
// the box's: a later change of the window's copy never reaches it. What a box gave to a write becomes its
// pair once that write is kept (VentanaDatos::Guardar, a DialogoRegistro's "Aceptar": Confirmar); a refused
// write leaves the pair as it was (Descartar). A window that loads a part of itself again notes that part
// again (Tomar), which drops the values carried. A box with no note tells an edit by
// QLineEdit::isModified() (a text of several lines, by its document's isModified()). A grid's cell tells it
// by GrillaEditable::CeldaModificada, and a check box by whether it shows another choice than the stored
// one. Use:
//
//     a.Representa = ValorIntacto::Marca(CHKRepresenta, Modo() == 1 ? std::optional(cargado.Representa)
//                                                                    : std::nullopt);
//     fila.objetoSocial = ValorIntacto::Valor(TXTObjeto, fila.objetoSocial, cargada.objetoSocial);
//     ValorIntacto::Tomar(pestana);   // the tab's boxes were loaded again from the database
namespace ValorIntacto {

// 'S' or 'N' as the box shows it; the stored text (NULL, 'X'...) while it shows the choice stored ('S'
// checked, anything else not). With nothing stored (a new record), as the box shows it.
QString Marca(const QCheckBox* caja, const std::optional<QString>& guardada);

// Notes what every box of text under `raiz` (itself included) shows now as the text it was loaded with,
// and drops the stored values the boxes under it carry: the window's own are read again.
void Tomar(QWidget* raiz);

// The boxes under `raiz` (itself included) gave their values to a write now kept: each shows, and stands
// for, what it gave; then every object under `raiz` that asked to be told (AlConfirmar) is told. Descartar:
// the write was refused, the boxes keep the pair they had.
void Confirmar(QWidget* raiz);
void Descartar(QWidget* raiz);

// What `objeto` does each time a write of the boxes of a window or dialog it belongs to is kept (Confirmar on
// any widget above it), after the boxes took what they gave: a helper that keeps stored values of its own
// takes what was written.
void AlConfirmar(QObject* objeto, std::function<void()> confirmado);

// The box shows another text than the one it was loaded with (without a note: the user typed in it,
// QLineEdit::isModified(), a text of several lines its document's isModified()).
bool Editado(const QLineEdit* caja);
bool Editado(const QPlainTextEdit* caja);

// The box's own rewriting of the text it shows (a date cleaned, a placeholder, the thousands dots dropped):
// a box showing what it was loaded with still counts as untouched, an edited box as edited.
void Reescribir(QLineEdit* caja, const QString& texto);

namespace detalle {
// What the box gives: `leido` when edited, else the stored value it carries (`guardado`, the first time).
std::any Dar(const QWidget* caja, bool editado, std::any leido, std::any guardado);
// The stored value the box carries; null when it carries none.
const std::any* Llevado(const QWidget* caja);
} // namespace detalle

// The stored value the box carries, when it carries one of type T: the window's own from the box's first read
// on, what it gave to a write once that write was kept; nothing when it was noted again since (Tomar).
template <typename T> std::optional<T> Llevado(const QWidget* caja)
{
    const std::any* valor = detalle::Llevado(caja);
    if (const T* llevado = valor ? std::any_cast<T>(valor) : nullptr)
        return *llevado;
    return std::nullopt;
}

// What a box writes: `leido` (the value its text gives) once it shows another text than it was loaded with,
// the stored value otherwise (`guardado` the first time the box is read).
template <typename Caja, typename T> T Valor(const Caja* caja, const T& leido, const T& guardado)
{
    return std::any_cast<T>(detalle::Dar(caja, Editado(caja), leido, guardado));
}

// What a box of a record not stored yet writes: `leido`, which it stands for once the write is kept.
template <typename Caja, typename T> T ValorNuevo(const Caja* caja, const T& leido)
{
    return std::any_cast<T>(detalle::Dar(caja, true, leido, leido));
}

// What a box of a record dialog writes: its text in a new record (nothing loaded), else as Valor with the
// field of the record loaded. Use:
//
//     c.Email = ValorIntacto::Texto(TXTEmail, cargado_, &CLSComitente::Email);   // std::optional cargado_
template <typename Registro>
QString Texto(const QLineEdit* caja, const std::optional<Registro>& cargado, QString Registro::*campo)
{
    return cargado ? Valor(caja, caja->text(), (*cargado).*campo) : ValorNuevo(caja, caja->text());
}

} // namespace ValorIntacto
