/*
 * Runs two modal dialogs in a row, passing the first one's answers on to the second, and gives
 * back the ID held by the editor.
 */
#include "works/AltaObra.h"

#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "common/base/Reloj.h"
#include "works/FRMInfoNuevaObra.h"
#include "works/FRMNuevaObra.h"

using namespace Qt::StringLiterals;

std::optional<QString> AltaObra(QWidget* padre, Conexion& conexion, qint64 empresa)
{
    FRMInfoNuevaObra info(padre);
    EjecutarModal(info);
    if (!info.ModalResult())
        return std::nullopt;
    // Today is refused as well: on 10/05/2022, 09/05/2022 passes and 10/05/2022 does not.
    if (info.FechaContrato() >= Reloj::Hoy()) {
        dialogos().Informar(u"La fecha de contrato de la obra debe ser anterior a la fecha actual"_s,
                            QString());
        return std::nullopt;
    }
    FRMNuevaObra editor(padre);
    // The editor gets its date, mode and share before it is shown.
    editor.CargarFecha(info.FechaContrato(), empresa);
    editor.EstablecerModo(0, info.ObraEnUte(), info.Porcentaje());
    editor.MostrarFormulario(conexion, false);
    if (!editor.ModalResult())
        return std::nullopt;
    return editor.RetornarIdObra();
}
