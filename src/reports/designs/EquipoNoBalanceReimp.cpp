/*
 * Sets the options with which FormularioEquipos builds the form for equipment outside the balance,
 * in its correcting variant, and registers the design in the catalogue under its own name.
 */
#include "reports/designs/EquipoNoBalanceReimp.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

EquipoNoBalanceReimp::EquipoNoBalanceReimp()
    : FormularioEquipos(u"EquipoNoBalanceReimp"_s,
                        {.cabecera = {CabeceraEmpresa::Presentacion, 1, true, false},
                         .enBalance = false,
                         .correccion = true})
{
}

REGISTRAR_DISENO(EquipoNoBalanceReimp, u"EquipoNoBalanceReimp"_s,
                 {u"EquipoNoBalanceReimp"_s, u"Equipos de la Empresa fuera de Balance..."_s, {}});
