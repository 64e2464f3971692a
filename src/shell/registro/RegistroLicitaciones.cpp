#include "common/base/Modal.h"
#include "shell/registro/Registro.h"
#include "tenders/FRMDatosLicitacion.h"
#include "tenders/FRMNuevaLicitacion.h"

// Tenders and the certificate to bid (src/tenders).
void RegistrarLicitaciones(VentanasRegistradas& v)
{
    v.NuevaLicitacion = []() -> std::optional<LicitacionElegida> {
        FRMNuevaLicitacion d;
        d.EstablecerModo(0);
        EjecutarModal(d);
        if (!d.ModalResult())
            return std::nullopt;
        // The picker has checked year and number; they go on as plain whole numbers.
        const CLSLicitacion l = d.Licitacion();
        return LicitacionElegida{l.Comitente, QString::number(l.AnioLic), QString::number(l.NroLic),
                                 l.TipoLic};
    };
    v.DatosLicitacion = [](const QString& e, const QString& razonSocial, const QString& codigoQern,
                           CLSLicitacion& licitacion) {
        FRMDatosLicitacion().MostrarFormulario(e, razonSocial, codigoQern, licitacion);
    };
}
