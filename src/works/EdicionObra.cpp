/*
 * Runs the work editor as a modal window, for a new work or a stored one, and reports how it
 * ended. A new work gets its date, joint-venture flag and percentage from a first dialog; a stored
 * one gets date and flag from the database. Either way the editor is filled before
 * MostrarFormulario, and its ModalResult is read after.
 */
#include "works/EdicionObra.h"

#include "common/base/AvisoError.h"
#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "common/base/Reloj.h"
#include "works/CLSObra.h"
#include "works/FRMInfoNuevaObra.h"
#include "works/FRMNuevaObra.h"
#include "works/ObrasRepo.h"

using namespace Qt::StringLiterals;

namespace EdicionObra {

std::optional<QString> Nueva(QWidget* padre, Conexion& conexion, qint64 empresa, bool obraEjecucion)
{
    FRMInfoNuevaObra info(padre);
    EjecutarModal(info);
    if (!info.ModalResult())
        return std::nullopt;
    if (info.FechaContrato() >= Reloj::Hoy()) {
        dialogos().Informar(u"La fecha de contrato de la obra debe ser anterior a la fecha actual"_s,
                            QString());
        return std::nullopt;
    }
    FRMNuevaObra editor(padre);
    editor.CargarFecha(info.FechaContrato(), empresa);
    editor.EstablecerModo(0, info.ObraEnUte(), info.Porcentaje());
    editor.MostrarFormulario(conexion, obraEjecucion);
    if (!editor.ModalResult())
        return std::nullopt;
    return editor.RetornarIdObra();
}

bool Modificar(QWidget* padre, Conexion& conexion, qint64 empresa, const QString& id)
{
    CLSObra obra;
    obra.CargarDatos(ObrasRepo::LeerObra(conexion, id));
    for (const auto& rechazo : {obra.plazoRechazado, obra.montoRechazado}) {
        if (rechazo)
            AvisarError(rechazo->error); // the editor opens to mend it
    }
    // Read before the editor is built, like the work itself, so a failed read leaves through the
    // caller with no window shown.
    const bool ute = ObrasRepo::EnUte(conexion, id);
    FRMNuevaObra editor(padre);
    editor.CargarFecha(obra.FechaCont, empresa);
    editor.EstablecerModo(1, ute, 0);
    editor.CargarDatos(obra);
    editor.MostrarFormulario(conexion, false);
    return editor.ModalResult() != 0;
}

} // namespace EdicionObra
