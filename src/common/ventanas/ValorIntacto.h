#pragma once

#include <QLineEdit>
#include <QString>
#include <optional>

class QCheckBox;
class QPlainTextEdit;
class QWidget;

// "Aceptar" with no edit changes nothing: a control that still shows exactly what it was loaded with writes
// back the value it was loaded with, exactly as stored (NULL, '', a date text in any shape), never its text
// read again; a control that shows anything else writes what it shows, whether the user typed it or the
// window put it there after loading (a look-up, a picker, a copy, a figure worked out again). The kit notes
// what each box shows once the window has loaded (VentanaDatos::Abrir, before a DialogoRegistro is first
// shown: Tomar); a window that loads a part of itself again later notes that part again. A box with no note
// tells it by QLineEdit::isModified(). A grid's cell tells it by GrillaEditable::CeldaModificada, and a check
// box by whether it shows another choice than the stored one. Use:
//
//     a.Representa = ValorIntacto::Marca(CHKRepresenta, Modo() == 1 ? std::optional(cargado.Representa)
//                                                                    : std::nullopt);
//     fila.objetoSocial = ValorIntacto::Valor(TXTObjeto, fila.objetoSocial, cargada.objetoSocial);
//     ValorIntacto::Tomar(pestana);   // the tab's boxes were loaded again from the database
namespace ValorIntacto {

// 'S' or 'N' as the box shows it; the stored text (NULL, 'X'...) while it shows the choice stored ('S'
// checked, anything else not). With nothing stored (a new record), as the box shows it.
QString Marca(const QCheckBox* caja, const std::optional<QString>& guardada);

// Notes what every box of text under `raiz` (itself included) shows now as the text it was loaded with.
void Tomar(QWidget* raiz);

// The box shows another text than the one it was loaded with (without a note: the user typed in it,
// QLineEdit::isModified(), a text of several lines its document's isModified()).
bool Editado(const QLineEdit* caja);
bool Editado(const QPlainTextEdit* caja);

// The box's own rewriting of the text it shows (a date cleaned, a placeholder, the thousands dots dropped):
// a box showing what it was loaded with still counts as untouched, an edited box as edited.
void Reescribir(QLineEdit* caja, const QString& texto);

// What a box writes: `leido` (the value its text gives) once it shows another text than it was loaded with,
// the stored value otherwise.
template <typename Caja, typename T> T Valor(const Caja* caja, const T& leido, const T& guardado)
{
    return Editado(caja) ? leido : guardado;
}

// What a box of a record dialog writes: its text in a new record (nothing loaded) or once edited (Editado),
// the field of the record loaded otherwise. Use:
//
//     c.Email = ValorIntacto::Texto(TXTEmail, cargado_, &CLSComitente::Email);   // std::optional cargado_
template <typename Registro>
QString Texto(const QLineEdit* caja, const std::optional<Registro>& cargado, QString Registro::*campo)
{
    return cargado && !Editado(caja) ? (*cargado).*campo : caja->text();
}

} // namespace ValorIntacto
