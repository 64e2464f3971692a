#include "support/VentanasGuion.h"

#include "common/base/Modal.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void fallar(const QString& falla)
{
    QTest::qFail(falla.toUtf8().constData(), __FILE__, __LINE__);
}

// No test may wait on a real modal window: a script with no steps is in force from the start.
void sinVentanasReales()
{
    static VentanasGuion vacio;
}
Q_COREAPP_STARTUP_FUNCTION(sinVentanasReales)

} // namespace

bool MostrarActiva(QWidget* ventana)
{
    ventana->show();
    ventana->activateWindow();
    QApplication::setActiveWindow(ventana);
    return QTest::qWaitForWindowActive(ventana);
}

VentanasGuion::VentanasGuion() : anterior_(EstablecerEjecutorModal([this](QDialog& d) { return correr(d); }))
{
}

VentanasGuion::~VentanasGuion()
{
    EstablecerEjecutorModal(std::move(anterior_));
    if (!pasos_.isEmpty())
        fallar(u"Ventanas del guion sin abrir: %1"_s.arg(pasos_.size()));
}

int VentanasGuion::correr(QDialog& ventana)
{
    const QString nombre =
        u"%1 \"%2\""_s.arg(QString::fromUtf8(ventana.metaObject()->className()), ventana.windowTitle());
    mostradas_.append(ventana.windowTitle());
    if (pasos_.isEmpty()) {
        fallar(u"Ventana inesperada: "_s + nombre);
        return QDialog::Rejected;
    }
    const auto paso = pasos_.takeFirst();
    QPointer<QWidget> anterior = QApplication::activeWindow();
    ventana.setResult(QDialog::Rejected);
    MostrarActiva(&ventana);
    if (!paso(ventana))
        fallar(u"Se abrió otra ventana que la del guion: "_s + nombre);
    // Let the checks that run after a focus change finish before the window is judged.
    QCoreApplication::processEvents();
    if (ventana.isVisible()) {
        fallar(u"La ventana quedó abierta: "_s + nombre);
        ventana.done(QDialog::Rejected);
    }
    if (anterior && anterior->isVisible())
        MostrarActiva(anterior);
    return ventana.result();
}
