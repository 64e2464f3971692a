/*
 * Connects the company window, and the windows opened from its toolbar, to the main window's
 * slots. ventanasEmpresa builds the toolbar's set of functions, and both company slots pass a new
 * set to each FRMDatosSociales they create. The two slots differ only in the call made before
 * showing: one starts a new company, the other loads the given code. Both then report the result
 * in the same form.
 */
#include "company/FRMDatosSociales.h"
#include "company/FRMInscripciones.h"
#include "people/FRMApoderados.h"
#include "people/FRMContadoresEmpresa.h"
#include "people/FRMCorreos.h"
#include "people/FRMDatosBancarios.h"
#include "people/FRMHoldings.h"
#include "people/FRMIntegrantesSoc.h"
#include "people/FRMReferencias.h"
#include "shell/registro/Registro.h"

namespace {

// The windows of the company window's toolbar, one line per window built.
VentanasEmpresa ventanasEmpresa()
{
    VentanasEmpresa v;
    v.Inscripciones = [](const ContextoBarraEmpresa& c) {
        // The parent comes from the context at the moment of the click, so the same function
        // serves whichever company window calls it. This window also needs fechaConsSoc; the
        // others take only the code.
        FRMInscripciones f(c.padre);
        f.MostrarFormulario(c.codigo, c.fechaConsSoc);
    };
    v.Integrantes = [](const ContextoBarraEmpresa& c) {
        FRMIntegrantesSoc f(c.padre);
        f.MostrarFormulario(c.codigo);
    };
    v.Apoderados = [](const ContextoBarraEmpresa& c) {
        FRMApoderados f(c.padre);
        f.MostrarFormulario(c.codigo);
    };
    v.Contador = [](const ContextoBarraEmpresa& c) {
        FRMContadoresEmpresa f(c.padre);
        f.MostrarFormulario(c.codigo);
    };
    v.Referencias = [](const ContextoBarraEmpresa& c) {
        FRMReferencias f(c.padre);
        f.MostrarFormulario(c.codigo);
    };
    v.DatosBancarios = [](const ContextoBarraEmpresa& c) {
        FRMDatosBancarios f(c.padre);
        f.MostrarFormulario(c.codigo);
    };
    v.Correos = [](const ContextoBarraEmpresa& c) {
        FRMCorreos f(c.padre);
        f.MostrarFormulario(c.codigo);
    };
    v.Holdings = [](const ContextoBarraEmpresa& c) {
        FRMHoldings f(c.padre);
        f.MostrarFormulario(c.codigo);
    };
    return v;
}

} // namespace

// Company legal and fiscal data (src/company) and the company's people and contacts (src/people).
void RegistrarEmpresa(VentanasRegistradas& v)
{
    v.EmpresaNueva = [] {
        FRMDatosSociales f(ventanasEmpresa());
        // The mode is set before the window is shown, since MostrarFormulario takes no arguments.
        f.EstablecerModoNueva();
        f.MostrarFormulario();
        // The result is copied out while f still exists; the window is destroyed on return.
        return ResultadoDatosSociales{f.ModalResult(), f.IDEmpresa()};
    };
    v.EmpresaEditar = [](const QString& codigo) {
        FRMDatosSociales f(ventanasEmpresa());
        f.EditarDatosEmpresa(codigo);
        f.MostrarFormulario();
        return ResultadoDatosSociales{f.ModalResult(), f.IDEmpresa()};
    };
}
