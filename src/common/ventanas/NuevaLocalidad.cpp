#include "common/ventanas/NuevaLocalidad.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "common/ventanas/FRMNuevoLugar.h"
#include "common/ventanas/PerdidaTransaccion.h"

#include <optional>

using namespace Qt::StringLiterals;

std::optional<QString> NuevoLugar(QWidget* padre, Conexion& conexion, const PedidoLugar& pedido)
{
    const bool pendiente = conexion.EnTransaccion();
    // Committed at once whatever the window holds unsaved: the place alone.
    const bool sola = pedido.confirmacion == ConfirmacionLugar::Siempre;
    FRMNuevoLugar lugar(padre);
    lugar.setWindowTitle(pedido.titulo);
    lugar.EstablecerEscritura(
        conexion,
        [&] {
            std::optional<EscrituraAparte> aparte;
            if (sola)
                aparte.emplace(conexion);
            pedido.agregar(lugar.Devolverdatos()->Descripcion);
        },
        pedido.mensajeFallo);
    EjecutarModal(lugar);
    if (!lugar.ModalResult()) {
        // An insert refused on an earlier "Aceptar" may have left open the transaction it began; nothing
        // of the window's was pending, so there is nothing to lose.
        if (!pendiente) {
            conexion.DeshacerLoQueQuede();
        }
        return std::nullopt;
    }
    try {
        if (sola)
            conexion.ConfirmarAparte();
        else if (!pendiente)
            conexion.Confirmar();
    } catch (const ErrorBaseDatos& e) {
        // Stored, with the window's work lost after it; else not stored at all.
        AvisarFalla(padre, conexion, e,
                    e.AparteGuardado() ? PerdidaTransaccion::GuardadoSinLaVentana(pedido.mensajeGuardado, e)
                                       : pedido.mensajeFallo);
        return std::nullopt;
    }
    return lugar.Devolverdatos()->Descripcion;
}

std::optional<QString> NuevaLocalidad(QWidget* padre, Conexion& conexion, const PedidoNuevaLocalidad& pedido)
{
    if (pedido.provincia.isEmpty()) {
        if (pedido.avisarSinProvincia)
            dialogos().Informar(u"Seleccione una provincia."_s, QString(), Dialogos::Icono::Informacion);
        return std::nullopt;
    }
    const Dialogos::Mensaje pregunta{u"Ingresa una nueva localidad para la provincia "_s + pedido.provincia,
                                     u"Información..."_s, Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo,
                                     std::nullopt};
    if (dialogos().Mostrar(pregunta) != Dialogos::Respuesta::Si)
        return std::nullopt;
    return NuevoLugar(padre, conexion,
                      {u"Datos de la Localidad..."_s, pedido.agregar, pedido.confirmacion,
                       pedido.mensajeFallo, u"La localidad se agregó"_s});
}
