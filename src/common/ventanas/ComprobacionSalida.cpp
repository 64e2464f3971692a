#include "common/ventanas/ComprobacionSalida.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace {

const char* const kSinComprobar = "voraneSinComprobarSalida";
const char* const kNombreVigia = "voraneVigiaSalida";

class VigiaSalida;
QPointer<VigiaSalida> pendiente;
bool enCurso = false;

// Watches one box: notes when the focus leaves it and runs its check once the focus has settled.
class VigiaSalida : public QObject
{
public:
    VigiaSalida(QWidget* cuadro, std::function<bool()> comprobacion, bool advertencia)
        : QObject(cuadro), cuadro_(cuadro), comprobacion_(std::move(comprobacion)), advertencia_(advertencia)
    {
        setObjectName(QString::fromLatin1(kNombreVigia));
        cuadro->installEventFilter(this);
    }

    void Reemplazar(std::function<bool()> comprobacion, bool advertencia)
    {
        comprobacion_ = std::move(comprobacion);
        advertencia_ = advertencia;
    }

    bool Ejecutar()
    {
        if (pendiente == this)
            pendiente = nullptr;
        QWidget* actual = QApplication::focusWidget();
        if (!cuadro_->isVisible() || !cuadro_->isEnabled() || actual == cuadro_)
            return true;
        // Another window took the focus (a dialog opened by the click): the box was not really left.
        if (actual && (actual->property(kSinComprobar).toBool() || actual->window() != cuadro_->window()))
            return true;
        enCurso = true;
        bool aceptado = true;
        try {
            aceptado = advertencia_ ? !comprobacion_() || !clicEnTecla(actual) : comprobacion_();
        } catch (const ErrorBaseDatos& e) {
            AvisarError(e);
        }
        if (!aceptado && cuadro_->isVisible())
            cuadro_->setFocus(Qt::OtherFocusReason);
        enCurso = false;
        // A check that closed its window (a lost transaction) stops what the click was about to do.
        return aceptado && !VentanaCerrada(cuadro_);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == cuadro_ && evento->type() == QEvent::FocusOut && !enCurso) {
            switch (static_cast<QFocusEvent*>(evento)->reason()) {
            case Qt::ActiveWindowFocusReason:
            case Qt::PopupFocusReason:
            case Qt::MenuBarFocusReason:
                break;
            default:
                razon_ = static_cast<QFocusEvent*>(evento)->reason();
                pendiente = this;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (pendiente == this)
                            Ejecutar();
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
    Qt::FocusReason razon_ = Qt::OtherFocusReason;
};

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
    if (enCurso || !pendiente)
        return true;
    return pendiente->Ejecutar();
}

void SinComprobarSalida(QWidget* control)
{
    control->setProperty(kSinComprobar, true);
}

bool ComprobandoSalida()
{
    return enCurso;
}
