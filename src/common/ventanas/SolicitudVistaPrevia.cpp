/*
 * Keeps one program-wide handler for previews: PedirVistaPrevia hands it the request, or tells the
 * user when none is installed.
 */
#include "common/ventanas/SolicitudVistaPrevia.h"

#include "common/base/Dialogos.h"
#include "common/base/Modal.h"

using namespace Qt::StringLiterals;

namespace {

ManejadorVistaPrevia& manejador()
{
    // Built on first use, so it exists however early a handler is installed.
    static ManejadorVistaPrevia actual;
    return actual;
}

} // namespace

void PedirVistaPrevia(const SolicitudVistaPrevia& solicitud, QWidget* padre)
{
    if (VentanaCerrada(padre)) // a preview over a window closed for good is not wanted any more
        return;
    if (manejador()) {
        manejador()(solicitud, padre);
        return;
    }
    dialogos().Informar(u"La vista previa de los formularios no está disponible."_s,
                        Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion);
}

ManejadorVistaPrevia EstablecerManejadorVistaPrevia(ManejadorVistaPrevia nuevo)
{
    // Handed back so that a caller can install it again later.
    ManejadorVistaPrevia anterior = std::move(manejador());
    manejador() = std::move(nuevo);
    return anterior;
}
