/*
 * Builds a CajaFecha set up for a presentation date and owned by the parent given.
 */
#include "common/ventanas/CajaFechaPresentacion.h"

#include "common/ventanas/CajaFecha.h"

using namespace Qt::StringLiterals;

CajaFecha* NuevaCajaFechaPresentacion(QWidget* padre)
{
    auto* caja = new CajaFecha(padre);
    caja->setObjectName(u"TXTFechaPres"_s);
    const QString noValida = u"La fecha de presentación ingresada no es válida."_s;
    // The overload taking one text would leave the title empty and use the information icon.
    caja->EstablecerMensajes({noValida, Dialogos::TituloAplicacion()},
                             {noValida + u" Formato válido: dd/mm/yyyy"_s, Dialogos::TituloAplicacion()});
    caja->MostrarMascara();
    caja->SeleccionarAlEntrar(true);
    caja->setFixedWidth(90);
    return caja;
}
