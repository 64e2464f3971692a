#include "printing/VistaPrevia.h"

#include "printing/FRMViewForm.h"

void MostrarVistaPrevia(const QString& empresa, const QString& clave, QWidget* padre)
{
    FRMViewForm ventana(padre);
    if (!empresa.isEmpty())
        ventana.CargarDatos(empresa);
    ventana.EstablecerFormulario(clave);
    ventana.exec();
}
