/*
 * Changes typed text on its way to a box through an event filter that swallows the original event
 * and sends a changed copy in its place. TecladoMayusculas and TecladoDecimal differ only in the
 * function they hand to instalar.
 */
#include "common/base/Teclado.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

namespace {

// Replaces the text of typed keys (and of characters composed by an input method) before the box
// sees them. The replacement is sent as a new event, which passes through unchanged.
class FiltroTeclas : public QObject
{
public:
    FiltroTeclas(QObject* padre, std::function<QString(const QString&)> cambio)
        : QObject(padre), cambio_(std::move(cambio))
    {
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            // Shortcuts keep their own event; Shift is let through because it belongs to ordinary
            // typing.
            if (!tecla->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
                const QString nuevo = cambio_(tecla->text());
                // This comparison ends the recursion: "a" is resent as "A", which comes through
                // this filter again and is left alone. A cambio that kept changing its own result
                // would never stop.
                if (nuevo != tecla->text()) {
                    QKeyEvent otra(QEvent::KeyPress, tecla->key(), tecla->modifiers(), nuevo,
                                   tecla->isAutoRepeat(), ushort(tecla->count()));
                    QCoreApplication::sendEvent(objeto, &otra);
                    return true;
                }
            }
        } else if (evento->type() == QEvent::InputMethod) {
            auto* metodo = static_cast<QInputMethodEvent*>(evento);
            const QString nuevo = cambio_(metodo->commitString());
            if (nuevo != metodo->commitString()) {
                QInputMethodEvent otra(metodo->preeditString(), metodo->attributes());
                otra.setCommitString(nuevo, metodo->replacementStart(), metodo->replacementLength());
                QCoreApplication::sendEvent(objeto, &otra);
                return true;
            }
        }
        return false;
    }

private:
    std::function<QString(const QString&)> cambio_;
};

// The filter is a child of the object it watches and is destroyed with it. A combo box must be
// editable before this call, or the filter watches the combo itself.
void instalar(QWidget* cuadro, std::function<QString(const QString&)> cambio)
{
    // An editable combo box types into its own line edit.
    QObject* destino = cuadro;
    if (auto* combo = qobject_cast<QComboBox*>(cuadro); combo && combo->lineEdit())
        destino = combo->lineEdit();
    destino->installEventFilter(new FiltroTeclas(destino, std::move(cambio)));
}

} // namespace

void TecladoMayusculas(QWidget* cuadro)
{
    instalar(cuadro, [](const QString& texto) {
        QString r = texto;
        // Going character by character keeps the length of the text: "ß" stays as it is, where
        // QString::toUpper would give "SS".
        for (QChar& c : r)
            c = c.toUpper();
        return r;
    });
}

QString ComaDecimalTecleada(QString tecleado)
{
    return tecleado.replace(u'.', u',');
}

void TecladoDecimal(QWidget* cuadro)
{
    instalar(cuadro, &ComaDecimalTecleada);
}
