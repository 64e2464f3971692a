#pragma once

class CajaFecha;
class QWidget;

// The presentation-date box of the windows that hand a request to the registry: the placeholder
// "dd/mm/yyyy" shown when new, its whole text selected on entering, and its two messages, "La fecha de
// presentación ingresada no es válida." and the same followed by " Formato válido: dd/mm/yyyy" (OK, no
// icon, the application's title).
//
//     TXTFechaPres = NuevaCajaFechaPresentacion(this);
CajaFecha* NuevaCajaFechaPresentacion(QWidget* padre);
