/*
 * Applies the registry's rules on works by running the steps of one ReglasObras in order, turning
 * a database error into a notice and a false answer.
 */
#include "requests/ValidacionCapacidades.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "presentation/ReglasObras.h"

bool ValidarCapacidades(Conexion& conexion, qint64 empresa, const QString& fechaPresentacion, bool produccion,
                        bool capacidadTecnica)
{
    const QDate fecha = Formato::LeerFecha(fechaPresentacion);
    if (!fecha.isValid())
        return false;
    ReglasObras reglas(conexion, empresa, fecha, ReglasObras::MesFallido::SeSalta);
    try {
        // Without the production block the period counts as met and is not examined.
        const bool periodo = !produccion || reglas.PeriodoProduccion();
        if (capacidadTecnica) {
            // After a failed period the old works are not examined, but the two rules below still
            // are.
            if (periodo && !reglas.ObrasAntiguas())
                return false;
            if (!reglas.CuatroObrasPorEspecialidad() || !reglas.FechasDeFinalizacion())
                return false;
        }
        reglas.RehacerCertificaciones();
        // A failed period is answered only now, after the rebuild.
        return periodo;
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e); // the failed step left nothing; the caller undoes the earlier ones
        return false;
    }
}
