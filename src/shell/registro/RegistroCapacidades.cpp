/*
 * Fills the slots for technical representatives and capacity inputs. Each call creates its own
 * window, which is destroyed when MostrarFormulario returns, so no state passes from one opening
 * to the next. The works-in-execution window also receives a function through which it can ask for
 * a tender.
 */
#include "capacities/FRMCapacidades.h"
#include "capacities/FRMObrasEjecucion.h"
#include "capacities/FRMObrasProduccion.h"
#include "capacities/FRMObrasTecnica.h"
#include "capacities/FRMRepTecnicos.h"
#include "common/base/Modal.h"
#include "shell/registro/Registro.h"
#include "tenders/FRMNuevaLicitacion.h"

// Technical representatives and capacity inputs (src/capacities).
void RegistrarCapacidades(VentanasRegistradas& v)
{
    v.RepTecnicos = [](const QString& e) { FRMRepTecnicos().MostrarFormulario(e); };
    v.ObrasTecnica = [](const QString& e, const QString& nombre, int modo) {
        FRMObrasTecnica().MostrarFormulario(e, nombre, modo);
    };
    v.ObrasProduccion = [](const QString& e, const QString& nombre, int modo) {
        FRMObrasProduccion().MostrarFormulario(e, nombre, modo);
    };
    v.ObrasEjecucion = [](const QString& e, const QString& nombre, const QString& cuit,
                          const QString& codigoQern, int tipoDeclaracion, int modo) {
        // A named object is needed here because the tender selector must be set before the window
        // is shown.
        FRMObrasEjecucion ventana;
        // The statement for a tender names an existing tender through the tender picker.
        ventana.EstablecerSelectorLicitacion([]() -> std::optional<CLSLicitacion> {
            FRMNuevaLicitacion d;
            d.EstablecerModo(1);
            EjecutarModal(d);
            // A zero ModalResult means that no tender was chosen, and the empty optional tells the
            // window so.
            if (!d.ModalResult())
                return std::nullopt;
            return d.Licitacion();
        });
        ventana.MostrarFormulario(e, nombre, cuit, codigoQern, tipoDeclaracion, modo);
    };
    v.Capacidades = [](const QString& e) { FRMCapacidades().MostrarFormulario(e); };
}
