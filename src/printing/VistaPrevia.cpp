#include "printing/VistaPrevia.h"

#include "common/Borrador.h"
#include "printing/FRMViewForm.h"

void MostrarVistaPrevia(const QString& empresa, const QString& clave, QWidget* padre)
{
    FRMViewForm ventana(padre);
    if (!empresa.isEmpty())
        ventana.CargarDatos(empresa);
    ventana.EstablecerFormulario(clave);
    ventana.exec();
}

void InstalarVistaPrevia()
{
    EstablecerVisorBorrador(
        [](const QString& empresa, const QString& clave) { MostrarVistaPrevia(empresa, clave); });
}
