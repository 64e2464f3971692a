#pragma once

#include "requests/SeleccionCorrecciones.h"

#include <QString>
#include <functional>

class Conexion;

// "Presentación" of the corrections window: the request of corrections handed in. On the window's own
// connection and transaction, in this order: the date and the ticked blocks, the goods-in-use rule (for
// the balance, equipment and real-estate blocks), the registry code (from the company's record; none for
// a registration), the capacity rules of the works (ValidarCapacidades) and the works totals, a new control
// code, the corrections file written whole on the diskette or in the presentations folder under a
// temporary name (EntregaArchivo), the commit of the window's transaction, the file's name, the printer,
// and the print run (ImpresionCorrecciones).
//
//     DatosCorrecciones datos{empresa, cuit, razonSocial, TXTFechaPres->text(), seleccion};
//     CaminoCorrecciones::Presentar(conexion(), datos, estado_, panel);
//
// Every stop is a message; the window stays open. What ValidarCapacidades changes stays pending only until
// the commit: a road that stops before it (a check, a "No", a cancelled question, a refused diskette, a
// name already held by a folder, a failed write or copy) undoes it there and then, and leaves no file. After
// the commit the request is made: a name that cannot be taken leaves the complete file where the user is
// told, and the forms are printed; a printer that fails leaves the file.
struct DatosCorrecciones
{
    qint64 empresa = 0;
    QString cuit;
    QString razonSocial;
    QString fechaPresentacion; // the date box's text, "dd/mm/yyyy" (the placeholder: no date)
    SeleccionCorrecciones seleccion;
};

// What the road leaves on the window for the next run: both replaced by each run that gets that far.
struct EstadoCorrecciones
{
    QString codigoQern;
    QString codigoControl;
};

// The window's progress panel: shown with a text and the bar's maximum, advanced, hidden.
struct PanelProgreso
{
    std::function<void(const QString& texto, int maximo)> mostrar;
    std::function<void(int pasos)> avanzar;
    std::function<void()> ocultar;
};

namespace CaminoCorrecciones {

// True when the file was written and the forms printed.
bool Presentar(Conexion& conexion, const DatosCorrecciones& datos, EstadoCorrecciones& estado,
               const PanelProgreso& panel);

// The goods-in-use rule on its own: account 9 of the balance presented against the net values of the
// equipment in the balance and of the real estate. False when it fails (the user has been told why).
bool ComprobarBienesDeUso(Conexion& conexion, qint64 empresa);

} // namespace CaminoCorrecciones
