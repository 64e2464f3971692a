/*
 * Runs modal dialogs through a replaceable runner and refuses those standing on a closed window.
 * The closed mark is a dynamic property, looked up along the parents.
 */
#include "common/base/Modal.h"

#include <QDialog>
#include <QVariant>

namespace {

const char* const kCerrada = "voraneVentanaCerrada";

EjecutorModal& ejecutor()
{
    static EjecutorModal actual;
    return actual;
}

} // namespace

int EjecutarModal(QDialog& ventana)
{
    // Asked before the runner is chosen, so an installed runner is held to it too.
    if (VentanaCerrada(&ventana))
        return QDialog::Rejected;
    if (ejecutor())
        return ejecutor()(ventana);
    return ventana.exec();
}

EjecutorModal EstablecerEjecutorModal(EjecutorModal nuevo)
{
    // The previous runner is handed back so that the caller can restore it.
    EjecutorModal anterior = std::move(ejecutor());
    ejecutor() = std::move(nuevo);
    return anterior;
}

void MarcarVentanaCerrada(QWidget& ventana)
{
    ventana.setProperty(kCerrada, true);
}

bool VentanaCerrada(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->property(kCerrada).toBool())
            return true;
    return false;
}
