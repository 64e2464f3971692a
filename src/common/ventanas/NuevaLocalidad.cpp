#include "common/ventanas/NuevaLocalidad.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "common/ventanas/FRMNuevoLugar.h"
#include "common/ventanas/PerdidaTransaccion.h"

using namespace Qt::StringLiterals;

bool AgregarLugar(QWidget* ventana, Conexion& conexion, ConfirmacionLugar confirmacion,
                  const std::function<void()>& insertar, const QString& mensajeFallo)
{
    const bool pendiente = conexion.EnTransaccion();
    const bool confirmar = confirmacion == ConfirmacionLugar::Siempre || !pendiente;
    try {
        insertar();
        if (confirmar)
            conexion.Confirmar();
    } catch (const ErrorBaseDatos& e) {
        if (!pendiente) {
            try {
                conexion.Deshacer();
            } catch (const ErrorBaseDatos&) {
                // Nothing of the window's was pending: there is nothing to lose.
            }
        }
        AvisarFalla(ventana, conexion, e, mensajeFallo);
        return false;
    }
    return true;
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
    FRMNuevoLugar lugar(padre);
    lugar.setWindowTitle(u"Datos de la Localidad..."_s);
    EjecutarModal(lugar);
    if (!lugar.ModalResult())
        return std::nullopt;
    const QString nombre = lugar.Devolverdatos()->Descripcion;
    if (!AgregarLugar(
            padre, conexion, pedido.confirmacion, [&] { pedido.agregar(nombre); }, pedido.mensajeFallo))
        return std::nullopt;
    return nombre;
}
