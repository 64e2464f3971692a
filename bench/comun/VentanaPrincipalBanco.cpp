/*
 * Drives the real main window for a bench. Construction prepares the program, diverts modal
 * windows to the callback, opens the database, selects the company and paints; Abrir then triggers
 * items whose windows reach that callback.
 */
#include "VentanaPrincipalBanco.h"

#include "app/PrimeraPintura.h"
#include "common/base/Modal.h"
#include "shell/inicio/PreparacionPrograma.h"

#include <QAction>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

namespace {

// Before the main window is built: the program sets itself up first.
VentanasRegistradas preparado()
{
    PrepararPrograma();
    return VentanasDelPrograma();
}

} // namespace

VentanaPrincipalBanco::VentanaPrincipalBanco(qint64 empresa, Ventana ventana)
    : principal_(preparado()), anterior_(EstablecerEjecutorModal(std::move(ventana)))
{
    if (!principal_.Iniciar()) {
        std::fprintf(stderr, "la ventana principal no abrió la base de datos\n");
        std::exit(1);
    }
    // Stops at the first row whose company matches; with no match, the last row tried stays
    // selected.
    for (int fila = 0; fila < principal_.CantidadEmpresas(); ++fila) {
        principal_.EstablecerFilaActual(fila);
        if (principal_.EmpresaActual() && principal_.EmpresaActual()->codigo == empresa)
            break;
    }
    PrimeraPintura::MostrarPintada(principal_);
}

VentanaPrincipalBanco::~VentanaPrincipalBanco()
{
    // Runs before principal_ is destroyed, so the callback is already detached by then.
    EstablecerEjecutorModal(anterior_);
}

bool VentanaPrincipalBanco::Abrir(Origen origen, const QString& clave)
{
    if (origen == Origen::Boton) {
        QPushButton* b = principal_.Boton(clave);
        if (b)
            b->click();
        // True means the button exists; a disabled one ignores click() and still gives true.
        return b;
    }
    QAction* a = origen == Origen::Menu ? principal_.AccionMenu(clave) : principal_.AccionBarra(clave);
    if (a)
        a->trigger();
    return a;
}
