/*
 * Shows the company's Form 2 draft in a modal preview, unless a replacement function is installed
 * for the whole process, which then receives the request instead.
 */
#include "company/BorradorEmpresa.h"

#include "common/base/Modal.h"
#include "printing/FRMViewForm.h"

using namespace Qt::StringLiterals;

namespace {

VisorBorradorEmpresa& visor()
{
    // Created on first use and kept until the program ends, so a replacement stays in force until
    // another call changes it.
    static VisorBorradorEmpresa actual;
    return actual;
}

} // namespace

void MostrarBorradorEmpresa(const QString& empresa, const QString& tipo, QWidget* padre)
{
    if (visor()) {
        visor()(empresa, tipo);
        return;
    }
    FRMViewForm ventana(padre);
    ventana.EstablecerTipoEmpresa(tipo);
    ventana.CargarDatos(empresa);
    ventana.EstablecerFormulario(u"2"_s);
    // A form that could not be prepared has been reported already.
    if (ventana.diseno())
        EjecutarModal(ventana);
}

VisorBorradorEmpresa EstablecerVisorBorradorEmpresa(VisorBorradorEmpresa nuevo)
{
    VisorBorradorEmpresa anterior = std::move(visor());
    visor() = std::move(nuevo);
    return anterior;
}
