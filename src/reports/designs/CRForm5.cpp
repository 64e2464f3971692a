/*
 * Configures the shared equipment layout for the balance, with a header read from the presentation
 * and the message enabled.
 */
#include "reports/designs/CRForm5.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm5::CRForm5()
    : FormularioEquipos(
          u"CRForm5"_s,
          {.cabecera = {CabeceraEmpresa::Presentacion, 1, true, true}, .enBalance = true, .conMensaje = true})
{
}

REGISTRAR_DISENO(CRForm5, u"CRForm5"_s, {u"5"_s, u"Equipos de la Empresa..."_s, {}});
