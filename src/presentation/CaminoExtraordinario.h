#pragma once

#include "presentation/CaminoPresentacion.h"
#include "presentation/DatosCorregidos.h"

// What an extraordinary update's "Presentación" does apart from the registration and update road: it
// starts only with at least one group of corrected data ticked, and the groups make its variant of the
// road (CaminoPresentacion.h): an "AE" file that replaces only the company's earlier AE files, no
// fixed-assets rule, the works rules of the ticked groups (none without works groups), the control total
// of terms 1, 3, 5 and 6 with the works questions asked only of a company with works, and a print run of
// Form 1 and the forms of the ticked groups on a bar of 190.
//
//     if (!CaminoExtraordinario::ComprobarSeleccion(corregidos))
//         return; // "Debe seleccionar el dato que va a imprimir"
//     RecorrerCamino(ventana, CaminoExtraordinario::Variante(corregidos));
//
// Messages go through Dialogos.
namespace CaminoExtraordinario {

// At least one group ticked; otherwise "Debe seleccionar el dato que va a imprimir" (OK, the
// application's title) and false.
bool ComprobarSeleccion(const DatosCorregidos& corregidos);

// The road of an extraordinary update with these groups ticked. Every turn of the print run is there,
// printed or not, so that the bar advances as it does whatever is ticked (to 140, or 150 with the
// equipment).
VarianteCamino Variante(const DatosCorregidos& corregidos);

} // namespace CaminoExtraordinario
