#pragma once

#include "printing/DestinoImpresion.h"
#include "requests/SeleccionCorrecciones.h"

#include <QDate>
#include <QString>
#include <functional>

class Conexion;

// The print run of a request of corrections: the request form, whose sections follow the ticked boxes,
// then, from page 2 whatever the request's length, the correction copy of each ticked form with one running
// page number and the request's control code in every footer, then the works' covers (their own
// numbering). Straight to the run's destination, without page records:
//
//     DatosImpresionCorrecciones datos{codigo, empresa, fechaTipeada, seleccion};
//     ImpresionCorrecciones::Imprimir(destino, datos, conexion, avanzar); // avanzar: 10 per step, 9 steps
//
// Each routine below answers the page after its last. Nothing is caught: a failure of the database, of a
// value or of the printer reaches the caller, the forms printed before it staying printed.
struct DatosImpresionCorrecciones
{
    QString codigoControl;
    qint32 empresa = 0;
    QDate fechaPresentacion; // the date typed in the window
    SeleccionCorrecciones seleccion;
};

namespace ImpresionCorrecciones {

qint16 ImprimirSolicitud(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos);
qint16 ImprimirFormulario4AReimp(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos,
                                 qint16 pagina);
qint16 ImprimirFormulario4BReimp(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos,
                                 qint16 pagina);
// Form 5, then the equipment outside the balance when the company has any.
qint16 ImprimirFormulario5Reimp(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos,
                                qint16 pagina, Conexion& conexion);
qint16 ImprimirFormulario6Reimp(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos,
                                qint16 pagina);
qint16 ImprimirFormulario7Reimp(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos,
                                qint16 pagina);
// Forms 8A and 8B, only when the company has production works; otherwise pagina unchanged.
qint16 ImprimirFormulario8Reimp(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos,
                                qint16 pagina, Conexion& conexion);
qint16 ImprimirFormulario9Reimp(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos,
                                qint16 pagina);

// The whole run in its order.
void Imprimir(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos, Conexion& conexion,
              const std::function<void(int)>& avanzar = {});

} // namespace ImpresionCorrecciones
