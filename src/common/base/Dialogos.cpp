/*
 * Routes message boxes and questions to whichever dialog service is installed, building the
 * shortcuts on Mostrar so that a scripted service receives them too.
 */
#include "common/base/Dialogos.h"

#include "common/base/Aplicacion.h"
#include "common/base/DialogosQt.h"

#include <QApplication>
#include <QWidget>

namespace {

Dialogos*& servicio()
{
    static Dialogos* actual = nullptr;
    return actual;
}

} // namespace

Dialogos::Respuesta Dialogos::Informar(const QString& texto, const QString& titulo, Icono icono)
{
    return Mostrar({texto, titulo, icono, Botones::Aceptar, std::nullopt});
}

bool Dialogos::Preguntar(const QString& texto, const QString& titulo, Icono icono, Respuesta predeterminada)
{
    // Any answer other than Si counts as a no.
    return Mostrar({texto, titulo, icono, Botones::SiNo, predeterminada}) == Respuesta::Si;
}

QString Dialogos::TituloAplicacion()
{
    return QString::fromUtf16(kTituloAplicacion);
}

Dialogos& dialogos()
{
    // Looked up on each call: a reference kept from before EstablecerDialogos still points to the
    // earlier service.
    if (servicio())
        return *servicio();
    static DialogosQt qt;
    return qt;
}

Dialogos* EstablecerDialogos(Dialogos* nuevo)
{
    Dialogos* anterior = servicio();
    servicio() = nuevo;
    return anterior;
}

QWidget* VentanaActiva()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}
