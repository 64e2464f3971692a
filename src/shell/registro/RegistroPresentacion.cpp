/*
 * Fills the two presentation slots, which share one signature and follow the same steps with
 * different window classes. Each call uses a new window, so the procedure and update types never
 * carry over from an earlier presentation.
 */
#include "presentation/FRMPresentacion.h"
#include "presentation/FRMPresentacionExtr.h"
#include "shell/registro/Registro.h"

// Registration and update presentations (src/presentation).
void RegistrarPresentacion(VentanasRegistradas& v)
{
    v.Presentacion = [](const QString& tipoTramite, const QString& tipoAct, const QString& empresa,
                        const QString& nombre, const QString& fechaInsRPCom, const QString& codigoQern,
                        const QString& cuit) {
        FRMPresentacion f;
        // Both types are plain members rather than arguments of Mostrar_Formulario, so they must
        // be assigned before that call.
        f.TipoTramite = tipoTramite;
        f.TipoAct = tipoAct;
        f.Mostrar_Formulario(empresa, nombre, fechaInsRPCom, codigoQern, cuit);
    };
    v.PresentacionExtr = [](const QString& tipoTramite, const QString& tipoAct, const QString& empresa,
                            const QString& nombre, const QString& fechaInsRPCom, const QString& codigoQern,
                            const QString& cuit) {
        FRMPresentacionExtr f;
        f.TipoTramite = tipoTramite;
        f.TipoAct = tipoAct;
        f.Mostrar_Formulario(empresa, nombre, fechaInsRPCom, codigoQern, cuit);
    };
}
