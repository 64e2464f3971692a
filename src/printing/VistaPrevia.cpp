#include "printing/VistaPrevia.h"

#include "common/ventanas/Borrador.h"
#include "common/base/Modal.h"
#include "printing/FRMViewForm.h"

void MostrarVistaPrevia(const QString& empresa, const QString& clave, QWidget* padre)
{
    FRMViewForm ventana(padre);
    if (!empresa.isEmpty())
        ventana.CargarDatos(empresa);
    ventana.EstablecerFormulario(clave);
    // Without a design the reason has been reported already: there is nothing to show.
    if (ventana.diseno())
        EjecutarModal(ventana);
}

void InstalarVistaPrevia()
{
    EstablecerVisorBorrador(
        [](const QString& empresa, const QString& clave) { MostrarVistaPrevia(empresa, clave); });
}
