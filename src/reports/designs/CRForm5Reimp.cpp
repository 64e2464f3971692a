/*
 * Configures the shared equipment layout as a correction: the balance and message options match
 * form 5, while the header uses the unfiltered presentation source and correccion is on.
 */
#include "reports/designs/CRForm5Reimp.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm5Reimp::CRForm5Reimp()
    : FormularioEquipos(u"CRForm5Reimp"_s,
                        {.cabecera = {CabeceraEmpresa::PresentacionSinFiltro, 2, false, false},
                         .enBalance = true,
                         .conMensaje = true,
                         .correccion = true})
{
}

REGISTRAR_DISENO(CRForm5Reimp, u"CRForm5Reimp"_s, {u"5Reimp"_s, u"Equipos de la Empresa..."_s, {}});
