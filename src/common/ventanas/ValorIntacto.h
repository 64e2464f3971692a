#pragma once

#include <QLineEdit>
#include <QString>
#include <optional>

class QCheckBox;
class QPlainTextEdit;

// "Aceptar" with no edit changes nothing: a control the user did not edit writes back the value it was
// loaded with, exactly as stored (NULL, '', a date text in any shape), never its text read again. The one
// way to tell an edited control from an untouched one: a box's QLineEdit::isModified() (a text the window
// sets leaves it false; typing, pasting and the kit's boxes' own rewriting of a typed text keep it true),
// a text of several lines its document's isModified(), a grid's cell GrillaEditable::CeldaModificada, and a
// check box whether it shows another choice than the stored one. Use:
//
//     a.Representa = ValorIntacto::Marca(CHKRepresenta, Modo() == 1 ? std::optional(cargado.Representa)
//                                                                    : std::nullopt);
//     fila.objetoSocial = ValorIntacto::Valor(TXTObjeto, fila.objetoSocial, cargada.objetoSocial);
namespace ValorIntacto {

// 'S' or 'N' as the box shows it; the stored text (NULL, 'X'...) while it shows the choice stored ('S'
// checked, anything else not). With nothing stored (a new record), as the box shows it.
QString Marca(const QCheckBox* caja, const std::optional<QString>& guardada);

// The user edited the box (QLineEdit::isModified(), a text of several lines its document's isModified()).
bool Editado(const QLineEdit* caja);
bool Editado(const QPlainTextEdit* caja);

// What a box writes: `leido` (the value its text gives) once the user edited it, the stored value otherwise.
template <typename Caja, typename T> T Valor(const Caja* caja, const T& leido, const T& guardado)
{
    return Editado(caja) ? leido : guardado;
}

// What a box of a record dialog writes: its text in a new record (nothing loaded) or once edited, the
// field of the record loaded otherwise. Use:
//
//     c.Email = ValorIntacto::Texto(TXTEmail, cargado_, &CLSComitente::Email);   // std::optional cargado_
template <typename Registro>
QString Texto(const QLineEdit* caja, const std::optional<Registro>& cargado, QString Registro::*campo)
{
    return cargado && !Editado(caja) ? (*cargado).*campo : caja->text();
}

} // namespace ValorIntacto
