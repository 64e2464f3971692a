#include "common/ventanas/TeclasVentana.h"

#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/FocoAlEntrar.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

bool esEnter(const QKeyEvent* tecla)
{
    return (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
           !tecla->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool esTecla(const QObject* control)
{
    return qobject_cast<const QPushButton*>(control) || qobject_cast<const QToolButton*>(control);
}

// A key with entries of its own (a toolbar's drop-down key): the keyboard opens them, its face being a click.
QToolButton* desplegable(QObject* control)
{
    auto* tecla = qobject_cast<QToolButton*>(control);
    if (!tecla || !tecla->isEnabled())
        return nullptr;
    const QAction* accion = tecla->defaultAction();
    return tecla->menu() || (accion && accion->menu()) ? tecla : nullptr;
}

// A drop-down key's entries opened from the keyboard, the first one chosen, as a menu opened from the
// keyboard shows them: Enter takes it and the arrows move from it.
void abrirEntradas(QToolButton* lista)
{
    QMenu* menu = lista->menu() ? lista->menu() : lista->defaultAction()->menu();
    // Run by the entries' own event loop, once they are shown.
    QTimer::singleShot(0, menu, [menu] {
        if (!menu->isVisible() || menu->activeAction())
            return;
        for (QAction* entrada : menu->actions()) {
            if (entrada->isVisible() && entrada->isEnabled() && !entrada->isSeparator()) {
                menu->setActiveAction(entrada);
                return;
            }
        }
    });
    lista->showMenu();
}

// Enter on a focused key presses it. The key acts on the press, as Enter does everywhere else; until the
// key of the keyboard is released, its repeats and its release belong to that press: no window the key
// opened (a grid that acts on released keys, a dialog that Enter accepts) nor the key itself sees them.
class EnterEnTeclas : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (!esEnter(tecla))
            return false;
        if (soltarPendiente_) {
            if (tecla->isAutoRepeat())
                return true;
            soltarPendiente_ = false;
            if (evento->type() == QEvent::KeyRelease)
                return true;
        }
        auto* boton = qobject_cast<QAbstractButton*>(objeto);
        if (evento->type() != QEvent::KeyPress || !boton || !esTecla(boton))
            return false;
        if (!tecla->isAutoRepeat() && boton->isEnabled()) {
            soltarPendiente_ = true;
            if (QToolButton* lista = desplegable(boton))
                abrirEntradas(lista);
            else
                boton->click();
        }
        return true;
    }

private:
    bool soltarPendiente_ = false;
};

// Space and Down on a drop-down key open its entries, as Enter does.
class TeclasDesplegable : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if ((tecla->key() != Qt::Key_Space && tecla->key() != Qt::Key_Down) ||
            tecla->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier |
                                            Qt::ShiftModifier))
            return false;
        QToolButton* lista = desplegable(objeto);
        if (!lista)
            return false;
        if (!tecla->isAutoRepeat())
            abrirEntradas(lista);
        return true;
    }
};

// The first box of the window's Tab round that the user types or chooses in.
QWidget* primerCuadro(QWidget* ventana)
{
    for (QWidget* w = ventana->nextInFocusChain(); w && w != ventana; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(ventana) && w->isEnabled() &&
            !w->focusProxy() && CuadroDeEscritura(w))
            return w;
    return nullptr;
}

// The keys of a record dialog, seen as they reach the dialog: a Show of its own and the Enter that the
// control with the focus left to its window.
class TeclasDeRegistro : public QObject
{
public:
    TeclasDeRegistro(QDialog* dialogo, QAbstractButton* aceptar, std::function<void()> aceptacion)
        : QObject(dialogo), dialogo_(dialogo), objetoDialogo_(dialogo), aceptar_(aceptar),
          aceptacion_(std::move(aceptacion))
    {
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != objetoDialogo_)
            return false;
        if (evento->type() == QEvent::Show && !evento->spontaneous()) {
            enfocar();
        } else if (evento->type() == QEvent::KeyPress && esEnter(static_cast<QKeyEvent*>(evento))) {
            evento->accept();
            const QWidget* foco = dialogo_->focusWidget();
            if (foco && !esTecla(foco) && !qobject_cast<const QAbstractItemView*>(foco))
                aceptar();
            return true;
        }
        return false;
    }

private:
    // As a click: the key takes the focus as under the mouse, and the box it leaves is checked before the
    // key acts, not after.
    void aceptar()
    {
        if (!aceptar_ || !aceptar_->isEnabled() || !aceptar_->isVisible())
            return;
        aceptar_->setFocus(Qt::MouseFocusReason);
        if (!ComprobarSalidaPendiente() || !dialogo_->isVisible())
            return;
        if (aceptacion_)
            aceptacion_();
        else
            aceptar_->click();
    }

    // A box the dialog chose (CargarDatos, its own Show) keeps the focus; a key or a grid gives it up.
    void enfocar()
    {
        const QWidget* actual = dialogo_->focusWidget();
        if (actual && dialogo_->isAncestorOf(actual) && CuadroDeEscritura(actual))
            return;
        if (QWidget* primero = primerCuadro(dialogo_))
            primero->setFocus(Qt::TabFocusReason);
    }

    // A child of the dialog, so never past its life. Events reach the filter while the dialog is destroyed,
    // down to its QWidget part: they are told by the object's address alone, converted while whole.
    QDialog* const dialogo_;
    const QObject* const objetoDialogo_;
    const QPointer<QAbstractButton> aceptar_;
    std::function<void()> aceptacion_;
};

} // namespace

void InstalarTeclasVentana()
{
    static QPointer<EnterEnTeclas> filtro;
    QCoreApplication* programa = QCoreApplication::instance();
    if (filtro || !programa)
        return;
    filtro = new EnterEnTeclas(programa);
    programa->installEventFilter(filtro);
    programa->installEventFilter(new TeclasDesplegable(programa));
    InstalarFocoAlEntrar();
}

void TeclasRegistro(QDialog* dialogo, QAbstractButton* aceptar, std::function<void()> aceptacion)
{
    dialogo->installEventFilter(new TeclasDeRegistro(dialogo, aceptar, std::move(aceptacion)));
}

bool CuadroDeEscritura(const QWidget* control)
{
    if (const auto* linea = qobject_cast<const QLineEdit*>(control))
        return !linea->isReadOnly();
    if (const auto* texto = qobject_cast<const QPlainTextEdit*>(control))
        return !texto->isReadOnly();
    if (const auto* texto = qobject_cast<const QTextEdit*>(control))
        return !texto->isReadOnly();
    if (const auto* numero = qobject_cast<const QAbstractSpinBox*>(control))
        return !numero->isReadOnly();
    return qobject_cast<const QComboBox*>(control) != nullptr;
}
