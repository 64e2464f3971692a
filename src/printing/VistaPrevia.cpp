/*
 * Turns a preview request into a window: each value present in the request is handed to its
 * setter, then the design is loaded and the window runs modally. InstalarVistaPrevia registers
 * this path as the handler, so the code that asks for a draft needs no knowledge of the window.
 */
#include "printing/VistaPrevia.h"

#include "common/base/Modal.h"
#include "printing/FRMViewForm.h"

using namespace Qt::StringLiterals;

namespace {

// The missing equipment rows, with the columns of the first row.
Reporte::Filas FilasDeEquipo(const QList<QVariantMap>& equipo)
{
    // The list must not be empty, as the caller checks. A key absent from a later row gives an
    // empty value, and a key absent from the first row is dropped.
    Reporte::Filas filas(equipo.first().keys());
    for (const QVariantMap& fila : equipo) {
        QVariantList valores;
        for (const QString& columna : filas.Columnas())
            valores << fila.value(columna);
        filas.Agregar(valores);
    }
    return filas;
}

} // namespace

void MostrarVistaPrevia(const SolicitudVistaPrevia& s, QWidget* padre)
{
    FRMViewForm ventana(padre);
    if (!s.tipoEmpresa.isEmpty())
        ventana.EstablecerTipoEmpresa(s.tipoEmpresa);
    if (s.fechaPresentacion.isValid())
        ventana.CargarFecha(s.fechaPresentacion.toString(u"dd/MM/yyyy"_s));
    if (s.fechaBalance.isValid())
        ventana.CargarFechaBalance(s.fechaBalance.toString(u"dd/MM/yyyy"_s));
    if (!s.numeroDoc.isEmpty())
        ventana.cargarDatosPersona(s.tipoDoc, s.numeroDoc);
    if (!s.obra.isEmpty())
        ventana.CargarIdentificadorObra(s.obra);
    if (s.licitacion)
        ventana.CargarLicitacion(*s.licitacion);
    if (!s.equipo.isEmpty())
        ventana.CargarEquipo(FilasDeEquipo(s.equipo));
    if (s.empresa != 0)
        ventana.CargarDatos(QString::number(s.empresa));
    // The design is set last because loading it uses the values stored by the setters above.
    ventana.EstablecerFormulario(s.clave);
    // Without a design the reason has been reported already: there is nothing to show.
    if (ventana.diseno())
        EjecutarModal(ventana);
}

void InstalarVistaPrevia()
{
    EstablecerManejadorVistaPrevia(
        [](const SolicitudVistaPrevia& solicitud, QWidget* padre) { MostrarVistaPrevia(solicitud, padre); });
}
