/*
 * Holds the preview as one replaceable function, to which MostrarBorrador forwards its arguments;
 * with none installed, the user gets a message instead.
 */
#include "common/ventanas/Borrador.h"

#include "common/base/Dialogos.h"

namespace {

VisorBorrador& visor()
{
    // Built on first use, so it exists even when called during static initialisation.
    static VisorBorrador actual;
    return actual;
}

} // namespace

void MostrarBorrador(const QString& empresa, const QString& clave)
{
    if (visor()) {
        visor()(empresa, clave);
        return;
    }
    dialogos().Informar(QStringLiteral("La vista previa de los formularios no está disponible."),
                        Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion);
}

VisorBorrador EstablecerVisorBorrador(VisorBorrador nuevo)
{
    VisorBorrador anterior = std::move(visor());
    visor() = std::move(nuevo);
    return anterior;
}
