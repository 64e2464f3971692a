/*
 * Sets up the shared equipment form with enBalance off and registers it under a preview key equal
 * to its own name, without subreports.
 */
#include "reports/designs/EquipoNoBalance.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

EquipoNoBalance::EquipoNoBalance()
    : FormularioEquipos(u"EquipoNoBalance"_s,
                        {.cabecera = {CabeceraEmpresa::Presentacion, 1, true, false}, .enBalance = false})
{
}

REGISTRAR_DISENO(EquipoNoBalance, u"EquipoNoBalance"_s,
                 {u"EquipoNoBalance"_s, u"Equipos de la Empresa fuera de Balance..."_s, {}});
