#include "common/ventanas/ComprobacionSalida.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace {

const char* const kSinComprobar = "voraneSinComprobarSalida";
const char* const kNombreVigia = "voraneVigiaSalida";
const char* const kCambiosVigilados = "voraneCambiosDeFocoVigilados";

class VigiaSalida;
// The boxes left and not yet checked, in the order they were left.
QList<QPointer<VigiaSalida>> pendientes;
bool enCurso = false;

void quitarPendiente(const VigiaSalida* vigia)
{
    pendientes.removeIf([vigia](const QPointer<VigiaSalida>& p) { return !p || p == vigia; });
}

// How a check is asked for: by the focus moving on, or by a key that acts on the boxes ("Aceptar").
enum class Turno
{
    Foco,
    Aceptacion,
};

// Runs the checks of the boxes left, in order, up to the first that refuses. False when one refused.
bool ejecutarPendientes(Turno turno);

// Each focus change may be the one a box was waiting for: the end of a drop-down list, of a dialog.
void vigilarCambiosDeFoco()
{
    if (qApp->property(kCambiosVigilados).toBool())
        return;
    qApp->setProperty(kCambiosVigilados, true);
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [] {
        if (enCurso || pendientes.isEmpty())
            return;
        QMetaObject::invokeMethod(
            qApp, [] { ejecutarPendientes(Turno::Foco); }, Qt::QueuedConnection);
    });
}

// Watches one box: notes when the focus leaves it and runs its check once the focus has settled in its
// window.
class VigiaSalida : public QObject
{
public:
    VigiaSalida(QWidget* cuadro, std::function<bool()> comprobacion, bool advertencia)
        : QObject(cuadro), cuadro_(cuadro), comprobacion_(std::move(comprobacion)), advertencia_(advertencia)
    {
        setObjectName(QString::fromLatin1(kNombreVigia));
        cuadro->installEventFilter(this);
        // What the user types is unchecked until the check passes; what the program shows is not.
        if (auto* linea = qobject_cast<QLineEdit*>(cuadro))
            connect(linea, &QLineEdit::textEdited, this, [this] { sinComprobar_ = true; });
        vigilarCambiosDeFoco();
    }

    void Reemplazar(std::function<bool()> comprobacion, bool advertencia)
    {
        comprobacion_ = std::move(comprobacion);
        advertencia_ = advertencia;
    }

    // False when the check refused. A box whose focus went to another window (a drop-down list, a
    // dialog opened by the click) was not checked yet: it stays pending until the focus comes back. One
    // left for a control that never checks ("Cancelar") stays pending too: its check runs when the focus
    // reaches a control that checks, or when a key that acts on the boxes asks for it.
    bool Ejecutar(Turno turno)
    {
        QWidget* actual = QApplication::focusWidget();
        if (actual && actual != cuadro_ && actual->window() != cuadro_->window() && cuadro_->isVisible())
            return true;
        if (turno == Turno::Foco && actual && actual->property(kSinComprobar).toBool() &&
            cuadro_->isVisible())
            return true;
        quitarPendiente(this);
        if (!cuadro_->isVisible() || !cuadro_->isEnabled() || (turno == Turno::Foco && actual == cuadro_))
            return true;
        enCurso = true;
        bool aceptado = true;
        try {
            aceptado = advertencia_ ? !comprobacion_() || !clicEnTecla(actual) : comprobacion_();
        } catch (const ErrorBaseDatos& e) {
            AvisarError(e);
        }
        if (aceptado && !advertencia_)
            sinComprobar_ = false;
        if (!aceptado && cuadro_->isVisible())
            cuadro_->setFocus(Qt::OtherFocusReason);
        enCurso = false;
        // A check that closed its window (a lost transaction) stops what the click was about to do.
        return aceptado && !VentanaCerrada(cuadro_);
    }

    // A typed text whose check has not passed yet, in a box of `ventana` that the user can see.
    bool SinComprobar(const QWidget* ventana) const
    {
        return sinComprobar_ && !advertencia_ && cuadro_->window() == ventana && cuadro_->isVisible() &&
               cuadro_->isEnabled();
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == cuadro_ && evento->type() == QEvent::FocusOut && !enCurso) {
            switch (static_cast<QFocusEvent*>(evento)->reason()) {
            // The box keeps the focus of its window: the focus comes back to it.
            case Qt::ActiveWindowFocusReason:
            case Qt::PopupFocusReason:
            case Qt::MenuBarFocusReason:
                break;
            default:
                razon_ = static_cast<QFocusEvent*>(evento)->reason();
                quitarPendiente(this);
                pendientes.append(this);
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (!enCurso && pendientes.contains(this))
                            ejecutarPendientes(Turno::Foco);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    // The box was left for a key by a click, or by Enter that clicks it (TeclasRegistro).
    bool clicEnTecla(const QWidget* actual) const
    {
        return razon_ == Qt::MouseFocusReason && qobject_cast<const QAbstractButton*>(actual);
    }

    QWidget* cuadro_;
    std::function<bool()> comprobacion_;
    bool advertencia_ = false;
    bool sinComprobar_ = false;
    Qt::FocusReason razon_ = Qt::OtherFocusReason;
};

bool ejecutarPendientes(Turno turno)
{
    const QList<QPointer<VigiaSalida>> lista = pendientes;
    for (const QPointer<VigiaSalida>& vigia : lista) {
        if (enCurso)
            return true;
        if (vigia && pendientes.contains(vigia) && !vigia->Ejecutar(turno))
            return false;
    }
    return true;
}

// Before a key acts on the boxes of its window, every typed text of that window is read by its box's check,
// whether or not the box was left: the window never reads a text its box would refuse.
bool comprobarTecleados()
{
    const QWidget* foco = QApplication::focusWidget();
    const QWidget* ventana = foco ? foco->window() : QApplication::activeWindow();
    if (!ventana)
        return true;
    QList<QPointer<VigiaSalida>> vigias;
    for (QObject* objeto : ventana->findChildren<QObject*>(QString::fromLatin1(kNombreVigia)))
        if (auto* vigia = dynamic_cast<VigiaSalida*>(objeto))
            vigias.append(vigia);
    for (const QPointer<VigiaSalida>& vigia : vigias) {
        if (enCurso)
            return true;
        if (vigia && vigia->SinComprobar(ventana) && !vigia->Ejecutar(Turno::Aceptacion))
            return false;
    }
    return true;
}

void vigilar(QWidget* cuadro, std::function<bool()> comprobacion, bool advertencia)
{
    const auto hijos =
        cuadro->findChildren<QObject*>(QString::fromLatin1(kNombreVigia), Qt::FindDirectChildrenOnly);
    for (QObject* hijo : hijos) {
        if (auto* vigia = dynamic_cast<VigiaSalida*>(hijo)) {
            vigia->Reemplazar(std::move(comprobacion), advertencia);
            return;
        }
    }
    new VigiaSalida(cuadro, std::move(comprobacion), advertencia);
}

} // namespace

void ComprobarAlSalir(QWidget* cuadro, std::function<bool()> comprobacion)
{
    vigilar(cuadro, std::move(comprobacion), false);
}

void AdvertirAlSalir(QWidget* cuadro, std::function<bool()> advertencia)
{
    vigilar(cuadro, std::move(advertencia), true);
}

bool ComprobarSalidaPendiente()
{
    return enCurso || (ejecutarPendientes(Turno::Aceptacion) && comprobarTecleados());
}

void SinComprobarSalida(QWidget* control)
{
    control->setProperty(kSinComprobar, true);
}

bool ComprobandoSalida()
{
    return enCurso;
}
